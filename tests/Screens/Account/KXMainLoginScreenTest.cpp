// The login-method scene: the network sign-ins up to the account page, with
// the upload before the first one and the friends followed after it.
#include <string>
#include <vector>

#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/Account/KXMainLoginScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "support/InputHelpers.h"

namespace {

class AccountSceneLoginMethodTest : public kxtest::AccountSceneTest {
protected:
    KXMainLoginScreen* openLoginMethod(backBtnSceneType type = BACK_BTN_TO_MAIN_SCENE) {
        run(KXMainLoginScreen::createMainLoginScene(type));
        return running<KXMainLoginScreen>();
    }
    static void dispatch(const char* event, eng::Ref* data) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, data);
    }
};

TEST_F(AccountSceneLoginMethodTest, AFirstFacebookSignInWithNothingToUploadOpensTheAccountPage) {
    // Through the Java side's own login, which hands over the stand-in's profile.
    host().facebook().scriptProfile({"fb-7310", "Annabel", "Leeworth", "ann.lee@example.com", {}});
    ASSERT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("allDataSynced", false));
    KXMainLoginScreen* screen = openLoginMethod();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(press(screen, KXMainLoginScreen::kFacebookButton));
    wait(1.5);
    ASSERT_NE(running<KXLogoutScreen>(), nullptr) << "the account page opens";
    EXPECT_EQ(loaderCount(), 0);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("allDataSynced", false));
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("loginMethod"), "facebook");
    EXPECT_EQ(requestsTo("/user/auth").size(), 1u);
    // The profile reached the service but not the log.
    EXPECT_EQ(logText().find("ann.lee@example.com"), std::string::npos);
    EXPECT_EQ(logText().find("\"first_name\""), std::string::npos);
    for (const char* personal : {"fb-7310", "Annabel", "Leeworth"})
        EXPECT_EQ(logText().find(personal), std::string::npos) << personal;
    EXPECT_NE(logText().find("FB First Name: A***"), std::string::npos);
}

TEST_F(AccountSceneLoginMethodTest, AfterTheSignInTheFirstListOfFriendsIsFollowedAndTheAccountPageOpens) {
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    addAccount(R"({"displayName": "Di", "googleId": "g-3"})");
    eng::UserDefault::getInstance()->setBoolForKey("allDataSynced", true);
    struct Case {
        const char* name;
        bool facebook;
        const char* credentials;  // Graph answer, or the Google "Friends" text
        const char* followed;     // body part of the follow request, or "" for none
    } cases[] = {
        {"facebook friends", true,
         R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})",
         R"("service":"facebook","serviceIds":["fb-2"])"},
        // No friend has an id: nothing can be followed, so nothing is waited for.
        {"facebook friends without ids", true,
         R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"name":"Cy"}]}})", ""},
        {"no friends list", true, R"({"id":"fb-1","first_name":"Ann","last_name":"Lee"})", ""},
        {"google friends", false, R"(["g-3"])", R"("service":"google","serviceIds":["g-3"])"},
        {"google friends that do not parse", false, "[g-3", ""},
        {"no google friends", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KXMainLoginScreen* screen = openLoginMethod();
        ASSERT_NE(screen, nullptr);
        const size_t follows = requestsTo("/follow HTTP").size();
        if (c.facebook) {
            host().reactions().remove("loginWithFacebook");
            ASSERT_TRUE(press(screen, KXMainLoginScreen::kFacebookButton));
            dispatch("FBCredentialsReceived", eng::String::create(c.credentials));
        } else {
            host().reactions().remove("initiaiteGPlusSignIn");
            ASSERT_TRUE(press(screen, KXMainLoginScreen::kGoogleButton));
            KX::Helper::getInstance()->googlePlusSignInCallBack("Ann Lee", "ann@example.com", "g-1", c.credentials);
        }
        wait(1.5);
        EXPECT_NE(running<KXLogoutScreen>(), nullptr);
        EXPECT_EQ(loaderCount(), 0);
        const auto followed = requestsTo("/follow HTTP");
        if (*c.followed) {
            ASSERT_EQ(followed.size(), follows + 1);
            EXPECT_NE(followed.back().body.find(c.followed), std::string::npos) << followed.back().body;
        } else {
            EXPECT_EQ(followed.size(), follows);
        }
    }
}

TEST_F(AccountSceneLoginMethodTest, TheOwnAccountButtonAndBackLeadWhereTheBackTypeSays) {
    KXMainLoginScreen* screen = openLoginMethod();
    ASSERT_TRUE(press(screen, KXMainLoginScreen::kOwnAccountButton));
    wait(0.3);
    EXPECT_NE(running<KXGlentAccountLoginScreen>(), nullptr);

    screen = openLoginMethod(BACK_BTN_TO_MAIN_SCENE);
    EXPECT_EQ(ScreenState::getInstance()->getLoginBackSceneType(), BACK_BTN_TO_MAIN_SCENE);
    kxtest::releaseBackKey();
    wait(0.3);
    KXMainScreen* main = running<KXMainScreen>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getState(), MAIN_SCREEN_MENU_SHOWN);

    screen = openLoginMethod(BACK_BTN_FADE_ONLY);
    EXPECT_EQ(ScreenState::getInstance()->getLoginBackSceneType(), BACK_BTN_FADE_ONLY);
    kxtest::releaseBackKey();
    wait(0.5);
    EXPECT_EQ(running<KXMainLoginScreen>(), screen) << "only the elements fade";
    // Without a network chosen an upload's end only reports the impossible.
    dispatch("syncDataCompleted", nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: This should never happen!"));
    EXPECT_TRUE(requestsTo("/user/auth").empty());
}

}  // namespace
