// The account page: logging out for real, and the friends flow by the way
// the player signed in.
#include <map>
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Account/KXFriendsScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/CredentialStore.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FacebookPlugin.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "host-app/FacebookStandIn.h"
#include "support/CraftedAnswers.h"
#include "support/InputHelpers.h"

namespace {

// Opens the account page for a player signed in by a given method and follows its two buttons.
// Logout clears the account's traces from settings, credential store, saved data and Facebook and
// opens the older main scene. The friends button acts on the setting loginMethod: a network's
// friends are fetched and followed first, under the loader, and then the friends scene opens,
// while other methods open it at once. Answers are handed over by custom event, by the plug-in or
// by the Google callback. Where no usable answer comes, the page stays.
class AccountSceneAccountPageTest : public kxtest::AccountSceneTest {
protected:
    static eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
    KXLogoutScreen* openPage() {
        run(KXLogoutScreen::createLogoutScene(shellScenes()));
        return running<KXLogoutScreen>();
    }
    // Signs the player in without an exchange: it adds an account, copies its id into the user
    // data and writes the login method. Each call adds a further account, so a loop over cases
    // never reuses one.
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
    // Written as false so that the key exists; the later check asks whether the key is gone, not
    // what it holds.
    settings()->setBoolForKey("anonymousLogin", false);
    eng::CredentialStore::getInstance()->store("glent_password", "Sesame-42");
    // What the account left among the settings, and what belongs to the device.
    settings()->setStringForKey("glent_userName", "ann@example.com");
    settings()->setStringForKey("glent_friend_userName", "bo");
    settings()->setBoolForKey("allDataSynced", true);
    settings()->setStringForKey("deviceId", "dev-42");
    // Set to false against the default of true used below. If logout erased the key, the read
    // would give true and the check would fail.
    settings()->setBoolForKey("isMusic", false);
    // Logged in beforehand, so that the logout has a Facebook session to end.
    host().facebook().setLoggedIn(true);
    KXLogoutScreen* page = openPage();
    ASSERT_TRUE(press(page, KXLogoutScreen::kLogoutButton));
    // Nothing waits between the press and these checks: the sign-out is complete when the press
    // returns, and only the change of scene takes time.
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
    // The name must be gone from the saved file as well, not just from memory.
    EXPECT_EQ(savedFile().find("Ann Lee"), std::string::npos);
    wait(0.3);
    KXMainScreen* main = running<KXMainScreen>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getState(), MAIN_SCREEN_MENU_SHOWN);
}

