#include "Classes/Screens/Attributes/KXAttributesAchievementScreen.h"

#include "engine/String.h"

KXAttributesAchievementScreen* KXAttributesAchievementScreen::create(const NavigationCallback& navigation) {
    return eng::create<KXAttributesAchievementScreen>(
        [&](KXAttributesAchievementScreen* screen) { return screen->init(navigation); });
}

UIOverlay* KXAttributesAchievementScreen::createFromContext(const ScreenContext& context) {
    return create(context.navigation);
}

bool KXAttributesAchievementScreen::init(NavigationCallback navigation) {
    if (!KXBaseLayer::init(std::move(navigation), HandleHUDVisibilityFunc())) return false;
    screenName = SCREEN_ATTRIBUTES_ACHIEVEMENT;
    populateBaseScreen(eng::String::create(kLayoutName));
    startTransitionWithOrientation(false);
    return true;
}
