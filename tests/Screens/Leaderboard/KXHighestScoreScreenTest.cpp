// The endless partnership's record celebration: the animation of its type,
// the score text, the hidden share button and the one continue event.
#include <string>
#include <vector>

#include "Classes/Screens/Leaderboard/KXHighestScoreScreen.h"
#include "Screens/ScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonTrackEntry.h"

namespace {

using kxtest::ScreenFixture;

class HighestScoreScreenTest : public ScreenFixture {
protected:
    // The result is null when the screen did not open or is of another class, so each test asserts
    // it before use.
    KXHighestScoreScreen* open(HighScoreScreenType type, unsigned score) {
        return dynamic_cast<KXHighestScoreScreen*>(
            openScreen(SCREEN_HIGHEST_SCORE, HighestScoreArguments{type, score, 0}));
    }
};

TEST_F(HighestScoreScreenTest, EachTypePlaysItsCelebrationOverTheScore) {
    struct Case {
        HighScoreScreenType type;
        unsigned score;
        const char* animation;
        // The score of 0 makes sure that an empty score is still written out. The text has two
        // spaces after the number.
        const char* text;
    } cases[] = {{HIGH_SCORE_SCREEN_WEEKLY, 57, "Weekly_HighScore", "57  Not out!"},
                 {HIGH_SCORE_SCREEN_ALL_TIME, 0, "AllTime_HighScore", "0  Not out!"}};
    for (const Case& c : cases) {
        KXHighestScoreScreen* screen = open(c.type, c.score);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->getScreenName(), SCREEN_HIGHEST_SCORE);
        EXPECT_EQ(screen->getHighScoreType(), c.type);
        auto* label = dynamic_cast<eng::Label*>(screen->getElement(KXHighestScoreScreen::kScoreLabelName));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getLocalZOrder(), 2);
        auto* animation = dynamic_cast<eng::SkeletonAnimation*>(
            screen->getSafeAreaLayer()->getChildByName(KXHighestScoreScreen::kCelebrationName));
        ASSERT_TRUE(animation);
        // The celebration runs on track 1, so the entry is asked for there and must exist before
        // its name is read.
        ASSERT_TRUE(animation->getCurrent(1));
        EXPECT_EQ(animation->getCurrent(1)->getAnimationName(), c.animation);
        eng::Node* share = screen->getElement(KXHighestScoreScreen::kShareName);
        ASSERT_TRUE(share);
        // The share button must be present in the layout and yet hidden; a missing button fails
        // the line before.
        EXPECT_FALSE(share->isVisible());
    }
}

TEST_F(HighestScoreScreenTest, ContinueLogsOnceThenNavigates) {
    KXHighestScoreScreen* screen = open(HIGH_SCORE_SCREEN_WEEKLY, 57);
    ASSERT_TRUE(screen);
    std::vector<std::string> names, levels;
    // The callback writes into the two local lists by reference, so it is valid only as long as
    // this test runs. An event without parameters is recorded as an empty level.
    screen->setFuncLogFlurryEvent([&](const std::string& name, eng::Dictionary* params, bool) {
        names.push_back(name);
        levels.push_back(params ? params->textForKey("level_complete") : "");
    });
    // Set before the press, because the number is expected in the event as the text "12".
    screen->setUnlockedChallenges(12);
    ASSERT_TRUE(pressButton(screen, KXHighestScoreScreen::kContinueName));
    // Comparing the whole list also proves that the event was logged once and that no other came
    // with it.
    EXPECT_EQ(names, std::vector<std::string>{"Partnership_High_Score_Continue"});
    EXPECT_EQ(levels, std::vector<std::string>{"12"});
    // One press must ask for exactly one navigation, with this screen as its source.
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].source, screen);
}

}  // namespace
