#pragma once
// The endless two-batsman partnership. Every ball plays as in the standard
// family; between balls it celebrates a passed weekly or all-time record and
// shows a full-screen advertisement at the end of the overs that call for
// one. The first wicket ends the partnership, with no end scorecard. The
// balls themselves are the standard family's, so it builds on that class.
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class InfinitePartnershipGameType : public StandardGameType {
public:
    static constexpr int kPopupZOrder = 500;

    InfinitePartnershipGameType() : StandardGameType(profile()) {}

    // A celebration, then an advertisement due on this ball, come before the standard step.
    void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;
    void removePaginationMenu(eng::Node* scene, PaginationMenuType type) override;
    void removeHighScoreScreen(eng::Node* popup, eng::Node* scene, int runs, int ballInOver) override;

    static const StandardGameProfile& profile();

private:
    // True when a celebration went up and the ball waits for it.
    bool showHighScoreCelebration(GamePlay* scene);
    static bool showAdvertisement(GamePlay* scene);

    // The kind of the celebration on the scene, told to Match as it goes.
    HighScoreScreenType shownCelebration = HIGH_SCORE_SCREEN_NONE;
};
