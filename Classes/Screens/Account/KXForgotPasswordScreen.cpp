#include "Classes/Screens/Account/KXForgotPasswordScreen.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/Account/KXAccountButtonCaption.h"
#include "Classes/Screens/Account/KXAccountCredentials.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "engine/DataTree.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Menu.h"

eng::Scene* KXForgotPasswordScreen::createForgotPasswordScene(const SceneContext& context) {
    KXForgotPasswordScreen* screen = create();
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, nullptr);
}

eng::Scene* KXForgotPasswordScreen::createFromContext(const SceneContext& context) {
    return createForgotPasswordScene(context);
}

KXForgotPasswordScreen* KXForgotPasswordScreen::create() {
    return eng::create<KXForgotPasswordScreen>(&KXForgotPasswordScreen::initializeForgotPasswordScreen);
}

bool KXForgotPasswordScreen::initializeForgotPasswordScreen() {
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    KXAccountScene::addBackground(this);
    populateScreen();
    return true;
}

void KXForgotPasswordScreen::populateScreen() {
    populateBaseScreen(eng::String::create(kLayoutName));
    createUsernameTextField();
    startTransitionWithOrientation(false);
}

void KXForgotPasswordScreen::startTransitionWithOrientation(bool isOrientationChange) {
    KXBaseLayer::startTransitionWithOrientation(isOrientationChange);
}

eng::EditBox* KXForgotPasswordScreen::createEditBox() {
    return createField(false, kUserNamePlaceholder,
                       "FATAL ERROR: KXForgotPasswordScreen::createEditBox failed to create the edit box.");
}

void KXForgotPasswordScreen::createUsernameTextField() {
    eng::EditBox* box = createEditBox();
    if (box) box->setName(kUserNameField);
    placeField(box, getElement(kPanelName), 0.5f, 0.5f, 0.5f, 0.5f);
}

void KXForgotPasswordScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}

void KXForgotPasswordScreen::addElement(eng::Dictionary* element, eng::Node* parent) {
    KXBaseLayer::addElement(element, parent);
    if (!element || !parent || element->textForKey("type") != "button") return;
    if (element->textForKey("name") != kResetButton) return;
    eng::Menu* button =
        addLayoutButton(element, parent, [this](eng::Ref* sender) { resetPasswordButtonCallback(sender); });
    KXAccountButtonCaption::add(button, "RESET\nPASSWORD", FONT_SIZE_TITLE_2);
}

void KXForgotPasswordScreen::backButtonPressed(eng::Ref*) {
    KXAccountScene::switchAfterFade(this, [this] { replaceSceneOnAnimationEnd(); });
}

void KXForgotPasswordScreen::replaceSceneOnAnimationEnd() {
    // The scene's one destination, back to the own-account sign-in.
    KXAccountScene::switchScene(sceneSwitch, SCENE_PASSWORD_RESET, 0);
}

void KXForgotPasswordScreen::resetPasswordButtonCallback(eng::Ref*) {
    if (KXAccountCredentials::userName().empty()) return;
    KXShellController::getInstance()->resetGlentworksAccountPassword();
}

void KXForgotPasswordScreen::editBoxReturn(eng::EditBox* editBox) {
    if (!editBox) return;
    const std::string text = editBox->getText();
    eng::log("user name: %s", KXAccountCredentials::masked(text).c_str());
    KXAccountCredentials::setUserName(text);
    scheduleFieldRefresh();
}
