/*
 * Asks for a rating and sends the answer to the base class's screen change. Rating passes no
 * sender and skipping passes the skip button, so the sender is what separates the two answers. The
 * back key is described by backKey and handled by the base class.
 */
#include "Classes/Screens/Prompts/KXRatingsPromptPopup.h"

#include "engine/Label.h"
#include "engine/Log.h"

KXRatingsPromptPopup::KXRatingsPromptPopup() { eng::log("KXRatingsPromptPopup: Constructor finished"); }

KXRatingsPromptPopup::~KXRatingsPromptPopup() { eng::log("KXRatingsPromptPopup: Destructor finished"); }

void KXRatingsPromptPopup::screenStarted() {
    if (auto* message = dynamic_cast<eng::Label*>(getElement(kMessageLabelName)))
        message->setHorizontalAlignment(eng::TextHAlignment::CENTER);
}

KXBaseLayer::ScreenButtons KXRatingsPromptPopup::screenButtons() {
    // The text panel shares the rate callback, so a tap on the text counts as a yes.
    return {{kRateName, handler(&KXRatingsPromptPopup::rateButtonPressCallback)},
            {kPanelName, handler(&KXRatingsPromptPopup::rateButtonPressCallback)},
            {kSkipName, handler(&KXRatingsPromptPopup::skipButtonPressCallback)}};
}

// Adds only log lines, written for every key and not just back; the base class does the work and
// must still be called for the back key to skip.
void KXRatingsPromptPopup::onKeyReleased(eng::KeyCode keyCode, eng::Event* event) {
    eng::log("KXRatingsPromptPopup - onKeyReleased event received");
    eng::log("KXRatingsPromptPopup - onKeyReleased event received - background state= %d", backgroundState ? 1 : 0);
    KXBaseLayer::onKeyReleased(keyCode, event);
}

KXBaseLayer::BackKey KXRatingsPromptPopup::backKey() {
    // Names the skip button and its callback, so the back key takes the same path as a press on
    // skip.
    return {kSkipName, true, handler(&KXRatingsPromptPopup::skipButtonPressCallback),
            "onKeyRelease event received - inside if"};
}

void KXRatingsPromptPopup::rateButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

void KXRatingsPromptPopup::skipButtonPressCallback(eng::Ref* sender) { changeScreenButtonCallback(sender); }

UIOverlay* KXRatingsPromptPopup::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXRatingsPromptPopup::create")) return nullptr;
    return makeScreen<KXRatingsPromptPopup>(SCREEN_RATINGS_PROMPT, context);
}
