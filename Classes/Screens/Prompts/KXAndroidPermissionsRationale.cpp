#include "Classes/Screens/Prompts/KXAndroidPermissionsRationale.h"

#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/String.h"

KXAndroidPermissionsRationale* KXAndroidPermissionsRationale::create(const NavigationCallback& navigation,
                                                                     const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXAndroidPermissionsRationale>(
        [&](KXAndroidPermissionsRationale* popup) { return popup->init(navigation, hud); });
}

KXAndroidPermissionsRationale::KXAndroidPermissionsRationale() {
    eng::log("KXAndroidPermissionsRationale: Constructor finished");
}

KXAndroidPermissionsRationale::~KXAndroidPermissionsRationale() {
    eng::log("KXAndroidPermissionsRationale: Destructor finished");
}

bool KXAndroidPermissionsRationale::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    if (!KXBaseLayer::init(std::move(navigation), std::move(hud))) return false;
    screenName = SCREEN_ANDROID_PERMISSIONS_RATIONALE;
    populateBaseScreen(eng::String::create(screenTypeToString(screenName)));
    startTransitionWithOrientation(false);
    for (const char* name : {kTitleLabelName, kMessageLabelName})
        if (auto* label = dynamic_cast<eng::Label*>(getElement(name)))
            label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    return true;
}

void KXAndroidPermissionsRationale::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    if (element->textForKey("name") == kNextName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { nextButtonPressCallback(sender); });
}

void KXAndroidPermissionsRationale::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The back key answers as the button does, at once.
    if (keyCode == eng::KeyCode::BACK) nextButtonPressCallback(nullptr);
}

void KXAndroidPermissionsRationale::nextButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

UIOverlay* KXAndroidPermissionsRationale::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXAndroidPermissionsRationale::create")) return nullptr;
    return create(context.navigation, context.hudVisibility);
}
