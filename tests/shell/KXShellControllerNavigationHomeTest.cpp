// The router's home rows in a launched game: the home screen alone on the
// stack from anywhere, the settings over it, the credits and disclaimer over
// the settings, each pushed as its row says and closed back to what was
// below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/KXCommonController.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host/ScreenView.h"
#include "shell/ShellTest.h"
#include "support/InputHelpers.h"

namespace {

// Moves between the home screen, the settings and the information screens of a launched game, and
// checks the whole stack after each move. Buttons are looked up by name in the current view and
// tapped at their centre, so a press works only once the entry transition has ended. The names on
// the stack are compared from bottom to top, with the home screen at index 0. Visibility and
// background state then tell a screen that is covered from one that is hidden.
class KXShellControllerNavigationHomeTest : public kxtest::ShellTest {
protected:
    UIOverlaysManager* stack() const { return shell->getUIOverlaysManager(); }
    // Builds the list in stack order and skips entries that are not overlays, so one comparison
    // covers both the content and the order.
    std::vector<ScreenName> stacked() const {
        std::vector<ScreenName> names;
        for (eng::Ref* object : *stack()->getOverLayArray())
            if (auto* overlay = dynamic_cast<UIOverlay*>(object)) names.push_back(overlay->getScreenName());
        return names;
    }
    UIOverlay* at(size_t index) const { return stack()->getOverLayArray()->at<UIOverlay>(index); }
    void stepSeconds(double seconds) { eng::Director::getInstance()->stepSeconds(seconds); }
    bool press(const std::string& name) {
        stepSeconds(1.0);  // entry transitions
        eng::Node* button = host::ScreenView::findButton(name);
        // A missing button is reported without ending the function, which then returns false
        // through the null check below and lets the caller's assertion stop the test.
        EXPECT_NE(button, nullptr) << "no button " << name;
        return button && kxtest::tapAt(eng::InputInjector::worldCentreOf(button));
    }
    size_t sessionEvents(const std::string& name) {
        size_t count = 0;
        // Calls are recorded from the Java thread, so counting before it has caught up could miss
        // an event.
        host().waitForJavaThread();
        for (const hostapp::CallRecord& call : host().calls().all())
            if ((call.method == "logFlurryEvent" || call.method == "logFlurryEventWithParams") &&
                call.argument(0) == name)
                ++count;
        return count;
    }
};

TEST_F(KXShellControllerNavigationHomeTest, TheSettingsOpenOverTheHomeScreenAndCloseBackToIt) {
    // The first tap in a session is logged under a name of its own, so the order of these two
    // passes matters.
    for (const char* expected : {"First_Tap_Settings", "Tap_Settings"}) {
        SCOPED_TRACE(expected);
        // Clears the earlier calls so that the count of 1 below belongs to this pass alone.
        host().calls().clear();
        ASSERT_TRUE(press("BTN_Settings"));
        ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_SETTINGS}));
        // Over the current screen: the home screen stays visible but covered.
        EXPECT_TRUE(at(0)->isVisible());
        EXPECT_TRUE(at(0)->getBackgroundState());
        EXPECT_EQ(sessionEvents(expected), 1u);
        ASSERT_TRUE(press("BTN_Close"));
        EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
        EXPECT_TRUE(at(0)->getShowing());
        EXPECT_FALSE(at(0)->getBackgroundState());
    }
}

TEST_F(KXShellControllerNavigationHomeTest, TheInformationScreensHideTheSettingsAndTheirBackShowsThemAgain) {
    struct Case {
        const char* button;
        ScreenName screen;
        bool byKey;
    };
    // Credits appears twice because its last row leaves by the back key instead of the button.
    const Case cases[] = {{"BTN_Credits", SCREEN_CREDITS, false},
                          {"BTN_Disclaimer", SCREEN_DISCLAIMER, false},
                          {"BTN_Credits", SCREEN_CREDITS, true}};
    ASSERT_TRUE(press("BTN_Settings"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << (c.byKey ? " left by the back key" : ""));
        ASSERT_TRUE(press(c.button));
        ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_SETTINGS, c.screen}));
        // Unlike the settings, an information screen hides everything below it, the home screen
        // included.
        EXPECT_FALSE(at(0)->isVisible());
        EXPECT_FALSE(at(1)->isVisible());
        if (c.byKey) {
            stepSeconds(1.0);
            // Only the screen on top answers: the settings below do not close too.
            kxtest::releaseBackKey();
            stepSeconds(0.5);
        } else {
            ASSERT_TRUE(press("BTN_Back"));
        }
        ASSERT_EQ(stacked(), (std::vector<ScreenName>{SCREEN_MAIN_MENU, SCREEN_SETTINGS}));
        EXPECT_TRUE(at(1)->getShowing());
        // Closing the top screen brings back two layers: the settings, and the home screen that
        // was visible beneath them.
        EXPECT_TRUE(at(0)->isVisible());
    }
}

TEST_F(KXShellControllerNavigationHomeTest, TheHomeTargetLeavesTheHomeScreenAloneWhereverItIsAsked) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    ASSERT_TRUE(press("BTN_Settings"));
    ASSERT_TRUE(press("BTN_Disclaimer"));
    // Both flags are first set to the opposite of what the home target must leave, so the checks
    // pass only if the router writes them.
    settings->setBoolForKey("home_screen", false);
    settings->setBoolForKey("challenge_mode", true);
    UIOverlay* source = stack()->getTopOverlay();
    shell->UIButtonPressedCallback(source, SCREEN_MAIN_MENU, NavigationData());
    // Three screens were stacked; the settings between the source and the home screen must go as
    // well.
    ASSERT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    EXPECT_TRUE(at(0)->getShowing());
    EXPECT_TRUE(settings->getBoolForKey("home_screen", false));
    // The default given is the wrong answer, true, so a missing key cannot pass as a cleared one.
    // The partnership flag is read the same way.
    EXPECT_FALSE(settings->getBoolForKey("challenge_mode", true));
    EXPECT_FALSE(settings->getBoolForKey("partnership_mode", true));
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_HOME_SCREEN);
}

}  // namespace
