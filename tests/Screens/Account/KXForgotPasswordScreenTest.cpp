// The password reset scene: the stored user name is sent and the answer is an
// alert over the scene, which stays.
#include "Classes/Screens/Account/KXForgotPasswordScreen.h"
#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/EditBox.h"
#include "engine/UserDefault.h"

namespace {

// Opens the password reset scene with different stored and typed user names, presses the reset
// button and compares requests, alerts and the running scene. The name travels through the setting
// glent_userName, which a test writes before the scene opens and which typing replaces. The back
// handler is tried separately and leads to the sign-in scene.
class AccountSceneResetTest : public kxtest::AccountSceneTest {};

TEST_F(AccountSceneResetTest, TheStoredUserNameIsSentAndTheAnswerShownWhileTheSceneStays) {
    addAccount(R"({"login": "ann@example.com", "password": "x", "displayName": "Ann"})");
    struct Case {
        const char* typed;  // null: nothing typed here
        const char* stored;
        const char* title;  // null: nothing sent
    } cases[] = {
        {nullptr, "", nullptr},
        {nullptr, "ann@example.com", "EMAIL SENT"},
        {"nobody@example.com", "ann@example.com", "ERROR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::UserDefault::getInstance()->setStringForKey("glent_userName", c.stored);
        run(KXForgotPasswordScreen::createForgotPasswordScene(shellScenes()));
        auto* screen = running<KXForgotPasswordScreen>();
        ASSERT_NE(screen, nullptr);
        if (c.typed)
            type(dynamic_cast<eng::EditBox*>(screen->getElement(KXForgotPasswordScreen::kPanelName)
                                                 ->getChildByName(KXForgotPasswordScreen::kUserNameField)),
                 c.typed);
        // Requests add up over the cases, so the check compares with the count before the press:
        // the second case goes from 0 to 1, the third from 1 to 2.
        const size_t before = requestsTo("/passwordreset").size();
        ASSERT_TRUE(press(screen, KXForgotPasswordScreen::kResetButton));
        wait(0.5);
        EXPECT_EQ(requestsTo("/passwordreset").size(), before + (c.title ? 1 : 0));
        if (c.title) {
            // One alert in the third case too, so the alert of the case before went away with its
            // scene.
            ASSERT_EQ(alerts().size(), 1u);
            EXPECT_EQ(alerts()[0].second, c.title);
        }
        // The same pointer as before the press: the scene was neither left nor built again.
        EXPECT_EQ(running<KXForgotPasswordScreen>(), screen);
        EXPECT_EQ(loaderCount(), 0);
    }
    EXPECT_EQ(logText().find("nobody@example.com"), std::string::npos);
}

TEST_F(AccountSceneResetTest, BackReturnsToTheSignIn) {
    run(KXForgotPasswordScreen::createForgotPasswordScene(shellScenes()));
    // Calls the handler directly without a sender, so it has to cope with null.
    running<KXForgotPasswordScreen>()->backButtonPressed(nullptr);
    wait(0.3);
    EXPECT_NE(running<KXGlentAccountLoginScreen>(), nullptr);
}

}  // namespace
