// The prompts answered in launched games, through the screens the chain
// opens and the router's rows of their answers: the daily bonus collected
// once and not offered again that day, the ratings prompt's rate and skip,
// the two permission explanations, and the partnership-unlocked splash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/Managers/StoreLinkSettings.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host/ScreenView.h"
#include "shell/ShellTest.h"
#include "support/GameLaunchTest.h"
#include "support/InputHelpers.h"

namespace {

// Prompts are answered here as a player would answer them: a button is found by name in what is
// shown, tapped at its centre, and the outcome is read from the overlay stack, the stored
// settings, the dollar balance and the calls the host recorded. One template holds these helpers
// and is laid over two fixtures, one that launches and relaunches a whole game and one that works
// on a running shell. Time is simulated: frames are stepped for the prompts to appear, and the
// clock is moved to reach a later hour or day. The Java thread has to be waited for before
// recorded calls are read, since they arrive there.
eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

// What the player sees and does, in any launched game.
template <class Base>
class PlayerTest : public Base {
protected:
    // Asked of the singleton at each call, so no pointer is kept across a relaunch.
    UIOverlaysManager* stack() const { return KXShellController::getInstance()->getUIOverlaysManager(); }
    // Names run from the bottom of the stack to the top, so a popup over the home screen comes
    // second in the expected lists.
    std::vector<ScreenName> stacked() const {
        std::vector<ScreenName> names;
        for (eng::Ref* object : *stack()->getOverLayArray())
            if (auto* overlay = dynamic_cast<UIOverlay*>(object)) names.push_back(overlay->getScreenName());
        return names;
    }
    void stepSeconds(double seconds) {
        eng::Director::getInstance()->stepSeconds(seconds);
        // Calls made during the frames are handed to another thread; waiting here lets a test
        // count them straight away. The "this->" is needed because the base depends on the
        // template argument.
        this->host().waitForJavaThread();
    }
    bool press(const std::string& name) {
        eng::Node* button = host::ScreenView::findButton(name);
        EXPECT_NE(button, nullptr) << "no button " << name;
        // The null test comes first, so a missing button gives a failed expectation and false, not
        // a crash in the position lookup.
        return button && kxtest::tapAt(eng::InputInjector::worldCentreOf(button));
    }
    size_t sessionEvents(const std::string& name) {
        size_t count = 0;
        // Events with and without parameters go through different methods but both carry the name
        // as argument 0, so both are counted. The count covers everything since the records were
        // last cleared.
        for (const hostapp::CallRecord& call : this->host().calls().all())
            if ((call.method == "logFlurryEvent" || call.method == "logFlurryEventWithParams") &&
                call.argument(0) == name)
                ++count;
        return count;
    }
    static unsigned dollars() {
        return KXShellController::getInstance()->getUserDataControllerObject()->getUserData()->getUserDollarAmount();
    }
};

using DailyBonusInGameTest = PlayerTest<kxtest::GameLaunchTest>;

TEST_F(DailyBonusInGameTest, TheBonusIsAddedOnceHoweverFastItIsPressedAndNotOfferedAgainThatDay) {
    useReturningPlayer();
    // Set before the launch, so it is already in place when the home screen works out what to
    // offer.
    settings()->setBoolForKey("completed_first_challenge", true);
    ASSERT_TRUE(launchGame());
    stepSeconds(1.0);  // the home screen offers the prompts half a second after it shows
    ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_DAILY_BONUS}));
    const unsigned before = dollars();
    // Four presses must pay like one: the balance grows by 1000, not by 4000.
    for (int tap = 0; tap < 4; ++tap) ASSERT_TRUE(press("BTN_Blank"));
    EXPECT_EQ(dollars(), before + 1000);
    // Gives the collection time to finish, to show that its end adds nothing more to the balance
    // and closes the popup.
    stepSeconds(2.0);
    EXPECT_EQ(dollars(), before + 1000);
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    // The fallback is true, so this passes only if false was really stored.
    EXPECT_FALSE(settings()->getBoolForKey("first_time_daily_bonus", true));
    EXPECT_TRUE(KXShellController::getInstance()->getIsDailyBonusCollectedInThisSession());
    // The chain went on to the publisher's permission request.
    EXPECT_EQ(host().calls().count("askDorvexPermission"), 1u);

    eng::clock::setTime(eng::clock::now() + 3600);  // later the same day
    ASSERT_TRUE(relaunchGame());
    stepSeconds(2.0);
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    EXPECT_EQ(dollars(), before + 1000) << "the collection was saved";
}

// Which files a run killed in the collection had put on disk: the save with
// the credit is written at the press, the settings at the end of a frame.
struct BonusKill {
    const char* moment;
    bool settingsOfThePress;  // else the settings file of just before it
    // Whole frames stepped between the press and the kill; 0 stays within the frame of the press.
    int framesAfter;
};

