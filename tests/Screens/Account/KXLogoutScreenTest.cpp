// The account page: logging out for real, and the friends flow by the way
// the player signed in.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Account/KXFriendsScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "support/CraftedAnswers.h"

namespace {

class AccountSceneAccountPageTest : public kxtest::AccountSceneTest {
protected:
    static eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
    KXLogoutScreen* openPage() {
        run(KXLogoutScreen::createLogoutScene());
        return running<KXLogoutScreen>();
    }
    int signIn(const char* method) {
        const int id = addAccount(R"({"displayName": "Ann Lee", "facebookId": "fb-1"})");
        KXShellController::getInstance()->getUserDataControllerObject()->getUserData()->updateDisplayNameAndUserId(
            "Ann Lee", static_cast<unsigned>(id));
        settings()->setStringForKey("loginMethod", method);
        return id;
    }
};

TEST_F(AccountSceneAccountPageTest, LogoutSignsOutForRealAndOpensTheOlderMainScene) {
    signIn("glentWorks");
    settings()->setBoolForKey("anonymousLogin", false);
    eng::CredentialStore::getInstance()->store("glent_password", "Sesame-42");
    // What the account left among the settings, and what belongs to the device.
    settings()->setStringForKey("glent_userName", "ann@example.com");
    settings()->setStringForKey("glent_friend_userName", "bo");
    settings()->setBoolForKey("allDataSynced", true);
    settings()->setStringForKey("deviceId", "dev-42");
    settings()->setBoolForKey("isMusic", false);
    host().facebook().setLoggedIn(true);
    KXLogoutScreen* page = openPage();
    ASSERT_TRUE(press(page, KXLogoutScreen::kLogoutButton));
    EXPECT_FALSE(KXShellController::getInstance()->isUserLoggedIn());
    EXPECT_EQ(settings()->getStringForKey("loginMethod", ""), "");
    EXPECT_FALSE(settings()->hasKey("anonymousLogin"));
    for (const char* key : {"glent_userName", "glent_friend_userName", "allDataSynced"})
        EXPECT_FALSE(settings()->hasKey(key)) << key;
    EXPECT_EQ(settings()->getStringForKey("deviceId", ""), "dev-42");
    EXPECT_FALSE(settings()->getBoolForKey("isMusic", true));
    EXPECT_EQ(eng::CredentialStore::getInstance()->read("glent_password"), "");
    EXPECT_FALSE(host().facebook().isLoggedIn());
    EXPECT_EQ(host().calls().count("logoutFromFacebook"), 1u);
    EXPECT_EQ(savedFile().find("Ann Lee"), std::string::npos);
    wait(0.3);
    KXMainScreen* main = running<KXMainScreen>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getState(), MAIN_SCREEN_MENU_SHOWN);
}

TEST_F(AccountSceneAccountPageTest, FriendsFollowsTheNetworksFriendsFirstAndThenOpensTheFriendsScene) {
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    host().reactions().remove("fetchFacebookFriends");
    struct Case {
        const char* method;
        const char* graph;  // the answer the Java side hands over, or null when none is asked for
        bool followed;
    } cases[] = {
        {"glentWorks", nullptr, false},
        {"Facebook", nullptr, false},
        {"anonymous", nullptr, false},
        {"facebook", R"({"friends":{"data":[{"id":"fb-2"}]}})", true},
        {"facebook", R"({"friends":{"data":[]}})", false},
        // Friends without ids: nothing to follow and no answer to wait for.
        {"facebook", R"({"friends":{"data":[{"name":"Cy"}]}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + (c.graph ? c.graph : ""));
        signIn(c.method);
        KXLogoutScreen* page = openPage();
        const size_t follows = requestsTo("/follow HTTP").size();
        ASSERT_TRUE(press(page, KXLogoutScreen::kFriendsButton));
        EXPECT_EQ(loaderCount(), c.graph ? 1 : 0);
        if (c.graph)
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("FBCredentialsReceived",
                                                                                    eng::String::create(c.graph));
        wait(1.0);
        EXPECT_NE(running<KXFriendsScreen>(), nullptr);
        EXPECT_EQ(loaderCount(), 0);
        EXPECT_EQ(requestsTo("/follow HTTP").size(), follows + (c.followed ? 1 : 0));
    }
}

// A Graph answer that is not strict JSON is no answer: the flow stops there,
// under the loader, as for any answer without friends to read.
TEST_F(AccountSceneAccountPageTest, AGraphAnswerThatIsNotStrictJsonFollowsNobody) {
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    host().reactions().remove("fetchFacebookFriends");
    for (const kxtest::CraftedAnswer& crafted : kxtest::craftedAnswers(R"({"friends":{"data":[{"id":"fb-2"}]}})")) {
        SCOPED_TRACE(crafted.what);
        signIn("facebook");
        KXLogoutScreen* page = openPage();
        const size_t follows = requestsTo("/follow HTTP").size();
        ASSERT_TRUE(press(page, KXLogoutScreen::kFriendsButton));
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("FBCredentialsReceived",
                                                                                eng::String::create(crafted.text));
        wait(1.0);
        EXPECT_EQ(running<KXLogoutScreen>(), page);
        EXPECT_EQ(requestsTo("/follow HTTP").size(), follows);
        EXPECT_EQ(running<KXFriendsScreen>(), nullptr);
    }
}

}  // namespace
