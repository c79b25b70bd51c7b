// The endless partnership's pre-game screen: its best and longest innings,
// and what play and back do.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Screens/Challenge/KXInfinitePreGameScreen.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/KXCommonController.h"
#include "Screens/HostScreenFixture.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"

namespace {

// Feeds the screen a made-up team record and reads back what its labels show. As the record is
// built from two numbers, each case fully decides the texts it expects.
class InfinitePreGameScreenTest : public kxtest::HostScreenFixture {
protected:
    // The record holds its numbers as text, under the keys that CTeamStats reads. The 4 is the
    // number of partnerships played, which the first test reads back from the screen.
    KXInfinitePreGameScreen* open(unsigned best, unsigned longestBalls) {
        eng::Dictionary* record = eng::Dictionary::create();
        record->setObject(eng::String::createWithFormat("%u", best), "infinite_high_score_all_time");
        record->setObject(eng::String::createWithFormat("%u", longestBalls), "longest_run");
        CTeamStats* stats = CTeamStats::create(record);
        auto* screen = dynamic_cast<KXInfinitePreGameScreen*>(
            openScreen(SCREEN_INFINITE_PRE_GAME, InfinitePreGameArguments{stats, 4}));
        if (screen) screen->restorePreviousState();
        return screen;
    }
    static std::string textOf(KXBaseLayer* screen, const char* name) {
        auto* label = dynamic_cast<eng::Label*>(screen->getElement(name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(InfinitePreGameScreenTest, TheBestIsInRunsAndTheLongestInningsInOversAndBalls) {
    // An over has six balls, and the digit after the point counts the balls left over; it is not a
    // decimal fraction. So 6 balls are "1.0" and 13 balls, two overs and one ball, are "2.1".
    struct Case {
        unsigned best, balls;
        const char* runs;
        const char* overs;
    } cases[] = {{0, 0, "0 RUNS", "0.0 OVERS"}, {57, 6, "57 RUNS", "1.0 OVERS"}, {120, 13, "120 RUNS", "2.1 OVERS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overs);
        KXInfinitePreGameScreen* screen = open(c.best, c.balls);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(textOf(screen, KXInfinitePreGameScreen::kHighScoreName), c.runs);
        EXPECT_EQ(textOf(screen, KXInfinitePreGameScreen::kLongestRunName), c.overs);
        EXPECT_EQ(screen->getPartnershipsPlayed(), 4u);
        // The leaderboards element must exist but stay hidden, so it is checked for null before
        // its visibility.
        eng::Node* leaderboards = screen->getElement(KXInfinitePreGameScreen::kLeaderboardsName);
        ASSERT_NE(leaderboards, nullptr);
        EXPECT_FALSE(leaderboards->isVisible());
        screen->removeFromParent();
    }
}

TEST_F(InfinitePreGameScreenTest, PlayHandsTheMatchToTheShellAndBackLeavesThePartnershipMode) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // All three settings are given known values first: back should change partnership_mode and
    // home_screen and leave challenge_mode as it is.
    settings->setBoolForKey("partnership_mode", true);
    settings->setBoolForKey("challenge_mode", true);
    settings->setBoolForKey("home_screen", false);
    KXInfinitePreGameScreen* screen = open(10, 10);
    ASSERT_NE(screen, nullptr);
    // Play and then back are pressed on the same screen, each with its target, the game state it
    // leaves and its logged action. Back comes last, because the settings checked after the loop
    // are the ones it writes.
    struct Case {
        const char* button;
        ScreenName target;
        game_ui_state state;
        const char* action;
    } cases[] = {
        {KXInfinitePreGameScreen::kPlayName, SCREEN_NONE, GAME_UI_STATE_PARTNERSHIP_PRE_MATCH, "Partnership_play"},
        {KXBaseLayer::kBackButtonName, SCREEN_MAIN_MENU, GAME_UI_STATE_HOME_SCREEN, "Partnership_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied before each press, as one navigation and one "Partnership_Start" event are
        // expected per button.
        navigations.clear();
        host().effects().clear();
        ASSERT_TRUE(pressButton(screen, c.button));
        ASSERT_EQ(navigations.size(), 1u);
        EXPECT_EQ(navigations[0].target, c.target);
        EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), c.state);
        const auto starts = publisherEvents("Partnership_Start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_NE(starts[0].find(c.action), std::string::npos) << starts[0];
    }
    // Each read passes the opposite of the expected value as its default, so a key that was lost
    // would fail too. The last one shows that back leaves the challenge mode alone.
    EXPECT_FALSE(settings->getBoolForKey("partnership_mode", true));
    EXPECT_TRUE(settings->getBoolForKey("home_screen", false));
    EXPECT_TRUE(settings->getBoolForKey("challenge_mode", false));
}

}  // namespace
