// The login-method scene: the network sign-ins up to the account page, with
// the upload before the first one and the friends followed after it.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Screens/Account/KXGlentAccountLoginScreen.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/Account/KXMainLoginScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "Screens/Account/AccountSceneTest.h"
#include "engine/Application.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FacebookPlugin.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "host-app/FacebookStandIn.h"
#include "support/InputHelpers.h"

namespace {

// How the network's answer reaches the scene.
enum class Route {
    FacebookEvent,   // the Java side's own login hands over the Graph answer
    FacebookPlugIn,  // the plug-in logs in, the scene asks it for the profile
    Google,          // "Friends" is the Google friends' JSON text
    GameCenter,      // "friends" is the JSON list of the Game Center friends, "" for none
};

// Opens the login-method scene and signs in by any of the four routes through one helper, so that
// a test can describe a sign-in as a route plus the network's answer. The tests then compare the
// requests to /user/auth and /follow with the counts from before. The target platform and the flag
// allDataSynced steer the scene: the first decides whether there is a Game Center button, the
// second whether this counts as a first sign-in.
class AccountSceneLoginMethodTest : public kxtest::AccountSceneTest {
protected:
    // The application is a shared instance, so a test that switched to another platform must not
    // leave it behind for the next one. The base tear-down comes last.
    void TearDown() override {
        eng::Application::getInstance()->setTargetPlatform(eng::Platform::Android);
        AccountSceneTest::TearDown();
    }
    // The back type goes to the scene's creation, which also writes it to ScreenState. The default
    // leads back to the main scene.
    KXMainLoginScreen* openLoginMethod(backBtnSceneType type = BACK_BTN_TO_MAIN_SCENE) {
        run(KXMainLoginScreen::createMainLoginScene(type, shellScenes()));
        return running<KXMainLoginScreen>();
    }
    static void dispatch(const char* event, eng::Ref* data) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, data);
    }
    // Presses the route's button and hands over the network's answer as that
    // network does.
    void signInBy(KXMainLoginScreen* screen, Route route, const std::string& answer) {
        // The order matters in the Facebook and Google routes: first the host's own reaction is
        // removed, then the button is pressed, then the answer arrives. An ASSERT that fails in
        // here leaves this helper but not the test that called it.
        switch (route) {
            case Route::FacebookEvent:
                host().reactions().remove("loginWithFacebook");
                ASSERT_TRUE(press(screen, KXMainLoginScreen::kFacebookButton));
                dispatch("FBCredentialsReceived", eng::String::create(answer));
                return;
            case Route::FacebookPlugIn:
                host().reactions().remove("loginWithFacebook");
                // Has to stand before the login, which makes the scene send the request for /me.
                host().facebook().scriptGraphAnswer("/me", answer);
                ASSERT_TRUE(press(screen, KXMainLoginScreen::kFacebookButton));
                // Comes after the press, as the plug-in's login is the answer to it.
                eng::FacebookPlugin::getInstance()->login();
                return;
            case Route::Google:
                host().reactions().remove("initiaiteGPlusSignIn");
                ASSERT_TRUE(press(screen, KXMainLoginScreen::kGoogleButton));
                // The player's identity is fixed as g-1 in this route; the answer carries the
                // friends alone.
                KX::Helper::getInstance()->googlePlusSignInCallBack("Ann Lee", "ann@example.com", "g-1", answer);
                return;
            case Route::GameCenter: {
                ASSERT_TRUE(press(screen, KXMainLoginScreen::kGameCenterButton));
                EXPECT_EQ(loaderCount(), 1) << "the loader is up from the press";
                eng::Dictionary* credentials = eng::Dictionary::create();
                // As with Google, the player is always the same, here gc-1, and the answer only
                // fills the friends list.
                credentials->setObject(eng::String::create("gc-1"), "playerId");
                credentials->setObject(eng::String::create("Ann Lee"), "displayName");
                // An empty answer leaves the key out, whereas "[]" stores a list without entries.
                if (!answer.empty()) credentials->setObject(convertJsonStringToArray(answer), "friends");
                dispatch("gameCenterCredentialsReceived", credentials);
                return;
            }
        }
    }
};

