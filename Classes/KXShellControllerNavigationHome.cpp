// The router's rows of the home screen and the settings, credits and
// disclaimer screens.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "KX-Common/KXCommonController.h"

namespace {

// The shell's own method opens the menu, so the push flags play no part here. The interface state
// is set only after that call.
ScreenName openHome(KXShellController& shell, const NavigationPress&, PushFlags) {
    shell.openMainMenuScreen();
    KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    return SCREEN_NONE;
}

// Only the tap event sets this apart from a plain screen; the opening itself is left to
// openPlainScreen with the same press and flags.
ScreenName openSettings(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    logFirstOrRepeatBare(shell, "First_Tap_Settings", "Tap_Settings");
    return openPlainScreen(shell, press, push);
}

}  // namespace

void addHomeNavigationRoutes(NavigationRoutes& routes) {
    // The only row here that replaces everything.
    routes.push_back({kAnySource, SCREEN_MAIN_MENU, kReplaceAll, &openHome});
    routes.push_back({kAnySource, SCREEN_SETTINGS, kOverCurrent, &openSettings});
    routes.push_back({kAnySource, SCREEN_CREDITS, kHideOthers, &openPlainScreen});
    routes.push_back({kAnySource, SCREEN_DISCLAIMER, kHideOthers, &openPlainScreen});
}
