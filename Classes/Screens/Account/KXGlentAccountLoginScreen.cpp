/*
 * Collects a user name and a password, signs the player in and moves on to the account page.
 * editBoxReturn stores confirmed text through KXAccountCredentials, and signInButtonCallback works
 * from those stored values. The login is handed to syncOrLogin as a callback and is also started
 * by the "syncDataCompleted" event. Success arrives as "userDataUpdatedOnAuth", which removes the
 * loader and leaves the scene. Both listeners exist from screenStarted until the destructor.
 */
#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/Account/KXAccountButtonCaption.h"
#include "Classes/Screens/Account/KXAccountCredentials.h"
#include "Classes/Screens/Account/KXAccountScene.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/UserDefault.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

void stopListening(eng::EventListenerCustom*& listener) {
    // Null is normal here: a screen destroyed before screenStarted has registered no listener.
    if (!listener) return;
    // The dispatcher lets go first, while the reference held here still keeps the listener alive.
    dispatcher()->removeEventListener(listener);
    eng::safeRelease(listener);
}

}  // namespace

eng::Scene* KXGlentAccountLoginScreen::createGlentAccountLoginScene(const SceneContext& context) {
    KXGlentAccountLoginScreen* screen = create(context);
    // A failed create gives null, which is passed on to wrap without touching the switch.
    if (screen) screen->sceneSwitch = context.switchScene;
    return KXAccountScene::wrap(screen, kNodeName);
}

eng::Scene* KXGlentAccountLoginScreen::createFromContext(const SceneContext& context) {
    return createGlentAccountLoginScene(context);
}

KXGlentAccountLoginScreen* KXGlentAccountLoginScreen::create(const SceneContext& context) {
    return eng::create<KXGlentAccountLoginScreen>(&KXGlentAccountLoginScreen::initializeGlentAccountLoginScreen,
                                                  context);
}

KXGlentAccountLoginScreen::~KXGlentAccountLoginScreen() {
    stopListening(authListener);
    stopListening(syncListener);
}

bool KXGlentAccountLoginScreen::initializeGlentAccountLoginScreen(const SceneContext& context) {
    // A scene of its own: of the shell it asks only the services it was made with.
    accountServices = KXAccountScene::Services(context);
    return initLayout(kLayoutName, ScreenContext());
}

bool KXGlentAccountLoginScreen::prepareScreen(const ScreenContext&) {
    // Done before the buttons and fields are built, so that whatever reads the stored password
    // later finds it already moved.
    KXAccountCredentials::migrateLegacyPassword();
    KXAccountScene::addBackground(this);
    return true;
}

KXBaseLayer::ScreenButtons KXGlentAccountLoginScreen::screenButtons() {
    return {{kSignInButton, handler(&KXGlentAccountLoginScreen::signInButtonCallback)},
            {kCreateAccountButton, handler(&KXGlentAccountLoginScreen::createAccountButtonCallback)},
            {kForgotPasswordButton, handler(&KXGlentAccountLoginScreen::forgotPasswordButtonCallback)}};
}

void KXGlentAccountLoginScreen::screenBuilt() {
    const struct {
        const char* button;
        const char* caption;
        FontSize size;
    } captions[] = {{kSignInButton, "SIGN IN", FONT_SIZE_TITLE_1},
                    {kCreateAccountButton, "CREATE\nACCOUNT", FONT_SIZE_TITLE_2},
                    {kForgotPasswordButton, "FORGOT\nPASSWORD", FONT_SIZE_TITLE_2}};
    // The captions are fixed texts. Those with a line break take the smaller title size, and the
    // cast hands on null if the element is not a menu.
    for (const auto& shown : captions)
        KXAccountButtonCaption::add(dynamic_cast<eng::Menu*>(getElement(shown.button)), shown.caption, shown.size);
    createUserNameAndPasswordTextFields();
}

void KXGlentAccountLoginScreen::screenStarted() {
    // The lambdas hold a raw pointer to this screen, so the destructor has to remove both
    // listeners. The extra references keep the two members valid until then.
    authListener = dispatcher()->addCustomEventListener(
        "userDataUpdatedOnAuth", [this](eng::EventCustom* e) { userDataUpdatedOnLoginEventListener(e); });
    eng::safeRetain(authListener);
    syncListener = dispatcher()->addCustomEventListener(
        "syncDataCompleted", [this](eng::EventCustom* e) { anonymousUserDataSyncedBeforeLoginEventListener(e); });
    eng::safeRetain(syncListener);
}