TEST_F(AccountSceneLoginMethodTest, AFirstFacebookSignInWithNothingToUploadOpensTheAccountPage) {
    // Through the Java side's own login, which hands over the stand-in's profile.
    host().facebook().scriptProfile({"fb-7310", "Annabel", "Leeworth", "ann.lee@example.com", {}});
    // A precondition: with the flag still unset, the step before a first sign-in has to be gone
    // through.
    ASSERT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("allDataSynced", false));
    KXMainLoginScreen* screen = openLoginMethod();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(press(screen, KXMainLoginScreen::kFacebookButton));
    // Covers the whole chain of the step before the sign-in, the exchange and the change of scene.
    wait(1.5);
    ASSERT_NE(running<KXLogoutScreen>(), nullptr) << "the account page opens";
    EXPECT_EQ(loaderCount(), 0);
    // The flag was false before the press, so the flow itself has set it.
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("allDataSynced", false));
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("loginMethod"), "facebook");
    // The first sign-in sends a single exchange, also with the extra step in front of it.
    EXPECT_EQ(requestsTo("/user/auth").size(), 1u);
    // The profile reached the service but not the log.
    EXPECT_EQ(logText().find("ann.lee@example.com"), std::string::npos);
    // Looks for the quoted key, which would be in the log if the raw Graph answer had been written
    // there.
    EXPECT_EQ(logText().find("\"first_name\""), std::string::npos);
    for (const char* personal : {"fb-7310", "Annabel", "Leeworth"})
        EXPECT_EQ(logText().find(personal), std::string::npos) << personal;
    // A masked name is allowed: Annabel is logged as A***.
    EXPECT_NE(logText().find("FB First Name: A***"), std::string::npos);
}

TEST_F(AccountSceneLoginMethodTest, AfterTheSignInTheFirstListOfFriendsIsFollowedAndTheAccountPageOpens) {
    // One friend for each network, known under the ids that the answers below contain.
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    addAccount(R"({"displayName": "Di", "googleId": "g-3"})");
    addAccount(R"({"displayName": "Ed", "gameCenterId": "gc-2"})");
    // Already set, so that none of the cases is treated as a first sign-in.
    eng::UserDefault::getInstance()->setBoolForKey("allDataSynced", true);
    // A platform with Game Center, so that its button is built.
    eng::Application::getInstance()->setTargetPlatform(eng::Platform::IPhone);
    struct Case {
        const char* name;
        Route route;
        const char* credentials;
        // Names the player's own id at the network, which is fb-5 instead of fb-1 for the plug-in,
        // so its answer cannot be mistaken for one from the event.
        const char* signedIn;  // body part of the sign-in request
        const char* followed;  // body part of the follow request, or "" for none
    } cases[] = {
        {"facebook friends", Route::FacebookEvent,
         R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})",
         R"("facebookId":"fb-1")", R"("service":"facebook","serviceIds":["fb-2"])"},
        {"facebook friends through the plug-in", Route::FacebookPlugIn,
         R"({"id":"fb-5","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})",
         R"("facebookId":"fb-5")", R"("service":"facebook","serviceIds":["fb-2"])"},
        // No friend has an id: nothing can be followed, so nothing is waited for.
        {"facebook friends without ids", Route::FacebookEvent,
         R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"name":"Cy"}]}})",
         R"("facebookId":"fb-1")", ""},
        {"no friends list", Route::FacebookEvent, R"({"id":"fb-1","first_name":"Ann","last_name":"Lee"})",
         R"("facebookId":"fb-1")", ""},
        {"google friends", Route::Google, R"(["g-3"])", R"("googleId":"g-1")",
         R"("service":"google","serviceIds":["g-3"])"},
        {"google friends that do not parse", Route::Google, "[g-3", R"("googleId":"g-1")", ""},
        {"no google friends", Route::Google, "", R"("googleId":"g-1")", ""},
        {"game center friends", Route::GameCenter, R"(["gc-2"])", R"("gameCenterId":"gc-1")",
         R"("service":"gamecenter","serviceIds":["gc-2"])"},
        {"no game center friends", Route::GameCenter, "", R"("gameCenterId":"gc-1")", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KXMainLoginScreen* screen = openLoginMethod();
        ASSERT_NE(screen, nullptr);
        // Requests of the earlier cases remain recorded, so both counts are taken anew for each
        // case.
        const size_t follows = requestsTo("/follow HTTP").size();
        const size_t signIns = requestsTo("/user/auth").size();
        signInBy(screen, c.route, c.credentials);
        wait(1.5);
        // The account page opens whether or not there were friends to follow, and also when the
        // friends text does not parse.
        EXPECT_NE(running<KXLogoutScreen>(), nullptr);
        EXPECT_EQ(loaderCount(), 0);
        const auto signedIn = requestsTo("/user/auth");
        // Exactly one more, because the check below reads the last request as the one of this
        // case.
        ASSERT_EQ(signedIn.size(), signIns + 1);
        EXPECT_NE(signedIn.back().body.find(c.signedIn), std::string::npos) << signedIn.back().body;
        const auto followed = requestsTo("/follow HTTP");
        // An empty string stands for no follow at all: the count must then be the one from before.
        if (*c.followed) {
            ASSERT_EQ(followed.size(), follows + 1);
            EXPECT_NE(followed.back().body.find(c.followed), std::string::npos) << followed.back().body;
        } else {
            EXPECT_EQ(followed.size(), follows);
        }
    }
    // The plug-in was asked once, for the profile's fields and the friends.
    ASSERT_EQ(host().facebook().requests().size(), 1u);
    const hostapp::GraphRequestRecord& asked = host().facebook().requests()[0];
    EXPECT_EQ(asked.path, "/me");
    EXPECT_EQ(asked.method, "GET");
    EXPECT_EQ(asked.tag, "userInfo");
    // Compared as a whole: the profile's fields for the sign-in and the friends for the follow
    // come from one request.
    EXPECT_EQ(asked.params, (std::map<std::string, std::string>{{"fields", "id,first_name,last_name,email,friends"}}));
}

