#pragma once
// The scene on which the player asks the account service for a password
// reset mail for the stored user name; the shell shows the answer as an
// alert and the scene stays, so the request can be sent again.
#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountEditScreen.h"

namespace eng {
class Scene;
}

class KXForgotPasswordScreen : public KXAccountEditScreen {
public:
    static constexpr const char* kLayoutName = "forgot_password";
    static constexpr const char* kPanelName = LayoutElements::forgot_password::PANEL_Pause;
    static constexpr const char* kResetButton = LayoutElements::forgot_password::BTN_Blank_Small;
    static constexpr const char* kUserNameField = "EDIT_UserName";

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createForgotPasswordScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXForgotPasswordScreen* create(const SceneContext& context);

    bool initializeForgotPasswordScreen(const SceneContext& context);
    void createUsernameTextField();
    eng::EditBox* createEditBox();
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd();

    void resetPasswordButtonCallback(eng::Ref* sender);
    void editBoxReturn(eng::EditBox* editBox) override;

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    // The button's caption and the user name field, before the entry transitions.
    void screenBuilt() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    friend struct eng::Construction;
    KXForgotPasswordScreen() = default;
};
