// The screen-button router: its rows checked against the screen table and the
// layout, the presses it refuses, closing screens, and the source actions that
// need no screen of their own.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "Classes/KXShellControllerNavigation.h"
#include "Classes/Managers/StoreLinkSettings.h"
#include "Classes/Screens/Store/KXNotEnoughCurrencyScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/Utilities/LocalNotification.h"
#include "Screens/HostScreenFixture.h"
#include "Screens/ScreenFixture.h"
#include "engine/Dictionary.h"
#include "engine/UserDefault.h"
#include "shell/ShellTest.h"

namespace {

using kxtest::ShellTest;

class KXShellControllerNavigationTest : public ShellTest {
protected:
    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }
    size_t depth() const { return stack()->getOverLayArray()->count(); }

    // A screen of the given identity pushed as the router pushes one.
    UIOverlay* push(ScreenName screen, ScreenArguments arguments, PushFlags flags) {
        return shell->openOverlay(screen, std::move(arguments), flags.replaceTop, flags.hideOthers);
    }
    // A plain screen of a layout entry, with the shell's context, on the stack:
    // the router reads nothing of a source but its identity.
    UIOverlay* sourceScreen(const char* layoutName, PushFlags flags) {
        kxtest::LayoutScreen* screen = kxtest::LayoutScreen::create(layoutName, shell->makeScreenContext());
        EXPECT_NE(screen, nullptr);
        stack()->overlayNeedsDisplay(screen, flags.replaceTop, flags.hideOthers);
        return screen;
    }
};

// How the game shows a target over what is there: the home screen alone, the
// settings and a screen's small overlays over it (closing stays where it is),
// every other screen in place of what was shown.
PushFlags pushTheGameShows(ScreenName target) {
    switch (target) {
        case SCREEN_MAIN_MENU:
            return kReplaceAll;
        case SCREEN_SETTINGS:
        case SCREEN_CLOSE:
        case SCREEN_ACHIEVEMENT_UNLOCKED:
        case SCREEN_REWARD_CONFIRMATION:
        case SCREEN_ATTRIBUTES_LOCKED_SHOT:
            return kOverCurrent;
        default:
            return kHideOthers;
    }
}

bool tableMakes(ScreenName screen) {
    const ScreenEntry* entry = screenEntryFor(screen);
    return entry && entry->factory;
}

// Every row joins screens of the table, once: its source is any screen or one
// the table makes, its target one the table makes or the close target (a
// source's own row has none), and it pushes as the game shows that target.
TEST(KXShellControllerNavigationRoutes, EveryRowJoinsScreensOfTheTableAndPushesItsTargetAsTheGameShowsIt) {
    ASSERT_FALSE(navigationRoutes().empty());
    std::set<std::pair<int, int>> seen;
    for (const NavigationRoute& route : navigationRoutes()) {
        SCOPED_TRACE(testing::Message() << "source " << route.source << ", target " << route.target);
        EXPECT_TRUE(seen.insert({route.source, route.target}).second) << "the pair has two rows";
        EXPECT_TRUE(route.source == kAnySource || tableMakes(route.source));
        EXPECT_NE(route.handler, nullptr);
        // A source's own row pushes nothing of its own.
        const PushFlags push = route.target == SCREEN_NONE ? kOverCurrent : pushTheGameShows(route.target);
        if (route.target == SCREEN_NONE) {
            EXPECT_NE(route.source, kAnySource);
        } else {
            EXPECT_TRUE(route.target == SCREEN_CLOSE || tableMakes(route.target)) << "not a screen of the table";
        }
        EXPECT_EQ(route.push.replaceTop, push.replaceTop);
        EXPECT_EQ(route.push.hideOthers, push.hideOthers);
    }
    // A source with no action of its own does not fall through to a target's row.
    for (int32_t value = 0; value < kScreenNameCount; ++value) {
        const auto screen = static_cast<ScreenName>(value);
        if (!seen.count({value, SCREEN_NONE})) {
            EXPECT_EQ(findNavigationRoute(screen, SCREEN_NONE), nullptr) << value;
        }
    }
}