// Lists from several networks can pile up in one scene when sign-ins fail for want of a
// connection. Which one is followed depends on the fixed order, not on the network that finally
// signed the player in or on the order in which the lists came.
TEST_F(AccountSceneLoginMethodTest, WithFriendsInSeveralListsOnlyTheFirstInTheOrderFacebookGameCenterGoogleIsFollowed) {
    addAccount(R"({"displayName": "Cy", "facebookId": "fb-2"})");
    addAccount(R"({"displayName": "Di", "googleId": "g-3"})");
    addAccount(R"({"displayName": "Ed", "gameCenterId": "gc-2"})");
    eng::UserDefault::getInstance()->setBoolForKey("allDataSynced", true);
    eng::Application::getInstance()->setTargetPlatform(eng::Platform::IPhone);
    const char* const facebookFriends =
        R"({"id":"fb-1","first_name":"Ann","last_name":"Lee","friends":{"data":[{"id":"fb-2"}]}})";
    // Has no friends key, so a sign-in with it adds no Facebook list.
    const char* const facebookAlone = R"({"id":"fb-1","first_name":"Ann","last_name":"Lee"})";
    struct SignIn {
        Route route;
        const char* credentials;
    };
    struct Case {
        const char* name;
        // The answers taken offline (each sign-in stops at the shell's
        // alert), then the one taken online, whose sign-in is sent.
        std::vector<SignIn> offline;
        // The network that signs the player in; in each case below it differs from the one whose
        // friends are followed.
        SignIn online;
        const char* followed;
    } const cases[] = {
        {"all three lists, signed in by google",
         {{Route::FacebookEvent, facebookFriends}, {Route::GameCenter, R"(["gc-2"])"}},
         {Route::Google, R"(["g-3"])"},
         R"("service":"facebook","serviceIds":["fb-2"])"},
        {"game center and google, signed in by google",
         {{Route::GameCenter, R"(["gc-2"])"}},
         {Route::Google, R"(["g-3"])"},
         R"("service":"gamecenter","serviceIds":["gc-2"])"},
        {"google and an empty game center list, signed in by facebook without friends",
         {{Route::Google, R"(["g-3"])"}, {Route::GameCenter, "[]"}},
         {Route::FacebookEvent, facebookAlone},
         R"("service":"google","serviceIds":["g-3"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One scene serves the whole case. The lists are gathered in it, so opening it again
        // between the sign-ins would begin without them.
        KXMainLoginScreen* screen = openLoginMethod();
        ASSERT_NE(screen, nullptr);
        const size_t follows = requestsTo("/follow HTTP").size();
        // Offline, a sign-in gets no further than the alert, but the list that came with it is
        // kept.
        setOnline(false);
        for (const SignIn& early : c.offline) {
            signInBy(screen, early.route, early.credentials);
            wait(0.3);
        }
        setOnline(true);
        // In the third case Facebook brings no list and Game Center's is empty, so both are passed
        // over and the Google list with g-3 is followed, although Facebook signed the player in.
        signInBy(screen, c.online.route, c.online.credentials);
        wait(1.5);
        EXPECT_NE(running<KXLogoutScreen>(), nullptr);
        const auto followed = requestsTo("/follow HTTP");
        // Up to three lists are there, yet a single request goes out, carrying the one chosen.
        ASSERT_EQ(followed.size(), follows + 1) << "one list is followed";
        EXPECT_NE(followed.back().body.find(c.followed), std::string::npos) << followed.back().body;
    }
}

TEST_F(AccountSceneLoginMethodTest, TheGameCenterButtonIsThereOnlyWhereThePlatformHasGameCenter) {
    const std::pair<eng::Platform, bool> platforms[] = {
        {eng::Platform::Android, false}, {eng::Platform::IPhone, true}, {eng::Platform::IPad, true}};
    for (const auto& [platform, built] : platforms) {
        SCOPED_TRACE(static_cast<int>(platform));
        // Set before the scene is opened, because the button is built, or left out, while the
        // scene is created.
        eng::Application::getInstance()->setTargetPlatform(platform);
        KXMainLoginScreen* screen = openLoginMethod();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getElement(KXMainLoginScreen::kGameCenterButton) != nullptr, built);
        // The Google button does not depend on the platform; it also shows that the elements were
        // built at all when the other one is missing.
        EXPECT_NE(screen->getElement(KXMainLoginScreen::kGoogleButton), nullptr);
    }
    // Credentials that never come as a dictionary take the loader down and sign nobody in.
    KXMainLoginScreen* screen = running<KXMainLoginScreen>();
    // The loop ended on the iPad, so the running scene has the button.
    ASSERT_TRUE(press(screen, KXMainLoginScreen::kGameCenterButton));
    EXPECT_EQ(loaderCount(), 1);
    dispatch("gameCenterCredentialsReceived", nullptr);
    // No wait in between: the handler of the event takes the loader down itself, which the press
    // had put up.
    EXPECT_EQ(loaderCount(), 0);
    EXPECT_TRUE(logs->contains("failed to get the game center credentials dictionary from the event"));
    wait(0.5);
    // Half a second later the same scene is still running, so no sign-in was under way unseen.
    EXPECT_EQ(running<KXMainLoginScreen>(), screen);
    EXPECT_TRUE(requestsTo("/user/auth").empty());
}