TEST_F(AccountSceneAccountPageTest, FriendsFollowsTheNetworksFriendsFirstAndThenOpensTheFriendsScene) {
    // One account for each network, under the ids that the answers below name, so a follow request
    // can find its user.
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    addAccount(R"({"displayName": "Di", "googleId": "g-3"})");
    addAccount(R"({"displayName": "Ed", "gameCenterId": "gc-2"})");
    // Without these host reactions a press fetches nothing by itself, and the answer of the case
    // is the one that arrives.
    host().reactions().remove("fetchFacebookFriends");
    host().reactions().remove("initiaiteGPlusSignIn");
    // How the network's friends reach the page.
    enum class Route {
        None,            // no network is asked
        FacebookEvent,   // the Java side's friends fetch hands over the Graph answer
        FacebookPlugIn,  // the plug-in logs in and the page asks it for the friends
        GameCenter,      // "friends" is the JSON list, "" for none
        Google,          // "Friends" is the JSON text
    };
    struct Case {
        const char* method;
        Route route;
        const char* answer;
        const char* followed;  // body part of the follow request, or "" for none
    } cases[] = {
        {"glentWorks", Route::None, "", ""},
        {"Facebook", Route::None, "", ""},
        {"anonymous", Route::None, "", ""},
        {"facebook", Route::FacebookEvent, R"({"friends":{"data":[{"id":"fb-2"}]}})",
         R"("service":"facebook","serviceIds":["fb-2"])"},
        {"facebook", Route::FacebookEvent, R"({"friends":{"data":[]}})", ""},
        // Friends without ids: nothing to follow and no answer to wait for.
        {"facebook", Route::FacebookEvent, R"({"friends":{"data":[{"name":"Cy"}]}})", ""},
        {"facebook", Route::FacebookPlugIn, R"({"friends":{"data":[{"id":"fb-2"}]}})",
         R"("service":"facebook","serviceIds":["fb-2"])"},
        {"gameCenter", Route::GameCenter, R"(["gc-2"])", R"("service":"gamecenter","serviceIds":["gc-2"])"},
        {"gameCenter", Route::GameCenter, "[]", ""},
        {"gameCenter", Route::GameCenter, "", ""},
        {"google", Route::Google, R"(["g-3"])", R"("service":"google","serviceIds":["g-3"])"},
        {"google", Route::Google, "", ""},
        {"google", Route::Google, "[g-3", ""},
    };
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(static_cast<int>(c.route)) + " " + c.answer);
        // Comes before the page is opened and the button pressed, because the login method decides
        // which network is asked. "Facebook" with a capital counts as none.
        signIn(c.method);
        KXLogoutScreen* page = openPage();
        const size_t follows = requestsTo("/follow HTTP").size();
        // Calls pile up over the three Google cases, so the check further down looks for one more
        // than this.
        const size_t googleSignIns = host().calls().count("initiaiteGPlusSignIn");
        ASSERT_TRUE(press(page, KXLogoutScreen::kFriendsButton));
        // Read straight after the press: the loader is up exactly in the cases that have a
        // network's answer to wait for.
        EXPECT_EQ(loaderCount(), c.route == Route::None ? 0 : 1);
        switch (c.route) {
            case Route::None:
                break;
            case Route::FacebookEvent:
                events->dispatchCustomEvent("FBCredentialsReceived", eng::String::create(c.answer));
                break;
            case Route::FacebookPlugIn:
                // Scripted first, because the login below triggers the request that this answers.
                host().facebook().scriptGraphAnswer("/me", c.answer);
                eng::FacebookPlugin::getInstance()->login();
                break;
            case Route::GameCenter: {
                eng::Dictionary* credentials = eng::Dictionary::create();
                credentials->setObject(eng::String::create("gc-1"), "playerId");
                // An empty answer leaves the key out altogether, while "[]" stores an empty list.
                // Both have to end in the friends scene with nothing followed.
                if (*c.answer) credentials->setObject(convertJsonStringToArray(c.answer), "friends");
                events->dispatchCustomEvent("gameCenterCredentialsReceived", credentials);
                break;
            }
            case Route::Google:
                // The sign-in call reaches the host on its Java thread; without this wait the
                // count could be read too early.
                host().waitForJavaThread();
                EXPECT_EQ(host().calls().count("initiaiteGPlusSignIn"), googleSignIns + 1) << "signed in for them";
                // The friends go over as raw text. For "[g-3" the parsing fails, and the flow
                // carries on as if there were no friends.
                KX::Helper::getInstance()->googlePlusSignInCallBack("Ann Lee", "ann@example.com", "g-1", c.answer);
                break;
        }
        wait(1.0);
        // Expected in each case, with or without friends to follow.
        EXPECT_NE(running<KXFriendsScreen>(), nullptr);
        EXPECT_EQ(loaderCount(), 0);
        const auto followed = requestsTo("/follow HTTP");
        // Tests the first character, so an empty string means that no follow request may go out.
        if (*c.followed) {
            ASSERT_EQ(followed.size(), follows + 1);
            EXPECT_NE(followed.back().body.find(c.followed), std::string::npos) << followed.back().body;
        } else {
            EXPECT_EQ(followed.size(), follows);
        }
    }
    // The plug-in was asked once, for the friends alone.
    ASSERT_EQ(host().facebook().requests().size(), 1u);
    const hostapp::GraphRequestRecord& asked = host().facebook().requests()[0];
    EXPECT_EQ(asked.path, "/me");
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.tag, "userInfo");
    // The friends are the single field asked for here, as the player is signed in already and no
    // profile is needed.
    EXPECT_EQ(asked.params, (std::map<std::string, std::string>{{"fields", "friends"}}));
}

TEST_F(AccountSceneAccountPageTest, APlugInThatIsNotLoggedInIsAskedNothingAndTheLoaderWaitsForTheBackKey) {
    signIn("facebook");
    host().reactions().remove("fetchFacebookFriends");
    // Makes the login below report a failure with this error text.
    host().facebook().scriptLogin(false, "cancelled");
    KXLogoutScreen* page = openPage();
    ASSERT_TRUE(press(page, KXLogoutScreen::kFriendsButton));
    eng::FacebookPlugin::getInstance()->login();
    wait(0.5);
    EXPECT_TRUE(host().facebook().requests().empty());
    // Still the same page: without friends to read, the friends scene does not open.
    EXPECT_EQ(running<KXLogoutScreen>(), page);
    EXPECT_EQ(loaderCount(), 1);
    // The back key has to work under the loader, since no answer will come to take the loader
    // down.
    kxtest::releaseBackKey();
    wait(0.3);
    EXPECT_NE(running<KXMainScreen>(), nullptr);
}

// A Graph answer that is not strict JSON is no answer: the flow stops there,
// under the loader, as for any answer without friends to read.
TEST_F(AccountSceneAccountPageTest, AGraphAnswerThatIsNotStrictJsonFollowsNobody) {
    // The friend exists, so an answer that was accepted by mistake would show up as a follow
    // request.
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    host().reactions().remove("fetchFacebookFriends");
    // Variants of an answer that does lead to a follow of fb-2 when it is well formed; what makes
    // each one different is named in the trace.
    for (const kxtest::CraftedAnswer& crafted : kxtest::craftedAnswers(R"({"friends":{"data":[{"id":"fb-2"}]}})")) {
        SCOPED_TRACE(crafted.what);
        signIn("facebook");
        KXLogoutScreen* page = openPage();
        const size_t follows = requestsTo("/follow HTTP").size();
        ASSERT_TRUE(press(page, KXLogoutScreen::kFriendsButton));
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("FBCredentialsReceived",
                                                                                eng::String::create(crafted.text));
        // As long as the wait after a good answer, so a follow or a change of scene would have had
        // time to happen.
        wait(1.0);
        EXPECT_EQ(running<KXLogoutScreen>(), page);
        EXPECT_EQ(requestsTo("/follow HTTP").size(), follows);
        EXPECT_EQ(running<KXFriendsScreen>(), nullptr);
    }
}

}  // namespace
