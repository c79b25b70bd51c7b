/*
 * Builds the splash shown while the match scene sets itself up: a layout screen with a loading
 * animation on its background element.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXPreGameSplashScreen.h"

#include "Classes/Screens/Widgets/LoadingAnimation.h"
#include "engine/Log.h"
#include "engine/String.h"

KXPreGameSplashScreen* KXPreGameSplashScreen::create() { return eng::create<KXPreGameSplashScreen>(); }

KXPreGameSplashScreen::~KXPreGameSplashScreen() { eng::log("DESTRUCTOR FINISH: KXPreGameSplashScreen"); }

bool KXPreGameSplashScreen::init() {
    // Both callbacks are passed empty: the splash has no navigation and no HUD handling of its
    // own.
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    screenName = SCREEN_PRE_GAME_SPLASH;
    populateBaseScreen(eng::String::create(kLayoutName));
    // An entry without the background shows its other elements only.
    if (eng::Node* background = getElement(kBackgroundName)) addGlentworksLoadingAnimation(background);
    startTransitionWithOrientation(false);
    return true;
}

// The context goes unused because the splash needs no arguments.
UIOverlay* KXPreGameSplashScreen::createFromContext(const ScreenContext&) { return create(); }
