#pragma once
// A small popup with one centred text and up to three buttons (close, yes,
// no). The owner decides which buttons exist by the callbacks it passes: a
// button whose callback is empty is not built. The owner adds the popup as
// its own child at z order 0x7ffffffe and removes it in its callbacks.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"

class KXNotificationPopup : public KXBaseLayer {
public:
    using ButtonCallback = std::function<void(eng::Ref*)>;
    static constexpr const char* kLabelName = LayoutElements::notification_popup::notification_popup_label;
    static constexpr const char* kCloseButtonName = LayoutElements::notification_popup::BTN_Close;
    static constexpr const char* kYesButtonName = LayoutElements::notification_popup::BTN_Yes;
    static constexpr const char* kNoButtonName = LayoutElements::notification_popup::BTN_No;

    static KXNotificationPopup* create(std::string text, ButtonCallback close, ButtonCallback yes, ButtonCallback no);
    // The index's factory: a popup whose close button asks the shell to close it.
    static UIOverlay* createFromContext(const ScreenContext& context);
    ~KXNotificationPopup() override = default;

    // Puts the text into the label, centred.
    void loadScreenAssets();

protected:
    ScreenButtons screenButtons() override;
    void screenStarted() override;

private:
    friend struct eng::Construction;
    KXNotificationPopup() = default;

    std::string notificationText;
    ButtonCallback yesCallback;
    ButtonCallback noCallback;
    ButtonCallback closeCallback;
};
