// The router's rows of the home screen, the settings and information screens,
// the developer screens and closing a screen.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/KXCommonController.h"

namespace {

ScreenName openHome(KXShellController& shell, const NavigationPress&, PushFlags) {
    shell.openMainMenuScreen();
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    return SCREEN_NONE;
}

ScreenName openSettings(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    logFirstOrRepeatBare(shell, "First_Tap_Settings", "Tap_Settings");
    return openPlainScreen(shell, press, push);
}

// Closes the source; a store opened from the not-enough-currency popup takes
// that popup with it unless it reports a text other than "true".
ScreenName closeSource(KXShellController& shell, const NavigationPress& press, PushFlags) {
    shell.closeOverlay(press.source);
    if (press.sourceName != SCREEN_DOLLAR_PURCHASE) return SCREEN_NONE;
    UIOverlaysManager* stack = shell.getUIOverlaysManager();
    UIOverlay* top = stack ? stack->getTopOverlay() : nullptr;
    if (!top || top->getScreenName() != SCREEN_NOT_ENOUGH_CURRENCY) return SCREEN_NONE;
    const std::string* text = press.data.text();
    if (press.data.empty() || (text && *text == "true")) shell.closeOverlay(top);
    return SCREEN_NONE;
}

// The ads screen reports its end as its own action; it is closed like any screen.
ScreenName adsScreenDone(KXShellController&, const NavigationPress&, PushFlags) { return SCREEN_CLOSE; }

}  // namespace

void addHomeNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({kAnySource, SCREEN_MAIN_MENU, kReplaceAll, &openHome});
    routes.push_back({kAnySource, SCREEN_SETTINGS, kOverCurrent, &openSettings});
    routes.push_back({kAnySource, SCREEN_CREDITS, kHideOthers, &openPlainScreen});
    routes.push_back({kAnySource, SCREEN_DISCLAIMER, kHideOthers, &openPlainScreen});
    routes.push_back({kAnySource, SCREEN_CLOSE, kOverCurrent, &closeSource});
    routes.push_back({SCREEN_ADS, SCREEN_NONE, kOverCurrent, &adsScreenDone});
    routes.push_back({kAnySource, SCREEN_FACEBOOK_TEST, kHideOthers, &openPlainScreen});
    routes.push_back({kAnySource, SCREEN_BATSMAN_SPINE_TEST, kHideOthers, &openPlainScreen});
}
