/*
 * Builds the permission explanation from a context that must carry no arguments and centres its
 * title and message. The button and the back key both end in nextButtonPressCallback, the one way
 * out shown here.
 */
#include "Classes/Screens/Prompts/KXAndroidPermissionsRationale.h"

#include "engine/Label.h"
#include "engine/Log.h"

KXAndroidPermissionsRationale::KXAndroidPermissionsRationale() {
    eng::log("KXAndroidPermissionsRationale: Constructor finished");
}

KXAndroidPermissionsRationale::~KXAndroidPermissionsRationale() {
    eng::log("KXAndroidPermissionsRationale: Destructor finished");
}

void KXAndroidPermissionsRationale::screenStarted() {
    for (const char* name : {kTitleLabelName, kMessageLabelName})
        if (auto* label = dynamic_cast<eng::Label*>(getElement(name)))
            label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
}

// The base version is not called, so whatever it does with a key is bypassed; keys other than back
// are dropped.
void KXAndroidPermissionsRationale::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The back key answers as the button does, at once.
    if (keyCode == eng::KeyCode::BACK) nextButtonPressCallback(nullptr);
}

// The null sender means the base class gets no button to read a target from.
void KXAndroidPermissionsRationale::nextButtonPressCallback(eng::Ref*) { changeScreenButtonCallback(nullptr); }

UIOverlay* KXAndroidPermissionsRationale::createFromContext(const ScreenContext& context) {
    if (!screenArguments<std::monostate>(context, "KXAndroidPermissionsRationale::create")) return nullptr;
    return makeScreen<KXAndroidPermissionsRationale>(SCREEN_ANDROID_PERMISSIONS_RATIONALE, context);
}
