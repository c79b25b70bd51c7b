#pragma once
// The scene on which the player creates an own account of the account
// service from an e-mail address and a password; the e-mail becomes the
// stored user name, so the sign-in scene can use it afterwards.
#include "Classes/Screens/Account/AccountLayoutElements.h"
#include "Classes/Screens/Account/KXAccountEditScreen.h"

namespace eng {
class Scene;
}

class KXCreateGlentAccountScreen : public KXAccountEditScreen {
public:
    static constexpr const char* kLayoutName = "create_account";
    static constexpr const char* kNodeName = "create_account_screen";
    static constexpr const char* kPanelName = LayoutElements::create_account::PANEL_Pause;
    static constexpr const char* kCreateButton = LayoutElements::create_account::BTN_Blank_Small;
    static constexpr const char* kEmailField = "EDIT_Email";
    static constexpr const char* kPasswordField = "EDIT_Password";

    enum Destination : unsigned { TO_SIGN_IN = 0, TO_ACCOUNT_PAGE = 1 };

    // The scene holding a new screen; its destinations go to the context's switch.
    static eng::Scene* createGlentAccountCreationScene(const SceneContext& context = SceneContext());
    // The scene table's factory.
    static eng::Scene* createFromContext(const SceneContext& context);
    static KXCreateGlentAccountScreen* create(const SceneContext& context);
    ~KXCreateGlentAccountScreen() override;

    bool initializeCreateGlentAccountScreen(const SceneContext& context);
    void createEmailNameAndPasswordTextFields();
    eng::EditBox* createEditBox(bool password);
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;
    void startTransitionWithOrientation(bool isOrientationChange) override;
    void backButtonPressed(eng::Ref* sender) override;
    void replaceSceneOnAnimationEnd(unsigned destination);

    void createAccountButtonCallback(eng::Ref* sender);
    void editBoxReturn(eng::EditBox* editBox) override;
    void glentAccountCreatedEventListener(eng::EventCustom* event);

protected:
    bool prepareScreen(const ScreenContext& context) override;
    ScreenButtons screenButtons() override;
    // The button's caption and the two fields, before the entry transitions.
    void screenBuilt() override;
    void screenStarted() override;

private:
    SceneSwitchCallback sceneSwitch;  // where the destinations go
    friend struct eng::Construction;
    KXCreateGlentAccountScreen() = default;

    eng::EventListenerCustom* createdListener = nullptr;  // retained
};
