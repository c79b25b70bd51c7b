#pragma once
// The screen before an endless partnership: the all-time best partnership
// score, the longest innings in overs, a description and the two batsmen that
// lead to their attributes. Play starts the endless match through the shell;
// back returns to the home screen.
#include "Classes/Screens/Challenge/ChallengeLayoutElements.h"
#include "Classes/Screens/KXBaseLayer.h"

class CTeamStats;

class KXInfinitePreGameScreen : public KXBaseLayer {
public:
    static constexpr const char* kDescriptionName =
        LayoutElements::infinite_pre_game_screen::endless_pregame_description;
    static constexpr const char* kHighScoreName = LayoutElements::infinite_pre_game_screen::label_highscore_value;
    static constexpr const char* kLongestRunName = LayoutElements::infinite_pre_game_screen::label_longest_run_value;
    static constexpr const char* kPlayName = LayoutElements::infinite_pre_game_screen::BTN_Play;
    static constexpr const char* kLeaderboardsName = LayoutElements::infinite_pre_game_screen::BTN_Leaderboards;

    // The table's factory: the statistics and count of its InfinitePreGameArguments.
    static UIOverlay* createFromContext(const ScreenContext& context);

    void backButtonPressed(eng::Ref* sender) override;
    void loadScreenAssets(CTeamStats* stats);
    void playButtonPressed(eng::Ref* sender);
    void leaderboardButtonPressed(eng::Ref* sender);
    void tavinsButtonCallback(eng::Ref* sender);
    void orselsButtonCallback(eng::Ref* sender);

    unsigned getPartnershipsPlayed() const { return partnershipsPlayed; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXInfinitePreGameScreen() = default;

    CTeamStats* shownStats = nullptr;  // the arguments', while the screen is made

    unsigned partnershipsPlayed = 0;
};