// Each family's router file holds the rows of its own screens (a source's own
// row, or a target's), so a screen's routes sit beside the rest of its family;
// together they are the whole router, less the close row, which is no family's.
TEST(KXShellControllerNavigationRoutes, EachFamilysFileHoldsTheRowsOfItsOwnScreensAndTogetherAllRows) {
    const struct {
        void (*add)(NavigationRoutes&);
        const char* folder;
    } families[] = {
        {&addHomeNavigationRoutes, "Home"},
        {&addChallengeNavigationRoutes, "Challenge"},
        {&addAttributesNavigationRoutes, "Attributes"},
        {&addLeaderboardNavigationRoutes, "Leaderboard"},
        {&addPostGameNavigationRoutes, "PostGame"},
        {&addStoreNavigationRoutes, "Store"},
        {&addPromptsNavigationRoutes, "Prompts"},
        {&addAdsNavigationRoutes, "Ads"},
        {&addAccountNavigationRoutes, "Account"},
    };
    size_t rows = 0;
    for (const auto& family : families) {
        SCOPED_TRACE(family.folder);
        NavigationRoutes routes;
        family.add(routes);
        EXPECT_FALSE(routes.empty());
        rows += routes.size();
        for (const NavigationRoute& route : routes) {
            const ScreenEntry* entry = screenEntryFor(route.target == SCREEN_NONE ? route.source : route.target);
            ASSERT_NE(entry, nullptr) << "source " << route.source << ", target " << route.target;
            const std::string header =
                std::string(KX_SOURCE_DIR) + "/Classes/Screens/" + family.folder + "/" + entry->className + ".h";
            EXPECT_TRUE(std::ifstream(header).good()) << entry->className << " is a screen of another family";
        }
    }
    ASSERT_NE(findNavigationRoute(SCREEN_MAIN_MENU, SCREEN_CLOSE), nullptr);
    EXPECT_EQ(rows + 1, navigationRoutes().size()) << "a family's rows are missing from the table above";
}

// Every screen of the table, built from its layout entry as the tests build it.
class RouterFromTheLayoutTest : public kxtest::HostScreenFixture {};

// A button whose layout names a target reaches a row of the router from the
// screen that shows it: a new button or screen with no way through fails here.
TEST_F(RouterFromTheLayoutTest, EveryButtonOfEveryBuiltScreenThatNamesATargetReachesARow) {
    size_t buttons = 0;
    for (int32_t value = 0; value < kScreenNameCount; ++value) {
        const ScreenEntry& entry = screenEntries()[value];
        if (!entry.factory) continue;
        SCOPED_TRACE(entry.className);
        UIOverlay* screen = openScreen(entry.value);
        ASSERT_NE(screen, nullptr);
        for (const std::string& text : kxtest::layoutButtonTargets(screen)) {
            ++buttons;
            const ScreenName target = stringToScreenType(text);
            EXPECT_NE(findNavigationRoute(screen->getScreenName(), target), nullptr)
                << "a button leads to \"" << text << "\" and no row answers it";
        }
        screen->removeFromParent();
    }
    EXPECT_GT(buttons, 0u);
}

TEST_F(KXShellControllerNavigationTest, APressNoRowAnswersLogsOneLineAndChangesNothing) {
    logs->clear();
    const size_t before = depth();
    shell->UIButtonPressedCallback(nullptr, SCREEN_NONE, NavigationData());
    shell->UIButtonPressedCallback(nullptr, SCREEN_PAUSE_MENU, NavigationData("x"));
    EXPECT_EQ(logs->count("nothing to do for source 0 and target 0"), 1u);
    EXPECT_EQ(logs->count("nothing to do for source 0 and target 18"), 1u);
    EXPECT_EQ(depth(), before);
}

