// The router's rows that lead into a match, pressed on the real screens: the
// challenge selection's tiles, the pre-game popups and their play buttons,
// the upsell's way on and the partnership splash.
#include <string>
#include <vector>

#include "Classes/Screens/Challenge/KXChallengePreGameScreen.h"
#include "Classes/Screens/Challenge/KXChallengeSelectScreen.h"
#include "Classes/Screens/Challenge/KXInfinitePreGameScreen.h"
#include "Classes/Screens/Widgets/SpriteButton.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "engine/EventListenerCustom.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "host/PlayerScript.h"
#include "shell/ShellScreensTest.h"

namespace {

using kxtest::ShellScreensTest;

// Follows the ways into a match from the challenge selection, the upsell and the partnership
// splash, through presses, a host script or direct router calls. The outcome is read from the
// overlay stack, the selected level and the level ids collected by a listener on the start
// notification. Unlock state, upsell permission, connection and dollars are inputs to the routing,
// so tests set them before the press that depends on them. The stack is emptied between table
// rows, because the depth checks count from nothing.
class KXShellControllerNavigationChallengeTest : public ShellScreensTest {
protected:
    void SetUp() override {
        ShellScreensTest::SetUp();
        _listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "startMatchNotification",
            [this](eng::EventCustom* event) {
                // Ids are added in the order of the starts, so comparing the whole list also shows
                // that no further match began.
                startedLevels.push_back(static_cast<MatchStartData*>(event->getUserData())->getLevelId());
            },
            2);
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture and must not outlive it.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        ShellScreensTest::TearDown();
    }
    // The save and the levels with the first `count` challenges open.
    void unlockChallenges(unsigned count) {
        while (save()->getUnlockedChallengesCount() < count) save()->incrementUnlockedChallengesCount();
        // The save's count and the levels' own flags are separate state, so both are brought to
        // the same number. The loop above can only raise the save's count, never lower it.
        levelManager()->updateUnlockedFlagForLevels(count);
    }
    KXChallengeSelectScreen* openSelection() {
        shell->UIButtonPressedCallback(nullptr, SCREEN_CHALLENGE_SELECT, NavigationData());
        stepSeconds(0.3);  // the list has scrolled into place
        return top<KXChallengeSelectScreen>();
    }

    std::vector<std::string> startedLevels;

private:
    eng::EventListenerCustom* _listener = nullptr;
};

// The tutorial's three stars are left out of the selection's total, which
// never wraps below them.
TEST_F(KXShellControllerNavigationChallengeTest, TheSelectionsStarTotalLeavesOutTheTutorialsThreeAndNeverWraps) {
    unlockChallenges(3);
    CUserDataManager* saves = shell->getUserDataControllerObject();
    // The stars add up over the rows to 1, 3 and 6, and taking three away shows 0, 0 and 3. The
    // first row is the risky one: 1 - 3 in unsigned arithmetic would give a huge number, so the
    // total has to stop at zero.
    struct Step {
        const char* level;
        unsigned stars;
        const char* shown;
    };
    // Stars earned level by level, each giving the total the next opening shows.
    const Step steps[] = {{"1", 1, "0"}, {"2", 2, "0"}, {"3", 3, "3"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "after level " << step.level);
        // The stars stay in the save from row to row, so the expected totals hold only in this
        // order.
        ASSERT_TRUE(saves->updateLevelInfoInUserData(step.level, step.stars, 10, true));
        // A new selection is opened for each row, because the total is checked as it stands on
        // opening.
        KXChallengeSelectScreen* screen = openSelection();
        ASSERT_NE(screen, nullptr);
        auto* label = dynamic_cast<eng::Label*>(screen->getElement(KXChallengeSelectScreen::kTotalStarsLabelName));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), step.shown);
        stack()->closeAllOverlays();
        stepSeconds(0.5);
    }
}

// From the selection, the host presses the tile of the highest unlocked level
// by its name (the level id), then play: that level's match starts.
TEST_F(KXShellControllerNavigationChallengeTest, TheHostPlaysTheHighestUnlockedLevelFromTheSelection) {
    unlockChallenges(3);
    // The attribute upsell, which may come first, is another screen's.
    shell->setUpsellAllowed(false);
    std::vector<host::ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(host::PlayerScript::parse("open challenge_select; wait 30; press 3; wait 10", commands, error))
        << error;
    // The script is run in two parts so that the popup can be checked before play is pressed.
    EXPECT_EQ(host::PlayerScript(nullptr).run(commands), 0);
    auto* popup = top<KXChallengePreGameScreen>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->getLevel(), nullptr);
    EXPECT_EQ(popup->getLevel()->getLevelId(), "3");
    ASSERT_TRUE(host::PlayerScript::parse("press BTN_Play; wait 5", commands, error)) << error;
    EXPECT_EQ(host::PlayerScript(nullptr).run(commands), 0);
    // A list with the single entry 3 means one start, for the level whose tile was pressed.
    EXPECT_EQ(startedLevels, std::vector<std::string>{"3"});
}

