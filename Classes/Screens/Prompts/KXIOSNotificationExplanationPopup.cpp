#include "Classes/Screens/Prompts/KXIOSNotificationExplanationPopup.h"

#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/String.h"

KXIOSNotificationExplanationPopup* KXIOSNotificationExplanationPopup::create(const NavigationCallback& navigation,
                                                                             const HandleHUDVisibilityFunc& hud) {
    return eng::create<KXIOSNotificationExplanationPopup>(
        [&](KXIOSNotificationExplanationPopup* popup) { return popup->init(navigation, hud); });
}

KXIOSNotificationExplanationPopup::KXIOSNotificationExplanationPopup() {
    eng::log("KXIOSNotificationExplanationPopup: Constructor finished");
}

KXIOSNotificationExplanationPopup::~KXIOSNotificationExplanationPopup() {
    eng::log("KXIOSNotificationExplanationPopup: Destructor finished");
}

bool KXIOSNotificationExplanationPopup::init(NavigationCallback navigation, HandleHUDVisibilityFunc hud) {
    if (!KXBaseLayer::init(std::move(navigation), std::move(hud))) return false;
    screenName = SCREEN_NOTIFICATION_EXPLANATION;
    populateBaseScreen(eng::String::create(screenTypeToString(screenName)));
    for (const char* name : {kTitleLabelName, kMessageLabelName})
        if (auto* label = dynamic_cast<eng::Label*>(getElement(name)))
            label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    startTransitionWithOrientation(false);
    return true;
}

void KXIOSNotificationExplanationPopup::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    if (element->textForKey("name") == kNextName)
        addLayoutButton(element, parent, [this](eng::Ref* sender) { nextButtonPressCallback(sender); });
}

void KXIOSNotificationExplanationPopup::nextButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

UIOverlay* KXIOSNotificationExplanationPopup::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXIOSNotificationExplanationPopup::create")) return nullptr;
    return create(context.navigation, context.hudVisibility);
}
