#pragma once
// The app-wide message box: a title, a message and one Ok button over a
// dimmed screen, built from the layout entry "custom_alertview". It is not
// stacked as an overlay: whoever raises it adds it to the running scene at
// z order 0x7fffffff, above everything else.
#include <string>

#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/PromptsLayoutElements.h"
#include "Classes/Screens/Widgets/PopupDimming.h"

namespace eng {
class EventListenerTouch;
class Layer;
}  // namespace eng

class KXAlertScreen : public KXBaseLayer {
public:
    static constexpr const char* kLayoutName = "custom_alertview";
    static constexpr const char* kPanelName = LayoutElements::custom_alertview::PANEL_Quit;
    static constexpr const char* kTitleName = LayoutElements::custom_alertview::alert_title;
    static constexpr const char* kMessageName = LayoutElements::custom_alertview::alert_message;
    static constexpr const char* kOkButtonName = LayoutElements::custom_alertview::BTN_Blank_Small;
    static constexpr int kZOrder = 0x7fffffff;

    static KXAlertScreen* create(std::string message, std::string title);
    ~KXAlertScreen() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    // The back key closes the alert 0.25 s later unless it is busy.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void addElement(eng::Dictionary* element, eng::Node* parent) override;
    void startTransitionWithOrientation(bool isOrientationChange) override;

    using KXBaseLayer::init;
    bool init(std::string message, std::string title);
    void populateScreen();
    void addChildFromDict(eng::Dictionary* element);
    void setTextOnButton();
    void rotateScene() { startTransitionWithOrientation(true); }
    void transitionOutAllChildren();
    // Clears the background flag of the stack's top overlay and removes the alert.
    void okButtonCallback(eng::Ref* sender);

    const std::string& getMessage() const { return message; }
    const std::string& getTitle() const { return title; }
    eng::Dictionary* getAlertElements() const { return alertElements; }

private:
    friend struct eng::Construction;
    KXAlertScreen();

    eng::Dictionary* alertElements = nullptr;
    eng::Dictionary* layoutEntry = nullptr;  // the screens manager's, only while building
    std::string message;
    std::string title;
    eng::EventListenerTouch* alertTouchListener = nullptr;
};
