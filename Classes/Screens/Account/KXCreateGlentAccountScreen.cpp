#include "Classes/Screens/Account/KXCreateGlentAccountScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountButtonCaption.h"
#include "Classes/Screens/Account/KXAccountCredentials.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/Menu.h"

eng::Scene* KXCreateGlentAccountScreen::createGlentAccountCreationScene(const SceneContext& context) {
    KXCreateGlentAccountScreen* screen = create(context);
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, kNodeName);
}

eng::Scene* KXCreateGlentAccountScreen::createFromContext(const SceneContext& context) {
    return createGlentAccountCreationScene(context);
}

KXCreateGlentAccountScreen* KXCreateGlentAccountScreen::create(const SceneContext& context) {
    return eng::create<KXCreateGlentAccountScreen>(&KXCreateGlentAccountScreen::initializeCreateGlentAccountScreen,
                                                   context);
}

KXCreateGlentAccountScreen::~KXCreateGlentAccountScreen() {
    if (!createdListener) return;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(createdListener);
    eng::safeRelease(createdListener);
}

bool KXCreateGlentAccountScreen::initializeCreateGlentAccountScreen(const SceneContext& context) {
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    return initLayout(kLayoutName, ScreenContext());
}

bool KXCreateGlentAccountScreen::prepareScreen(const ScreenContext&) {
    KXAccountCredentials::migrateLegacyPassword();
    KXAccountScene::addBackground(this);
    return true;
}

KXBaseLayer::ScreenButtons KXCreateGlentAccountScreen::screenButtons() {
    return {{kCreateButton, handler(&KXCreateGlentAccountScreen::createAccountButtonCallback)}};
}

void KXCreateGlentAccountScreen::screenBuilt() {
    KXAccountButtonCaption::add(dynamic_cast<eng::Menu*>(getElement(kCreateButton)), "CREATE\nACCOUNT",
                                FONT_SIZE_TITLE_2);
    createEmailNameAndPasswordTextFields();
}

void KXCreateGlentAccountScreen::screenStarted() {
    createdListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "glentAccountCreated", [this](eng::EventCustom* e) { glentAccountCreatedEventListener(e); });
    eng::safeRetain(createdListener);
}

void KXCreateGlentAccountScreen::startTransitionWithOrientation(bool isOrientationChange) {
    KXBaseLayer::startTransitionWithOrientation(isOrientationChange);
}

eng::EditBox* KXCreateGlentAccountScreen::createEditBox(bool password) {
    return createField(password, password ? kPasswordPlaceholder : kEmailPlaceholder,
                       "FATAL ERROR: KXCreateGlentAccountScreen::createEditBox failed to create the edit box.");
}

void KXCreateGlentAccountScreen::createEmailNameAndPasswordTextFields() {
    eng::EditBox* emailBox = createEditBox(false);
    eng::EditBox* passwordBox = createEditBox(true);
    if (emailBox) emailBox->setName(kEmailField);
    if (passwordBox) passwordBox->setName(kPasswordField);
    eng::Node* panel = getElement(kPanelName);
    placeField(emailBox, panel, 0.1f, 0.55f, 0.0f, 0.5f);
    placeField(passwordBox, panel, 0.1f, 0.25f, 0.0f, 0.5f);
}

void KXCreateGlentAccountScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}

void KXCreateGlentAccountScreen::backButtonPressed(eng::Ref*) {
    KXAccountScene::switchAfterFade(this, [this] { replaceSceneOnAnimationEnd(TO_SIGN_IN); });
}

void KXCreateGlentAccountScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_ACCOUNT_CREATION, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXCreateGlentAccountScreen::replaceSceneOnAnimationEnd");
}

void KXCreateGlentAccountScreen::createAccountButtonCallback(eng::Ref*) {
    if (KXAccountCredentials::userName().empty() || KXAccountCredentials::password().empty()) return;
    if (accountServices.account) accountServices.account->createNewGlentworksAccount();
}

void KXCreateGlentAccountScreen::editBoxReturn(eng::EditBox* editBox) {
    if (!editBox) return;
    const std::string text = editBox->getText();
    if (editBox->getPlaceHolder() == kPasswordPlaceholder) {
        KXAccountCredentials::setPassword(text);
    } else if (editBox->getPlaceHolder() == kEmailPlaceholder) {
        eng::log("user name: %s", KXAccountCredentials::masked(text).c_str());
        KXAccountCredentials::setUserName(text);
    }
    scheduleFieldRefresh();
}

void KXCreateGlentAccountScreen::glentAccountCreatedEventListener(eng::EventCustom*) {
    KXAccountScene::removeLoader();
    KXAccountScene::switchAfterFade(this, [this] { replaceSceneOnAnimationEnd(TO_ACCOUNT_PAGE); });
}