TEST_F(KXShellControllerNavigationChallengeTest, ATileOpensThePreGamePopupOrTheUpsellByTheChallengeRule) {
    unlockChallenges(2);
    // With the upsell allowed, either a connection or enough dollars leads to it in these rows,
    // and the pre-game popup comes up when both are lacking. When the upsell is not allowed, the
    // popup opens even with a connection and 100000 dollars.
    struct Case {
        const char* what;
        bool upsellAllowed, online;
        unsigned dollars;
        ScreenName opened;
    } cases[] = {
        {"the upsell already offered", false, true, 100000, SCREEN_LEVEL_PRE_GAME},
        {"short of dollars but online", true, true, 0, SCREEN_ATTRIBUTE_UPSELL},
        {"offline with dollars enough", true, false, 100000, SCREEN_ATTRIBUTE_UPSELL},
        {"offline and short of dollars", true, false, 0, SCREEN_LEVEL_PRE_GAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack()->closeAllOverlays();
        logs->clear();
        shell->setUpsellAllowed(c.upsellAllowed);
        // The registry supplies the host's answer to the connection query, so it has to be set
        // before the tile is tapped.
        host().registry().setBoolean("isInternetConnected", c.online);
        save()->setUserDollarAmount(c.dollars);
        ASSERT_NE(shell->getScreenModelForPreMatch(), nullptr) << "the packaged team always has an upgrade to offer";
        KXChallengeSelectScreen* selection = openSelection();
        ASSERT_NE(selection, nullptr);
        ASSERT_TRUE(tap(selection->getChallengeButton("2")));
        ASSERT_NE(levelManager()->getSelectedChallengeModel(), nullptr);
        // Checked ahead of the branch: the tile selects its level even when the upsell opens
        // first.
        EXPECT_EQ(levelManager()->getSelectedChallengeModel()->getLevelId(), "2");
        if (c.opened == SCREEN_LEVEL_PRE_GAME) {
            auto* popup = top<KXChallengePreGameScreen>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getLevel()->getLevelId(), "2");
            // Pushed over the selection, which it hides.
            EXPECT_EQ(depth(), 2u);
            EXPECT_FALSE(selection->getShowing());
        } else {
            ASSERT_NE(top(), nullptr);
            // The upsell is recognised by its screen name alone, so this test needs nothing of its
            // class.
            EXPECT_EQ(top()->getScreenName(), SCREEN_ATTRIBUTE_UPSELL);
            EXPECT_EQ(depth(), 2u);
            EXPECT_FALSE(selection->getShowing());
        }
    }
}

TEST_F(KXShellControllerNavigationChallengeTest, ALockedTileDoesNothingWhenPressed) {
    unlockChallenges(2);
    KXChallengeSelectScreen* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    // Level 1 is selected as a marker: had the locked tile reacted, the selection would have moved
    // to 3.
    levelManager()->setSelectedChallenge("1");
    SpriteButton* locked = selection->getChallengeButton("3");
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->isButtonEnabled());
    // The result of the tap is not checked, since the button is disabled; what counts is that the
    // stack and the selected level stay the same.
    tap(locked);
    stepSeconds(0.1);
    EXPECT_EQ(top(), selection);
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(levelManager()->getSelectedChallengeModel()->getLevelId(), "1");
}

