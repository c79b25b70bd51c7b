#include "Classes/Screens/Home/KXDisclaimerScreen.h"

const KXScrollingTextScreen::Page KXDisclaimerScreen::kPage = {
    SCREEN_DISCLAIMER, kLayoutName, "DISCLAIMER", eng::TextHAlignment::LEFT,
    "FATAL ERROR: Failed to read the disclaimer text from copyData.json"};

KXDisclaimerScreen* KXDisclaimerScreen::create(const NavigationCallback& navigation,
                                               const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXDisclaimerScreen>([&](KXDisclaimerScreen* screen) { return screen->init(navigation, hud); });
}

KXDisclaimerScreen::~KXDisclaimerScreen() = default;

bool KXDisclaimerScreen::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    return initPage(kPage, std::move(navigation), std::move(hud));
}

UIOverlay* KXDisclaimerScreen::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXDisclaimerScreen::create")) return nullptr;
    return create(context.navigation, context.hudVisibility);
}
