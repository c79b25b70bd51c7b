#pragma once
// The celebration shown inside an endless partnership the moment its score
// passes the weekly or the all-time record: an animation, the score with
// "Not out!" and one continue button. The endless game type makes it by its
// row of the screen table and puts it on the match scene; the scene's
// navigation callback removes it.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Leaderboard/LeaderboardLayoutElements.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"

class KXSkeletonAnimation;

class KXHighestScoreScreen : public KXBaseLayer {
public:
    static constexpr const char* kScoreLabelName = LayoutElements::highest_score_screen::high_score_label;
    static constexpr const char* kContinueName = LayoutElements::highest_score_screen::BTN_Continue;
    static constexpr const char* kShareName = LayoutElements::highest_score_screen::BTN_Social_Facebook;
    static constexpr const char* kCelebrationName = "celebration";

    virtual HighScoreScreenType getHighScoreType() const { return highScoreType; }
    virtual unsigned getUnlockedChallenges() const { return unlockedChallenges; }
    virtual void setUnlockedChallenges(unsigned count) { unlockedChallenges = count; }
    // The table's factory: the celebration of its arguments (without them, the
    // weekly one of a score of 0), reporting through the context's analytics.
    static UIOverlay* createFromContext(const ScreenContext& context);

    void loadScreenAssets(unsigned score);
    void continueButtonPressCallback(eng::Ref* sender);

    unsigned getScore() const { return score; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    void screenBuilt() override;
    void screenStarted() override;
    bool tellsCurrencyDisplay() const override { return false; }

private:
    friend struct eng::Construction;
    KXHighestScoreScreen() = default;

    HighScoreScreenType highScoreType = HIGH_SCORE_SCREEN_NONE;
    unsigned score = 0;
    unsigned unlockedChallenges = 0;
};
