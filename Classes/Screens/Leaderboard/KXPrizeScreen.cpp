#include "Classes/Screens/Leaderboard/KXPrizeScreen.h"

#include "engine/String.h"

KXPrizeScreen* KXPrizeScreen::create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXPrizeScreen>([&](KXPrizeScreen* screen) { return screen->init(navigation, hud); });
}

UIOverlay* KXPrizeScreen::createFromContext(const ScreenContext& context) {
    return create(context.navigation, context.hudVisibility);
}

bool KXPrizeScreen::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    if (!KXBaseLayer::init(std::move(navigation), std::move(hud))) return false;
    screenName = SCREEN_PRIZE;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    return true;
}
