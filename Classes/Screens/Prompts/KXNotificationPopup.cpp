#include "Classes/Screens/Prompts/KXNotificationPopup.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Menu.h"

KXNotificationPopup* KXNotificationPopup::create(std::string text, ButtonCallback close, ButtonCallback yes,
                                                 ButtonCallback no) {
    return eng::create<KXNotificationPopup>(
        [&](KXNotificationPopup* popup) { return popup->init(std::move(text), close, yes, no); });
}

UIOverlay* KXNotificationPopup::createFromContext(const ScreenContext& context) {
    NavigationCallback navigation = context.navigation;
    return create("",
                  [navigation](eng::Ref* sender) {
                      auto* node = dynamic_cast<eng::Node*>(sender);
                      while (node && !dynamic_cast<KXNotificationPopup*>(node)) node = node->getParent();
                      if (navigation && node)
                          navigation(static_cast<UIOverlay*>(static_cast<KXNotificationPopup*>(node)), SCREEN_CLOSE,
                                     NavigationData());
                  },
                  {}, {});
}

bool KXNotificationPopup::init(std::string text, ButtonCallback close, ButtonCallback yes, ButtonCallback no) {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    notificationText = std::move(text);
    closeCallback = std::move(close);
    yesCallback = std::move(yes);
    noCallback = std::move(no);
    screenName = SCREEN_NOTIFICATION_POPUP;
    populateBaseScreen(eng::String::create(screenTypeToString(screenName)));
    startTransitionWithOrientation(false);
    blockTouchesToLowerLayers(true);
    loadScreenAssets();
    return true;
}

void KXNotificationPopup::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    const std::string name = element->textForKey("name");
    const ButtonCallback* callback = nullptr;
    if (name == kCloseButtonName) callback = &closeCallback;
    if (name == kYesButtonName) callback = &yesCallback;
    if (name == kNoButtonName) callback = &noCallback;
    if (!callback || !*callback) return;
    if (dynamic_cast<eng::Menu*>(parent)) parent = parent->getChildByName(KXLayoutManager::kMenuItemName);
    if (!parent) return;
    if (eng::Menu* button = KXLayoutManager::getInstance()->createMenuButton(element, *callback)) {
        parent->addChild(button, 1);
        elements->setObject(button, name);
    }
}

void KXNotificationPopup::loadScreenAssets() {
    // Without the label in the layout the popup shows no text.
    auto* label = dynamic_cast<eng::Label*>(getElement(kLabelName));
    if (!label) return;
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    label->setString(notificationText);
}
