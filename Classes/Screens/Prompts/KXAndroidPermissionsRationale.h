#pragma once
// The explanation shown before the publisher's permission request when the
// system wants one. Its one button, and the back key at once in any state,
// hand it to the shell, which makes the request, closes it and offers the
// next prompt.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"

class KXAndroidPermissionsRationale : public KXBaseLayer {
public:
    static constexpr const char* kNextName = LayoutElements::android_permissions_rationale_popup::BTN_Blank;
    static constexpr const char* kTitleLabelName =
        LayoutElements::android_permissions_rationale_popup::permissions_rationale_title;
    static constexpr const char* kMessageLabelName =
        LayoutElements::android_permissions_rationale_popup::rationale_next_message_label;

    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXAndroidPermissionsRationale() override;

    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void nextButtonPressCallback(eng::Ref* sender);

protected:
    ScreenButtons screenButtons() override {
        return {{kNextName, handler(&KXAndroidPermissionsRationale::nextButtonPressCallback)}};
    }
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXAndroidPermissionsRationale();
};
