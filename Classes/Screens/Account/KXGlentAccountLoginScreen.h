#pragma once
// The scene on which the player signs in with an own account of the account
// service: a user-name and a password field, the sign-in button, and the
// ways to account creation and password reset. A field counts once the
// player confirms it with the return key: the user name goes to the
// settings, the password to the protected credential store.
#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountEditScreen.h"

namespace eng {
class Scene;
}

class KXGlentAccountLoginScreen : public KXAccountEditScreen {
public:
    static constexpr const char* kLayoutName = "glent_login";
    static constexpr const char* kNodeName = "glent_login_screen";
    static constexpr const char* kPanelName = LayoutElements::glent_login::PANEL_Pause;
    static constexpr const char* kSignInButton = LayoutElements::glent_login::BTN_Blank;
    static constexpr const char* kCreateAccountButton = LayoutElements::glent_login::BTN_Blank2;
    static constexpr const char* kForgotPasswordButton = LayoutElements::glent_login::BTN_Blank3;
    // Node names of the two fields, by which a player's script finds them.
    static constexpr const char* kUserNameField = "EDIT_UserName";
    static constexpr const char* kPasswordField = "EDIT_Password";

    enum Destination : unsigned {
        TO_PASSWORD_RESET = 0,
        TO_LOGIN_METHOD = 1,
        TO_ACCOUNT_CREATION = 2,
        TO_ACCOUNT_PAGE = 3
    };

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createGlentAccountLoginScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXGlentAccountLoginScreen* create(const SceneContext& context);
    ~KXGlentAccountLoginScreen() override;

    bool initializeGlentAccountLoginScreen(const SceneContext& context);
    void createUserNameAndPasswordTextFields();
    eng::EditBox* createEditBox(bool password);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd(unsigned destination);

    void signInButtonCallback(eng::Ref* sender);
    void createAccountButtonCallback(eng::Ref* sender);
    void forgotPasswordButtonCallback(eng::Ref* sender);
    void editBoxReturn(eng::EditBox* editBox) override;

    void userDataUpdatedOnLoginEventListener(eng::EventCustom* event);
    void anonymousUserDataSyncedBeforeLoginEventListener(eng::EventCustom* event);

    eng::EditBox* getUserNameBox() const { return userNameBox; }
    eng::EditBox* getPasswordBox() const { return passwordBox; }

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    // The buttons' captions and the two fields, before the entry transitions.
    void screenBuilt() override;
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    friend struct eng::Construction;
    KXGlentAccountLoginScreen() = default;

    void switchTo(Destination destination);

    eng::EditBox* userNameBox = nullptr;
    eng::EditBox* passwordBox = nullptr;
    eng::EventListenerCustom* authListener = nullptr;  // retained
    eng::EventListenerCustom* syncListener = nullptr;  // retained
};