TEST_F(KXShellControllerNavigationChallengeTest, WinningTheHighestLevelRevealsTheNextTileOnceOnTheNextVisit) {
    levelManager()->setSelectedChallenge("1");
    shell->startChallengeMatch();
    dispatch("endMatchNotification", endRecord(LEVEL_TYPE_SLOG, 30, 6));
    // The reveal below depends on this win having raised the count from one open level to two.
    ASSERT_EQ(save()->getUnlockedChallengesCount(), 2u);
    // The post-game screen's way on leads back to the selection.
    UIOverlay* postGame = top();
    ASSERT_NE(postGame, nullptr);
    ASSERT_EQ(postGame->getScreenName(), SCREEN_CHALLENGE_POST_GAME);
    // No target screen is named, so the router has to work out the way from the post-game screen
    // and the word next.
    shell->UIButtonPressedCallback(postGame, SCREEN_NONE, NavigationData(std::string("next")));
    stepSeconds(0.35);  // the padlock starts breaking 0.2 s after opening
    auto* first = top<KXChallengeSelectScreen>();
    ASSERT_NE(first, nullptr);
    SpriteButton* tile = first->getChallengeButton("2");
    ASSERT_NE(tile, nullptr);
    EXPECT_NE(tile->getChildByName(KXChallengeSelectScreen::kLockBreakName), nullptr);
    // At 0.35 s the break that began at 0.2 s is still running, and the tile must not take a press
    // until it ends.
    EXPECT_FALSE(tile->isButtonEnabled());
    stepSeconds(1.5);
    // By now 0.35 + 1.5 = 1.85 s have passed since the opening, enough for the animation to finish
    // and the tile to open.
    EXPECT_TRUE(tile->isButtonEnabled());

    stack()->closeAllOverlays();
    KXChallengeSelectScreen* second = openSelection();
    ASSERT_NE(second, nullptr);
    // The second visit has tiles of its own, so the pointer from the first screen must not be used
    // again.
    tile = second->getChallengeButton("2");
    ASSERT_NE(tile, nullptr);
    // Opening the selection already stepped 0.3 s, past the moment when the first visit began its
    // break, yet the tile is enabled.
    EXPECT_TRUE(tile->isButtonEnabled());
    stepSeconds(1.5);
    EXPECT_EQ(tile->getChildByName(KXChallengeSelectScreen::kLockBreakName), nullptr);
    EXPECT_EQ(second->getUnlockedLevelTile(), nullptr);
}

TEST_F(KXShellControllerNavigationChallengeTest, LeavingTheUpsellReplacesItWithThePreGamePopupOverTheSelection) {
    KXChallengeSelectScreen* selection = openSelection();
    ASSERT_NE(selection, nullptr);
    levelManager()->setSelectedChallenge("1");
    // A stand-in of the upsell with its identity: the router reads no more of it.
    kxtest::LayoutScreen* upsell = kxtest::LayoutScreen::create("attribute_upsell_layer", shell->makeScreenContext());
    ASSERT_NE(upsell, nullptr);
    stack()->overlayNeedsDisplay(upsell, false, true);
    shell->setUpsellAllowed(true);
    // The source passed in is what lets the router take the upsell off the stack before the popup
    // goes on.
    shell->UIButtonPressedCallback(upsell, SCREEN_LEVEL_PRE_GAME, NavigationData(std::string("skip")));
    auto* popup = top<KXChallengePreGameScreen>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(stack()->isOverlayAlreadyPresent(upsell));
    // The selection and the popup make two; an upsell left between them would make three.
    EXPECT_EQ(depth(), 2u);
    // Going through the upsell uses up the permission that was set above, so the next tile would
    // lead straight to the pre-game popup.
    EXPECT_FALSE(shell->isUpsellAllowed());
    // Its back button closes it and the selection shows again.
    ASSERT_TRUE(press(popup, KXBaseLayer::kBackButtonName));
    EXPECT_EQ(top(), selection);
    EXPECT_TRUE(selection->getShowing());
}

TEST_F(KXShellControllerNavigationChallengeTest, TheEndlessPreGameOpensFromTheSplashAndItsPlayStartsThePartnership) {
    kxtest::LayoutScreen* splash =
        kxtest::LayoutScreen::create("partnership_unlocked_splash", shell->makeScreenContext());
    ASSERT_NE(splash, nullptr);
    stack()->overlayNeedsDisplay(splash, false, true);
    // Neither a target nor data is given, so the splash passed as the source is what decides where
    // this leads.
    shell->UIButtonPressedCallback(splash, SCREEN_NONE, NavigationData());
    EXPECT_FALSE(stack()->isOverlayAlreadyPresent(splash));
    auto* pregame = top<KXInfinitePreGameScreen>();
    ASSERT_NE(pregame, nullptr);
    // The default is false, so a key that was never written fails the check.
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("partnership_mode", false));
    ASSERT_TRUE(press(pregame, KXInfinitePreGameScreen::kPlayName));
    EXPECT_EQ(startedLevels, std::vector<std::string>{"INFINITE"});
}

}  // namespace
