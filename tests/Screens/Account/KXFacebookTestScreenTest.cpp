// The Facebook test overlay: its LOGIN button only logs, its back button
// closes it, and the shell's router opens it hiding the screens below.
#include <gtest/gtest.h>

#include "Classes/Screens/Account/KXFacebookTestScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Screens/ScreenFixture.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "shell/ShellTest.h"

namespace {

// Exercises the Facebook test overlay at two levels. The first fixture opens the screen alone and
// collects the navigations it asks for, so closing shows up as a recorded SCREEN_CLOSE. The second
// runs the real shell with its overlay stack, so the same back button really removes the overlay
// and brings back the screen below.
class KXFacebookTestScreenTest : public kxtest::ScreenFixture {};

TEST_F(KXFacebookTestScreenTest, LoginOnlyLogsAndBackClosesTheOverlay) {
    auto* screen = dynamic_cast<KXFacebookTestScreen*>(openScreen(SCREEN_FACEBOOK_TEST));
    ASSERT_NE(screen, nullptr);
    // The button sits two levels down: the safe area layer holds menus and a menu holds the tagged
    // item. A child that is no menu is passed over, and null is left if no menu has the tag.
    eng::MenuItem* login = nullptr;
    for (eng::Node* child : screen->getSafeAreaLayer()->getChildren())
        if (auto* menu = dynamic_cast<eng::Menu*>(child))
            if (auto* item = dynamic_cast<eng::MenuItem*>(menu->getChildByTag(KXFacebookTestScreen::kLoginTag)))
                login = item;
    ASSERT_NE(login, nullptr);
    login->activate();
    EXPECT_TRUE(logs->hasLine("LOGIN"));
    EXPECT_TRUE(navigations.empty());
    // A sender of another tag does nothing.
    screen->buttonPressedCallback(screen);
    // Still the one line from activate(): the call with the screen itself as sender added none.
    EXPECT_EQ(logs->count("LOGIN"), 1);

    ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].target, SCREEN_CLOSE);
}

// Works with the shell's own overlay stack, where hiding and closing have effects that can be read
// back.
class KXFacebookTestScreenRouteTest : public kxtest::ShellTest {};

TEST_F(KXFacebookTestScreenRouteTest, ThePressOfTarget24PushesTheOverlayHidingTheOthers) {
    UIOverlaysManager* stack = shell->getUIOverlaysManager();
    kxtest::LayoutScreen* below = kxtest::LayoutScreen::create("settings", shell->makeScreenContext());
    ASSERT_NE(below, nullptr);
    // Something has to be on the stack first, or the new overlay would have nothing to hide.
    stack->overlayNeedsDisplay(below, false, true);
    shell->UIButtonPressedCallback(below, SCREEN_FACEBOOK_TEST, NavigationData());
    auto* screen = dynamic_cast<KXFacebookTestScreen*>(stack->getTopOverlay());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getScreenName(), SCREEN_FACEBOOK_TEST);
    // Hidden is not removed: the screen keeps its place on the stack, which lets it show again
    // after the close.
    EXPECT_TRUE(stack->isOverlayAlreadyPresent(below));
    EXPECT_FALSE(below->getShowing()) << "the screens below are hidden";
    // Its back button closes it and the screen below shows again.
    ASSERT_TRUE(kxtest::pressLayoutButton(screen, KXBaseLayer::kBackButtonName));
    EXPECT_FALSE(stack->isOverlayAlreadyPresent(screen));
    EXPECT_TRUE(below->getShowing());
}

}  // namespace
