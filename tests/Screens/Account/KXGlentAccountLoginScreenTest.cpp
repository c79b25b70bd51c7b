// The own-account sign-in scene: typed credentials, where they are kept, a
// refused exchange, and the keyboard lift.
#include <sys/stat.h>

#include <string>

#include "Classes/Screens/Account/KXCreateGlentAccountScreen.h"
#include "Classes/Screens/Account/KXForgotPasswordScreen.h"
#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/Account/KXMainLoginScreen.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/CredentialStore.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "support/InputHelpers.h"

namespace {

// Signs in to an own account by typed or stored credentials and checks what leaves the device and
// where the secrets end up. The user name lives in the settings and the password in the credential
// store, and the sign-in button works from these stored values rather than from the text in the
// fields. Further tests cover a refused exchange, a password still kept among the settings, the
// lift above the keyboard, and the scenes that the buttons and the back key lead to. Settings,
// credential store and ScreenState are shared instances, so a test sets the values it depends on
// before it opens the scene.
constexpr const char* kPassword = "Sesame-42";
constexpr const char* kEmail = "ann@example.com";

class AccountSceneOwnSignInTest : public kxtest::AccountSceneTest {
protected:
    KXGlentAccountLoginScreen* openSignIn() {
        run(KXGlentAccountLoginScreen::createGlentAccountLoginScene(shellScenes()));
        return running<KXGlentAccountLoginScreen>();
    }
    static eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
};

TEST_F(AccountSceneOwnSignInTest, TypedCredentialsSignInAndThePasswordIsKeptOnlyInTheCredentialStore) {
    // Login and password match the two constants typed below, or the exchange would be refused.
    addAccount(R"({"login": "ann@example.com", "password": "Sesame-42", "displayName": "Ann Lee"})");
    // Puts the store on a real file, whose content and permissions are checked further down.
    ASSERT_TRUE(eng::CredentialStore::getInstance()->useFileOnWritablePath());
    KXGlentAccountLoginScreen* screen = openSignIn();
    ASSERT_NE(screen, nullptr);
    type(screen->getUserNameBox(), kEmail);
    type(screen->getPasswordBox(), kPassword);
    ASSERT_TRUE(press(screen, KXGlentAccountLoginScreen::kSignInButton));
    wait(1.0);

    KXLogoutScreen* page = running<KXLogoutScreen>();
    ASSERT_NE(page, nullptr) << "the account page opens";
    eng::Node* panel = page->getElement(KXLogoutScreen::kPanelName);
    auto* name = panel ? dynamic_cast<eng::Label*>(panel->getChildByName(KXLogoutScreen::kNameLabel)) : nullptr;
    ASSERT_NE(name, nullptr);
    // The name comes from the account on the service; what was typed is the e-mail.
    EXPECT_EQ(name->getString(), "Ann Lee");
    EXPECT_EQ(settings()->getStringForKey("loginMethod"), "glentWorks");

    const std::string credentials = writable(eng::CredentialStore::kFileName);
    // The password must be found here. This also shows that the search works, which gives the
    // checks for its absence below their weight.
    EXPECT_NE(kxtest::readFile(credentials).find(kPassword), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(credentials.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets the owner read and
    // write and gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(settings()->hasKey("glent_password"));
    // Flushed before the search, so that the settings file on disk holds what is in memory.
    settings()->flush();
    for (const char* file : {"engine_settings.json", "userData.json"})
        EXPECT_EQ(kxtest::readFile(writable(file)).find(kPassword), std::string::npos) << file;
    EXPECT_EQ(logText().find(kPassword), std::string::npos);
    EXPECT_EQ(logText().find(kEmail), std::string::npos);
    EXPECT_TRUE(logs->contains("user name: a***"));
    // The store is a shared instance, so it is put back to memory for the tests that follow.
    eng::CredentialStore::getInstance()->useMemoryOnly();
}

TEST_F(AccountSceneOwnSignInTest, OnlyConfirmedOrEarlierStoredCredentialsSignIn) {
    settings()->setBoolForKey("allDataSynced", true);
    struct Case {
        const char* userName;
        const char* password;
        bool sent;
    } cases[] = {{"", "", false}, {"ann", "", false}, {"", "pw", false}, {"ann", "pw", true}};
    // Four combinations of name and password, of which the one with both filled in sends a
    // request; an empty half is enough to send nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userName) + "/" + c.password);
        settings()->setStringForKey("glent_userName", c.userName);
        // Written past the scene, so these count as credentials kept from an earlier sign-in.
        eng::CredentialStore::getInstance()->store("glent_password", c.password);
        KXGlentAccountLoginScreen* screen = openSignIn();
        const size_t before = requestsTo("/user/auth").size();
        // Typed but not confirmed: the field's text does not count.
        screen->getUserNameBox()->setText("typed@example.com");
        ASSERT_TRUE(press(screen, KXGlentAccountLoginScreen::kSignInButton));
        wait(0.5);
        // Sent credentials add exactly one request to the count from before the press; the others
        // leave it unchanged.
        EXPECT_EQ(requestsTo("/user/auth").size(), before + (c.sent ? 1 : 0));
        scene()->removeAllChildren();
    }
}

TEST_F(AccountSceneOwnSignInTest, ASignInAnsweredWith500ShowsTheFailureAlertAndTheSceneStaysUsable) {
    // The service answers the exchange itself with 500, so the failure comes from the HTTP status
    // and not from wrong credentials.
    server.behave("/api/pellock2/user/auth", R"({"status": 500, "body": "busy"})");
    settings()->setBoolForKey("allDataSynced", true);
    settings()->setStringForKey("glent_userName", kEmail);
    eng::CredentialStore::getInstance()->store("glent_password", kPassword);
    KXGlentAccountLoginScreen* screen = openSignIn();
    ASSERT_TRUE(press(screen, KXGlentAccountLoginScreen::kSignInButton));
    // Read without a wait: the loader goes up within the press.
    EXPECT_EQ(loaderCount(), 1);
    wait(1.0);
    EXPECT_EQ(loaderCount(), 0) << "the loader goes within a second of frame time";
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_EQ(alerts()[0].second, "OOPS!");
    // An alert is a pair here, with the message first and the title second.
    EXPECT_NE(alerts()[0].first.find("HTTP Status Code: 500"), std::string::npos);
    EXPECT_EQ(running<KXGlentAccountLoginScreen>(), screen);
    ASSERT_TRUE(press(screen, KXGlentAccountLoginScreen::kSignInButton));
    wait(0.5);
    // One request from the refused press and one from the press after it, which shows that the
    // button still works under the alert.
    EXPECT_EQ(requestsTo("/user/auth").size(), 2u);
}

TEST_F(AccountSceneOwnSignInTest, AnEarlierPasswordAmongTheSettingsMovesToTheCredentialStore) {
    // Puts the password under the same key among the settings, where it must not stay.
    settings()->setStringForKey("glent_password", "old-secret");
    openSignIn();
    // Opening the scene is enough for the move; no button was pressed.
    EXPECT_FALSE(settings()->hasKey("glent_password"));
    EXPECT_EQ(eng::CredentialStore::getInstance()->read("glent_password"), "old-secret");
}

TEST_F(AccountSceneOwnSignInTest, TheKeyboardLiftsTheSceneOnlyWhenItCoversTheActiveField) {
    KXGlentAccountLoginScreen* screen = openSignIn();
    eng::EditBox* box = screen->getPasswordBox();
    box->beginEditing();
    ASSERT_EQ(screen->getActiveEditBox(), box);
    // A node's position is given in its parent's space, so the parent does the conversion.
    const eng::Vec2 world = box->getParent()->convertToWorldSpace(box->getPosition());
    // This is the height that the keyboard's is measured against, taken from the visible origin.
    const float height = ScreenState::getInstance()->getHeightFromVisibleOrigin(world.x, world.y);
    struct Case {
        float keyboard;
        float lift;
    } cases[] = {{height - 10.0f, 0.0f}, {height, 0.0f}, {height + 100.0f, 100.0f + box->getContentSize().height}};
    // The lift is keyboard minus field height plus the height of the box. With a field at 300 and
    // a box 50 high, a keyboard of 400 lifts by 150, while 290 and exactly 300 lift by nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyboard);
        screen->keyboardWillShow(eng::KeyboardNotice{eng::Rect(0, 0, 1536, c.keyboard)});
        EXPECT_FLOAT_EQ(screen->getPositionY(), c.lift);
        // Hiding brings the scene back to zero, so the next case starts unlifted.
        screen->keyboardWillHide(eng::KeyboardNotice{});
        EXPECT_FLOAT_EQ(screen->getPositionY(), 0.0f);
    }
    // Return ends the editing, and the scene must then forget the box, or a later keyboard would
    // be measured against a field no longer in use.
    box->pressReturn();
    EXPECT_EQ(screen->getActiveEditBox(), nullptr);
}

TEST_F(AccountSceneOwnSignInTest, ItsButtonsAndBackLeadToTheirScenes) {
    struct Case {
        const char* button;  // null for the back key
        int backType;
        // Takes the fixture as an argument, since the lambdas capture nothing and need it to ask
        // for the running scene.
        std::function<bool(AccountSceneOwnSignInTest*)> arrived;
    } cases[] = {
        {KXGlentAccountLoginScreen::kCreateAccountButton, 0,
         [](AccountSceneOwnSignInTest* t) { return t->running<KXCreateGlentAccountScreen>() != nullptr; }},
        {KXGlentAccountLoginScreen::kForgotPasswordButton, 0,
         [](AccountSceneOwnSignInTest* t) { return t->running<KXForgotPasswordScreen>() != nullptr; }},
        {nullptr, BACK_BTN_FADE_ONLY,
         [](AccountSceneOwnSignInTest* t) {
             // Both back cases end in the same scene, so the back type is what tells them apart.
             auto* login = t->running<KXMainLoginScreen>();
             return login && login->getBackType() == BACK_BTN_FADE_ONLY;
         }},
        {nullptr, BACK_BTN_TO_MAIN_SCENE,
         [](AccountSceneOwnSignInTest* t) {
             auto* login = t->running<KXMainLoginScreen>();
             return login && login->getBackType() == BACK_BTN_TO_MAIN_SCENE;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "back");
        // Set before the scene opens: the sign-in scene is given no back type itself, and the
        // login scene reached by the back key must report this one.
        ScreenState::getInstance()->setLoginBackSceneType(c.backType);
        KXGlentAccountLoginScreen* screen = openSignIn();
        if (c.button)
            ASSERT_TRUE(press(screen, c.button));
        else
            kxtest::releaseBackKey();
        wait(0.3);
        EXPECT_TRUE(c.arrived(this));
    }
}

}  // namespace