// The store opened from the not-enough-currency popup closes it too unless
// it reports a text other than "true".
TEST_F(KXShellControllerNavigationTest, ClosingTheStoreTakesTheNotEnoughCurrencyPopupWithItUnlessToldOtherwise) {
    struct Case {
        const char* what;
        NavigationData data;
        bool popupCloses;
    };
    const Case cases[] = {
        {"no data", NavigationData(), true},
        {"\"true\"", NavigationData(std::string("true")), true},
        {"\"false\"", NavigationData(std::string("false")), false},
        {"an engine string", NavigationData(eng::String::create("true")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack()->closeAllOverlays();
        UIOverlay* popup = push(SCREEN_NOT_ENOUGH_CURRENCY, NotEnoughCurrencyArguments{50}, kOverCurrent);
        ASSERT_NE(popup, nullptr);
        UIOverlay* store = sourceScreen("dollar_purchase_screen", kHideOthers);
        ASSERT_EQ(store->getScreenName(), SCREEN_DOLLAR_PURCHASE);
        shell->UIButtonPressedCallback(store, SCREEN_CLOSE, c.data);
        EXPECT_FALSE(stack()->isOverlayAlreadyPresent(store));
        EXPECT_EQ(stack()->isOverlayAlreadyPresent(popup), !c.popupCloses);
    }
    // Any other screen closes alone.
    stack()->closeAllOverlays();
    UIOverlay* popup = push(SCREEN_NOT_ENOUGH_CURRENCY, NotEnoughCurrencyArguments{50}, kOverCurrent);
    UIOverlay* settings = sourceScreen("settings", kOverCurrent);
    shell->UIButtonPressedCallback(settings, SCREEN_CLOSE, NavigationData());
    EXPECT_FALSE(stack()->isOverlayAlreadyPresent(settings));
    EXPECT_TRUE(stack()->isOverlayAlreadyPresent(popup));
}

TEST_F(KXShellControllerNavigationTest, TheShotPopupsOpenNothingWithoutABatsmanAndALevel) {
    eng::Dictionary* noBatsman = eng::Dictionary::create();
    noBatsman->setObject(eng::String::create("1"), "shot_index");
    const NavigationData cases[] = {NavigationData(), NavigationData(std::string("1")),
                                    NavigationData(eng::String::create("1")), NavigationData(noBatsman)};
    for (ScreenName target : {SCREEN_ACHIEVEMENT_UNLOCKED, SCREEN_ATTRIBUTES_LOCKED_SHOT}) {
        for (const NavigationData& data : cases) {
            logs->clear();
            const size_t before = depth();
            shell->UIButtonPressedCallback(nullptr, target, data);
            EXPECT_EQ(depth(), before);
            EXPECT_TRUE(logs->contains("the shot popup needs a batsman"));
        }
    }
}

TEST_F(KXShellControllerNavigationTest, TheRateButtonIsRememberedClosesThePromptAndOpensTheStorePageOfTheSettings) {
    StoreLinkSettings::getInstance()->reset();
    host().calls().clear();
    UIOverlay* prompt = sourceScreen("ratings_prompt_popup", kHideOthers);
    ASSERT_EQ(prompt->getScreenName(), SCREEN_RATINGS_PROMPT);
    shell->UIButtonPressedCallback(prompt, SCREEN_NONE, NavigationData());
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("is_rate_button_pressed_before", false));
    EXPECT_FALSE(stack()->isOverlayAlreadyPresent(prompt));
    host().waitForJavaThread();
    hostapp::CallRecord call;
    // The activity opens store pages as it opens any address.
    ASSERT_TRUE(host().calls().last("openWebURL", call));
    EXPECT_EQ(call.argument(0), "market://details?id=com.example.cricketbatting");
}

TEST_F(KXShellControllerNavigationTest, TheDailyBonusFlightsEndClosesThePopupAndSchedulesTheReminder) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    host().calls().clear();
    UIOverlay* popup = sourceScreen("daily_bonus_popup", kHideOthers);
    ASSERT_EQ(popup->getScreenName(), SCREEN_DAILY_BONUS);
    shell->UIButtonPressedCallback(popup, SCREEN_NONE, NavigationData());
    EXPECT_FALSE(stack()->isOverlayAlreadyPresent(popup));
    EXPECT_FALSE(settings->getBoolForKey("first_time_daily_bonus", true));
    // The time stamps are stored with the credit at the press, not by the flight's end.
    EXPECT_TRUE(settings->getStringForKey("next_bonus_timestamp", "").empty());
    EXPECT_TRUE(settings->getStringForKey("last_bonus_collected_timestamp", "").empty());
    EXPECT_TRUE(shell->getIsDailyBonusCollectedInThisSession());
    EXPECT_TRUE(logs->contains("KXShellController:: Daily Bonus is collected. Saving timeStamps"));
    host().waitForJavaThread();
    // The reminder is cancelled and set again for a day later.
    EXPECT_EQ(host().calls().count("cancelLocalNotification"), 1u);
    hostapp::CallRecord reminder;
    ASSERT_TRUE(host().calls().last("showLocalNotification", reminder));
    EXPECT_EQ(reminder.argument(0), "Your Daily Bonus is now ready to be collected!");
    EXPECT_EQ(reminder.argument(1), "button_standard.aif");
    EXPECT_EQ(reminder.argument(2), "daily_bonus_notification");
    EXPECT_EQ(reminder.argument(3), "86400");
}

}  // namespace
