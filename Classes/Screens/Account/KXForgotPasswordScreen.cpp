#include "Classes/Screens/Account/KXForgotPasswordScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountButtonCaption.h"
#include "Classes/Screens/Account/KXAccountCredentials.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "engine/DataTree.h"
#include "engine/EditBox.h"
#include "engine/Log.h"
#include "engine/Menu.h"

eng::Scene* KXForgotPasswordScreen::createForgotPasswordScene(const SceneContext& context) {
    KXForgotPasswordScreen* screen = create(context);
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, nullptr);
}

eng::Scene* KXForgotPasswordScreen::createFromContext(const SceneContext& context) {
    return createForgotPasswordScene(context);
}

KXForgotPasswordScreen* KXForgotPasswordScreen::create(const SceneContext& context) {
    return eng::create<KXForgotPasswordScreen>(&KXForgotPasswordScreen::initializeForgotPasswordScreen, context);
}

bool KXForgotPasswordScreen::initializeForgotPasswordScreen(const SceneContext& context) {
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    return initLayout(kLayoutName, ScreenContext());
}

bool KXForgotPasswordScreen::prepareScreen(const ScreenContext&) {
    KXAccountScene::addBackground(this);
    return true;
}

KXBaseLayer::ScreenButtons KXForgotPasswordScreen::screenButtons() {
    return {{kResetButton, handler(&KXForgotPasswordScreen::resetPasswordButtonCallback)}};
}

void KXForgotPasswordScreen::screenBuilt() {
    KXAccountButtonCaption::add(dynamic_cast<eng::Menu*>(getElement(kResetButton)), "RESET\nPASSWORD",
                                FONT_SIZE_TITLE_2);
    createUsernameTextField();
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

void KXForgotPasswordScreen::backButtonPressed(eng::Ref*) {
    KXAccountScene::switchAfterFade(this, [this] { replaceSceneOnAnimationEnd(); });
}

void KXForgotPasswordScreen::replaceSceneOnAnimationEnd() {
    // The scene's one destination, back to the own-account sign-in.
    KXAccountScene::switchScene(sceneSwitch, SCENE_PASSWORD_RESET, 0);
}

void KXForgotPasswordScreen::resetPasswordButtonCallback(eng::Ref*) {
    if (KXAccountCredentials::userName().empty()) return;
    if (accountServices.account) accountServices.account->resetGlentworksAccountPassword();
}

void KXForgotPasswordScreen::editBoxReturn(eng::EditBox* editBox) {
    if (!editBox) return;
    const std::string text = editBox->getText();
    eng::log("user name: %s", KXAccountCredentials::masked(text).c_str());
    KXAccountCredentials::setUserName(text);
    scheduleFieldRefresh();
}
