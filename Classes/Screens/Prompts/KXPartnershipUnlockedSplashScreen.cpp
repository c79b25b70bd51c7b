#include "Classes/Screens/Prompts/KXPartnershipUnlockedSplashScreen.h"

#include "engine/DataTree.h"
#include "engine/String.h"

KXPartnershipUnlockedSplashScreen* KXPartnershipUnlockedSplashScreen::create(const NavigationCallback& navigation,
                                                                             const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXPartnershipUnlockedSplashScreen>(
        [&](KXPartnershipUnlockedSplashScreen* splash) { return splash->init(navigation, hud); });
}

KXPartnershipUnlockedSplashScreen::~KXPartnershipUnlockedSplashScreen() = default;

bool KXPartnershipUnlockedSplashScreen::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    if (!KXBaseLayer::init(std::move(navigation), std::move(hud))) return false;
    screenName = SCREEN_PARTNERSHIP_UNLOCKED;
    populateBaseScreen(eng::String::create(screenTypeToString(screenName)));
    startTransitionWithOrientation(false);
    return true;
}

void KXPartnershipUnlockedSplashScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    if (name == kPlayName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { playButtonPressCallback(sender); });
    else if (name == kSkipName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { skipButtonPressCallback(sender); });
}

void KXPartnershipUnlockedSplashScreen::playButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

void KXPartnershipUnlockedSplashScreen::skipButtonPressCallback(eng::Ref* sender) {
    changeScreenButtonCallback(sender);
}

UIOverlay* KXPartnershipUnlockedSplashScreen::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXPartnershipUnlockedSplashScreen::create")) return nullptr;
    return create(context.navigation, context.hudVisibility);
}
