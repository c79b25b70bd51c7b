/*
 * Builds the notification explanation from a context without arguments, centres its two labels as
 * soon as the layout is built, and passes a press of its button on to the base class's screen
 * change.
 */
#include "Classes/Screens/Prompts/KXIOSNotificationExplanationPopup.h"

#include "engine/Label.h"
#include "engine/Log.h"

KXIOSNotificationExplanationPopup::KXIOSNotificationExplanationPopup() {
    eng::log("KXIOSNotificationExplanationPopup: Constructor finished");
}

KXIOSNotificationExplanationPopup::~KXIOSNotificationExplanationPopup() {
    eng::log("KXIOSNotificationExplanationPopup: Destructor finished");
}

// Each label is looked up and cast on its own, so one that is absent or of another type is skipped
// and the other is still centred.
void KXIOSNotificationExplanationPopup::screenBuilt() {
    for (const char* name : {kTitleLabelName, kMessageLabelName})
        if (auto* label = dynamic_cast<eng::Label*>(getElement(name)))
            label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
}

// No sender is passed on, so the base class sees no button here.
void KXIOSNotificationExplanationPopup::nextButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

UIOverlay* KXIOSNotificationExplanationPopup::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXIOSNotificationExplanationPopup::create")) return nullptr;
    return makeScreen<KXIOSNotificationExplanationPopup>(SCREEN_NOTIFICATION_EXPLANATION, context);
}