// GoogleTest finds this by the argument's type and prints the moment in place of the raw bytes of
// the struct.
void PrintTo(const BonusKill& kill, std::ostream* out) { *out << kill.moment; }

class DailyBonusKillTest : public DailyBonusInGameTest, public ::testing::WithParamInterface<BonusKill> {};

TEST_P(DailyBonusKillTest, AKillAnywhereInTheCollectionPaysTheBonusExactlyOnce) {
    const BonusKill& kill = GetParam();
    SCOPED_TRACE(kill.moment);
    useReturningPlayer();
    settings()->setBoolForKey("completed_first_challenge", true);
    ASSERT_TRUE(launchGame());
    stepSeconds(1.0);
    ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_DAILY_BONUS}));
    const unsigned before = dollars();
    // Taken before the press, to stand in later for a settings file that the kill kept from being
    // written.
    const Files settingsBefore = filesOnDisk({eng::UserDefault::kFileName});
    ASSERT_TRUE(press("BTN_Blank"));
    for (int frame = 0; frame < kill.framesAfter; ++frame) eng::Director::getInstance()->stepFrame();
    // The settings file is listed first, so it is element 0 of the result; the line below relies
    // on that order.
    Files found = filesOnDisk({eng::UserDefault::kFileName, CUserDataManager::kSaveFileName, "userTeamData.json"});
    // Rebuilds the half-written state: the save already holds the credit while the settings still
    // know nothing of the press. The relaunch must then neither pay again nor offer the bonus.
    if (!kill.settingsOfThePress) found[0] = settingsBefore[0];
    ASSERT_TRUE(relaunchAfterKill(found));
    stepSeconds(2.0);
    // One check for both failures: a lost bonus would leave the old balance, a repeated one would
    // show 2000 more.
    EXPECT_EQ(dollars(), before + 1000);
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU}) << "the bonus is offered again";
}

// The three moments run as InThePressFrame0, AfterThePressFrame1 and AfterThePressFrame45.
INSTANTIATE_TEST_SUITE_P(Moments, DailyBonusKillTest,
                         ::testing::Values(BonusKill{"in the press's frame, before the settings' write", false, 0},
                                           BonusKill{"at the end of the frame after the press", true, 1},
                                           BonusKill{"during the coins' flight", true, 45}),
                         [](const ::testing::TestParamInfo<BonusKill>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name and wants each to be unique, so the moment's
                             // sentence cannot serve; the frame count tells the two later cases
                             // apart.
                             return std::string(info.param.settingsOfThePress ? "AfterThePressFrame"
                                                                              : "InThePressFrame") +
                                    std::to_string(info.param.framesAfter);
                         });

class PromptsInShellTest : public PlayerTest<kxtest::ShellTest> {
protected:
    // The home screen alone, with the run's flags and nothing else due.
    void arrange(const KXShellController::PromptFlags& flags) {
        // The order matters: the flags must be in place before the frames run, because the home
        // screen looks for a prompt half a second after it shows, and one second covers that. The
        // calls are cleared just before, so later counts start with this visit.
        stack()->closeAllOverlays();
        shell->openMainMenuScreen();
        shell->setPromptFlags(flags);
        host().calls().clear();
        stepSeconds(1.0);
    }
    static KXShellController::PromptFlags ratingsDue() {
        KXShellController::PromptFlags flags;
        // The three conditions of the ratings prompt are met together; the remaining flags keep
        // their defaults.
        flags.matchEnded = flags.levelAboveFive = flags.threeStars = true;
        return flags;
    }
};

TEST_F(PromptsInShellTest, RateOpensTheStorePageOfTheSettingsAndThePromptNeverComesAgain) {
    kxtest::writeFile(writable(StoreLinkSettings::kFileName), "{\"android_package_id\": \"org.example.rated\"}");
    // Reset after the file is written, so that the next use picks up its package id, which the
    // opened address must contain.
    StoreLinkSettings::getInstance()->reset();
    arrange(ratingsDue());
    ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_RATINGS_PROMPT}));
    ASSERT_TRUE(press("BTN_Blank"));
    host().waitForJavaThread();
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    hostapp::CallRecord opened;
    ASSERT_TRUE(host().calls().last("openWebURL", opened));
    EXPECT_EQ(opened.argument(0), "market://details?id=org.example.rated");

    // Days later, with every other rule of the prompt met again.
    eng::clock::setTime(eng::clock::now() + 3 * 86400);
    // With the count back at 0, the number of earlier showings cannot be what holds the prompt
    // back.
    settings()->setIntegerForKey("ratings_prompt_shown_count", 0);
    arrange(ratingsDue());
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    // The settings object is a singleton that outlives the test, so this test's package id must
    // not stay in it.
    StoreLinkSettings::getInstance()->reset();
}

