/*
 * Builds a popup around callbacks supplied by its owner. create stores the text and callbacks and
 * then initialises the screen; screenButtons turns the callbacks that are set into buttons, and
 * screenStarted blocks touches below and fills in the text.
 */
#include "Classes/Screens/Prompts/KXNotificationPopup.h"

#include "engine/Label.h"

KXNotificationPopup* KXNotificationPopup::create(std::string text, ButtonCallback close, ButtonCallback yes,
                                                 ButtonCallback no) {
    // The owner's popup: it neither navigates nor asks for the currency display.
    return eng::create<KXNotificationPopup>([&](KXNotificationPopup* popup) {
        // Text and callbacks must be stored before initScreen, because screenButtons decides from
        // these fields which buttons exist.
        popup->notificationText = std::move(text);
        popup->closeCallback = std::move(close);
        popup->yesCallback = std::move(yes);
        popup->noCallback = std::move(no);
        return popup->initScreen(SCREEN_NOTIFICATION_POPUP, ScreenContext());
    });
}

UIOverlay* KXNotificationPopup::createFromContext(const ScreenContext& context) {
    NavigationCallback navigation = context.navigation;
    // Only a close callback is given, so this version has neither a yes nor a no button.
    return create("",
                  [navigation](eng::Ref* sender) {
                      // The sender is the pressed control, somewhere inside the popup, so the walk
                      // goes up the parents until it meets the popup itself. If there is none,
                      // node ends as null and nothing is closed.
                      auto* node = dynamic_cast<eng::Node*>(sender);
                      while (node && !dynamic_cast<KXNotificationPopup*>(node)) node = node->getParent();
                      if (navigation && node)
                          navigation(static_cast<UIOverlay*>(static_cast<KXNotificationPopup*>(node)), SCREEN_CLOSE,
                                     NavigationData());
                  },
                  {}, {});
}

KXBaseLayer::ScreenButtons KXNotificationPopup::screenButtons() {
    // A button whose callback is empty is not built.
    ScreenButtons buttons;
    const std::pair<const char*, const ButtonCallback*> rows[] = {
        {kCloseButtonName, &closeCallback}, {kYesButtonName, &yesCallback}, {kNoButtonName, &noCallback}};
    // The callbacks are copied into the list, so the fields stay filled. With close and yes set
    // and no empty, the list holds two entries, close first.
    for (const auto& [name, callback] : rows)
        if (*callback) buttons.push_back({name, *callback});
    return buttons;
}

void KXNotificationPopup::screenStarted() {
    blockTouchesToLowerLayers(true);
    loadScreenAssets();
}

void KXNotificationPopup::loadScreenAssets() {
    // Without the label in the layout the popup shows no text.
    auto* label = dynamic_cast<eng::Label*>(getElement(kLabelName));
    if (!label) return;
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    label->setString(notificationText);
}
