#include "Classes/Screens/Home/KXCreditsScreen.h"

const KXScrollingTextScreen::Page KXCreditsScreen::kPage = {
    SCREEN_CREDITS, kLayoutName, "CREDITS", eng::TextHAlignment::CENTER,
    "FATAL ERROR: Failed to read the Credits text from copyData.json"};

KXCreditsScreen* KXCreditsScreen::create(const NavigationCallback& navigation, const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXCreditsScreen>([&](KXCreditsScreen* screen) { return screen->init(navigation, hud); });
}

KXCreditsScreen::~KXCreditsScreen() = default;

bool KXCreditsScreen::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    return initPage(kPage, std::move(navigation), std::move(hud));
}

UIOverlay* KXCreditsScreen::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXCreditsScreen::create")) return nullptr;
    return create(context.navigation, context.hudVisibility);
}