eng::EditBox* KXGlentAccountLoginScreen::createEditBox(bool password) {
    // The placeholder is more than a hint: editBoxReturn tells the two boxes apart by it, so the
    // two texts must stay different.
    return createField(password, password ? kPasswordPlaceholder : kUserNamePlaceholder,
                       "FATAL ERROR: KXGlentAccountLoginScreen::createEditBox failed to create the edit box.");
}

void KXGlentAccountLoginScreen::createUserNameAndPasswordTextFields() {
    userNameBox = createEditBox(false);
    passwordBox = createEditBox(true);
    eng::Node* panel = getElement(kPanelName);
    // Either box can be null when its creation failed; the other is still named.
    if (userNameBox) userNameBox->setName(kUserNameField);
    if (passwordBox) passwordBox->setName(kPasswordField);
    placeField(userNameBox, panel, 0.5f, 0.84f, 0.5f, 0.5f);
    placeField(passwordBox, panel, 0.5f, 0.6f, 0.5f, 0.5f);
}

void KXGlentAccountLoginScreen::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The device's back key takes the same way as the back button, which ignores its sender.
    if (keyCode == eng::KeyCode::BACK) backButtonPressed(nullptr);
}

void KXGlentAccountLoginScreen::backButtonPressed(eng::Ref*) { switchTo(TO_LOGIN_METHOD); }

void KXGlentAccountLoginScreen::switchTo(Destination destination) {
    // The scene is replaced when the fade has ended, so the destination is captured by value.
    KXAccountScene::switchAfterFade(this, [this, destination] { replaceSceneOnAnimationEnd(destination); });
}

void KXGlentAccountLoginScreen::replaceSceneOnAnimationEnd(unsigned destination) {
    // switchScene reports false for a destination it cannot serve; the player then stays on this
    // scene and the log has the reason.
    if (!KXAccountScene::switchScene(sceneSwitch, SCENE_OWN_ACCOUNT_SIGN_IN, destination))
        eng::log("ERROR: Unknown sceneIndex passed to KXGlentAccountLoginScreen::replaceSceneAfterAnimation");
}

void KXGlentAccountLoginScreen::signInButtonCallback(eng::Ref*) {
    // What counts is what the player confirmed, here or earlier.
    if (KXAccountCredentials::userName().empty() || KXAccountCredentials::password().empty()) return;
    // The login is passed as a callback because a data sync may have to come first. The account is
    // checked when the callback runs, not when the button is pressed.
    KXAccountScene::syncOrLogin(accountServices, [this] {
        if (accountServices.account) accountServices.account->loginUserViaGlentworks();
    });
}

void KXGlentAccountLoginScreen::createAccountButtonCallback(eng::Ref*) { switchTo(TO_ACCOUNT_CREATION); }

void KXGlentAccountLoginScreen::forgotPasswordButtonCallback(eng::Ref*) { switchTo(TO_PASSWORD_RESET); }

void KXGlentAccountLoginScreen::editBoxReturn(eng::EditBox* editBox) {
    if (!editBox) return;
    const std::string text = editBox->getText();
    // A box with any other placeholder stores nothing, but the refresh at the end is still
    // scheduled.
    if (editBox->getPlaceHolder() == kPasswordPlaceholder) {
        KXAccountCredentials::setPassword(text);
    } else if (editBox->getPlaceHolder() == kUserNamePlaceholder) {
        // The name is masked for the log, and the password branch logs nothing.
        eng::log("user name: %s", KXAccountCredentials::masked(text).c_str());
        KXAccountCredentials::setUserName(text);
    }
    scheduleFieldRefresh();
}

void KXGlentAccountLoginScreen::anonymousUserDataSyncedBeforeLoginEventListener(eng::EventCustom*) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The flag is set and flushed before the login starts, so the finished sync stays on record
    // even if the app ends during the login.
    settings->setBoolForKey(KXAccountScene::kAllDataSyncedKey, true);
    settings->flush();
    if (accountServices.account) accountServices.account->loginUserViaGlentworks();
}

void KXGlentAccountLoginScreen::userDataUpdatedOnLoginEventListener(eng::EventCustom*) {
    // The loader goes first, so that it does not remain over the fade to the account page.
    KXAccountScene::removeLoader();
    switchTo(TO_ACCOUNT_PAGE);
}
