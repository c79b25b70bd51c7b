// The account creation scene: the typed e-mail becomes the stored user name
// and the created account opens the account page.
#include "Classes/Screens/Account/KXCreateGlentAccountScreen.h"
#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/CredentialStore.h"
#include "engine/EditBox.h"
#include "engine/UserDefault.h"
#include "support/InputHelpers.h"

namespace {

// Drives the account creation scene through its panel's edit boxes and buttons, then judges it by
// the requests that went out, the scene now running and the log. One test types both credentials
// and follows the press up to the account page; the other presses with a user name but no
// password. Both meet in the setting glent_userName, which the typing fills in the first test and
// the second writes directly.
class AccountSceneCreationTest : public kxtest::AccountSceneTest {};

TEST_F(AccountSceneCreationTest, TheTypedEmailAndPasswordCreateTheAccountAndOpenTheAccountPage) {
    run(KXCreateGlentAccountScreen::createGlentAccountCreationScene(shellScenes()));
    auto* screen = running<KXCreateGlentAccountScreen>();
    ASSERT_NE(screen, nullptr);
    auto* email = dynamic_cast<eng::EditBox*>(screen->getElement(KXCreateGlentAccountScreen::kPanelName)
                                                  ->getChildByName(KXCreateGlentAccountScreen::kEmailField));
    auto* password = dynamic_cast<eng::EditBox*>(screen->getElement(KXCreateGlentAccountScreen::kPanelName)
                                                     ->getChildByName(KXCreateGlentAccountScreen::kPasswordField));
    // A cast gives null for a missing child or a child of another type, so the test stops here
    // before it types into nothing.
    ASSERT_TRUE(email && password);
    type(email, "bo@example.com");
    type(password, "Sesame-42");
    // Checked before the button is pressed: the typing itself stores the name, not the create
    // step.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("glent_userName"), "bo@example.com");
    ASSERT_TRUE(press(screen, KXCreateGlentAccountScreen::kCreateButton));
    wait(1.0);
    const auto created = requestsTo("/user/registration");
    // Fatal when it fails, because the next check indexes the first element.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_NE(created[0].body.find("\"email\":\"bo@example.com\""), std::string::npos);
    EXPECT_NE(running<KXLogoutScreen>(), nullptr);
    EXPECT_EQ(loaderCount(), 0);
    EXPECT_EQ(logText().find("Sesame-42"), std::string::npos);
}

TEST_F(AccountSceneCreationTest, WithoutAStoredPasswordNothingIsSentAndBackReturnsToTheSignIn) {
    // The name alone is put in place, so the press finds half of the credentials.
    eng::UserDefault::getInstance()->setStringForKey("glent_userName", "bo@example.com");
    run(KXCreateGlentAccountScreen::createGlentAccountCreationScene(shellScenes()));
    auto* screen = running<KXCreateGlentAccountScreen>();
    ASSERT_TRUE(press(screen, KXCreateGlentAccountScreen::kCreateButton));
    wait(0.5);
    EXPECT_TRUE(requestsTo("/user/registration").empty());
    // The back key comes after the half second in which a request could still have gone out.
    kxtest::releaseBackKey();
    wait(0.3);
    EXPECT_NE(running<KXGlentAccountLoginScreen>(), nullptr);
}

}  // namespace