TEST_F(PromptsInShellTest, SkipClosesTheRatingsPromptAndOpensNothing) {
    arrange(ratingsDue());
    ASSERT_EQ(stack()->getTopOverlay()->getScreenName(), SCREEN_RATINGS_PROMPT);
    ASSERT_TRUE(press("skip_button"));
    host().waitForJavaThread();
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    EXPECT_EQ(host().calls().count("openWebURL"), 0u);
    // Skipping must not be remembered as rating, or the prompt would be silenced for good.
    EXPECT_FALSE(settings()->getBoolForKey("is_rate_button_pressed_before", false));
}

// Each explanation's button makes the permission request, closes it and runs
// the chain again, which goes on past the permission step to the splash.
TEST_F(PromptsInShellTest, AnExplanationsButtonAsksForThePermissionsAndTheNextPromptFollows) {
    struct Case {
        ScreenName popup;
        size_t analytics;  // "IOS_Notification_Permission_Dialog_Shown"
    };
    for (const Case& c : {Case{SCREEN_ANDROID_PERMISSIONS_RATIONALE, 0}, Case{SCREEN_NOTIFICATION_EXPLANATION, 1}}) {
        SCOPED_TRACE(c.popup);
        // Of the two popups, the rationale is the one the chain opens by itself; the three
        // settings below that depend on this flag prepare each popup's own way in.
        const bool chainOpensIt = c.popup == SCREEN_ANDROID_PERMISSIONS_RATIONALE;
        settings()->setBoolForKey("completed_first_challenge", true);
        // Today's bonus is collected.
        settings()->setStringForKey("next_bonus_timestamp", std::to_string(eng::clock::now() + 3600));
        // For the explanation opened by hand, the splash is marked as already seen so that the
        // home screen stays alone at first; the mark is lifted once the popup is up.
        settings()->setBoolForKey("is_partnership_unlocked", !chainOpensIt);
        // The splash also needs this level unlocked, and it must be ready to follow as soon as the
        // popup is answered.
        levelManager()->getLevelDataInfo("6")->setUnlockFlagOfLevel();
        host().registry().setBoolean("shouldShowPermissionRationale", true);
        KXShellController::PromptFlags flags;
        // No step of the chain opens the notification explanation: it is opened here.
        flags.permissionAsked = !chainOpensIt;
        arrange(flags);
        if (!chainOpensIt) {
            ASSERT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
            shell->openOverlay(SCREEN_NOTIFICATION_EXPLANATION, ScreenArguments(), false, true);
            // Lifted only now: any earlier, the chain would have shown the splash before the
            // explanation was opened.
            settings()->setBoolForKey("is_partnership_unlocked", false);
        }
        ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, c.popup}));
        ASSERT_TRUE(press("BTN_Blank"));
        host().waitForJavaThread();
        // The button uses the request that also logs, once, and the plain request must not be made
        // beside it.
        EXPECT_EQ(host().calls().count("logAndAskDorvexPermissions"), 1u);
        EXPECT_EQ(host().calls().count("askDorvexPermission"), 0u);
        EXPECT_EQ(sessionEvents("IOS_Notification_Permission_Dialog_Shown"), c.analytics);
        // The splash standing directly on the home screen proves both halves: the popup closed,
        // and the chain ran again.
        EXPECT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_PARTNERSHIP_UNLOCKED}));
    }
}

TEST_F(PromptsInShellTest, TheSplashsPlayOpensThePartnershipAndItsSkipJustCloses) {
    for (bool play : {true, false}) {
        SCOPED_TRACE(play ? "play" : "skip");
        // The first round may leave both settings true, so they are put back for the splash to be
        // due again and for the mode to show what this round's button did.
        settings()->setBoolForKey("is_partnership_unlocked", false);
        settings()->setBoolForKey("partnership_mode", false);
        levelManager()->getLevelDataInfo("6")->setUnlockFlagOfLevel();
        arrange(KXShellController::PromptFlags());
        ASSERT_EQ(stack()->getTopOverlay()->getScreenName(), SCREEN_PARTNERSHIP_UNLOCKED);
        logs->clear();
        ASSERT_TRUE(press(play ? "BTN_Play" : "BTN_Blank_Small"));
        host().waitForJavaThread();
        // Play must switch the mode on, and skip must leave it at the false set above.
        EXPECT_EQ(settings()->getBoolForKey("partnership_mode", false), play);
        EXPECT_EQ(sessionEvents("First_Partnership_Start_Tap"), play ? 1u : 0u);
        if (!play) {
            EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
        } else if (!screenEntryFor(SCREEN_INFINITE_PRE_GAME)->factory) {
            // Built on another branch: the router got as far as making it.
            EXPECT_TRUE(logs->contains("has no way to make screen 35"));
            EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
        } else {
            EXPECT_EQ(stack()->getTopOverlay()->getScreenName(), SCREEN_INFINITE_PRE_GAME);
        }
    }
}

}  // namespace