TEST_F(AccountSceneLoginMethodTest, APlugInThatIsNotLoggedInIsAskedNothing) {
    host().reactions().remove("loginWithFacebook");
    // The login will answer with 0 and this text, which the log check below expects to find.
    host().facebook().scriptLogin(false, "cancelled");
    KXMainLoginScreen* screen = openLoginMethod();
    ASSERT_TRUE(press(screen, KXMainLoginScreen::kFacebookButton));
    eng::FacebookPlugin::getInstance()->login();
    wait(0.5);
    EXPECT_TRUE(logs->contains("##FB isLogin: 0, error: cancelled"));
    EXPECT_TRUE(logs->contains("login failed"));
    // A request for the profile makes sense after a successful login alone, so none may have been
    // made.
    EXPECT_TRUE(host().facebook().requests().empty());
    EXPECT_EQ(running<KXMainLoginScreen>(), screen);
    EXPECT_TRUE(requestsTo("/user/auth").empty());
}

TEST_F(AccountSceneLoginMethodTest, TheOwnAccountButtonAndBackLeadWhereTheBackTypeSays) {
    KXMainLoginScreen* screen = openLoginMethod();
    ASSERT_TRUE(press(screen, KXMainLoginScreen::kOwnAccountButton));
    wait(0.3);
    EXPECT_NE(running<KXGlentAccountLoginScreen>(), nullptr);

    screen = openLoginMethod(BACK_BTN_TO_MAIN_SCENE);
    // The type given at creation is now in ScreenState, where the own-account scene finds it when
    // its back key is pressed.
    EXPECT_EQ(ScreenState::getInstance()->getLoginBackSceneType(), BACK_BTN_TO_MAIN_SCENE);
    kxtest::releaseBackKey();
    wait(0.3);
    KXMainScreen* main = running<KXMainScreen>();
    ASSERT_NE(main, nullptr);
    // The older main scene comes up with its menu already shown.
    EXPECT_EQ(main->getState(), MAIN_SCREEN_MENU_SHOWN);

    screen = openLoginMethod(BACK_BTN_FADE_ONLY);
    EXPECT_EQ(ScreenState::getInstance()->getLoginBackSceneType(), BACK_BTN_FADE_ONLY);
    kxtest::releaseBackKey();
    wait(0.5);
    // The same pointer: with this back type no other scene is opened.
    EXPECT_EQ(running<KXMainLoginScreen>(), screen) << "only the elements fade";
    // Without a network chosen an upload's end only reports the impossible.
    dispatch("syncDataCompleted", nullptr);
    EXPECT_TRUE(logs->contains("FATAL ERROR: This should never happen!"));
    // Covers the whole test, since nothing in it, including the event without a chosen network,
    // may send a sign-in.
    EXPECT_TRUE(requestsTo("/user/auth").empty());
}

}  // namespace
