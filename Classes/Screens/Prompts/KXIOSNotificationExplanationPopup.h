#pragma once
// The twin of the permission explanation for notifications: its one button
// hands it to the shell, which logs that it was shown, makes the permission
// request, closes it and offers the next prompt. No prompt opens it.
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"

class KXIOSNotificationExplanationPopup : public KXBaseLayer {
public:
    static constexpr const char* kNextName = LayoutElements::notification_explanation_popup::BTN_Blank;
    static constexpr const char* kTitleLabelName =
        LayoutElements::notification_explanation_popup::notification_explanation_title_label;
    static constexpr const char* kMessageLabelName =
        LayoutElements::notification_explanation_popup::notification_explanation_message_label;

    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXIOSNotificationExplanationPopup() override;

    void nextButtonPressCallback(eng::Ref* sender);

protected:
    ScreenButtons screenButtons() override {
        return {{kNextName, handler(&KXIOSNotificationExplanationPopup::nextButtonPressCallback)}};
    }
    void screenBuilt() override;

private:
    friend struct eng::Construction;
    KXIOSNotificationExplanationPopup();
};
