#pragma once
// The endless two-batsman partnership. Every ball plays as in the standard
// family; between balls it celebrates a passed weekly or all-time record and
// shows a full-screen advertisement at the end of the overs that call for
// one. The first wicket ends the partnership, with no end scorecard.
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"

class InfinitePartnershipGameType : public GameType {
public:
    static constexpr int kPopupZOrder = 500;

    InfinitePartnershipGameType() = default;

    void init(eng::Node* scene) override;
    void setupGameplayScene(eng::Node* scene) override;
    void resetState(eng::Node* scene) override;
    void playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) override;
    void bowl(eng::Node* scene) override;
    void ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) override;
    void ballHitStumpsEvent(eng::Node* scene) override;
    void batsmanCompletedAnimation(eng::Node* scene) override;
    void batsmanWalkedOut(eng::Node* scene) override;
    void bowlCompleted(eng::Node* scene) override;
    void playBallScoreAnimation(eng::Node* scene) override;
    void setupBatsmanBowlingHand(eng::Node* scene) override;
    void changeBatsmanBowlingHand(eng::Node* scene) override;

    // A celebration, then an advertisement due on this ball, come before the standard step.
    void updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;
    void removePaginationMenu(eng::Node* scene, PaginationMenuType type) override;
    void removeHighScoreScreen(eng::Node* popup, eng::Node* scene, int runs, int ballInOver) override;

    static const StandardGameProfile& profile();

private:
    // True when a celebration went up and the ball waits for it.
    static bool showHighScoreCelebration(GamePlay* scene);
    static bool showAdvertisement(GamePlay* scene);
};
