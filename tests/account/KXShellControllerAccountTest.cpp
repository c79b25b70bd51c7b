// The shell controller's account requests: connectivity, the choice between
// a plain sign-in and an added service, the loader and the login state.
#include <functional>
#include <string>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "account/AccountServiceTest.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

class KXShellControllerAccountTest : public kxtest::AccountServiceTest {
protected:
    KXShellController* shell() { return KXShellController::getInstance(); }
    eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
    // An empty list gives an empty array, not null; the "follow nobody" case passes one.
    static eng::Array* ids(std::initializer_list<const char*> values) {
        eng::Array* array = eng::Array::create();
        for (const char* value : values) array->addObject(eng::String::create(value));
        return array;
    }
    // Writes the id to the save object and the flag to the settings, but leaves the "userId"
    // setting alone. A test that needs that setting as well stores it itself, as the friends list
    // test does. The caller installs a save first.
    void signInAnonymouslyAs(unsigned userId) {
        shell()->getUserDataControllerObject()->getUserData()->updateDisplayNameAndUserId("", userId);
        settings()->setBoolForKey("anonymousLogin", true);
    }
};

TEST_F(KXShellControllerAccountTest, OfflineEveryRequestShowsTheConnectivityAlertAndSendsNothing) {
    installSave(0);
    // Without an account id and a friend's name the friends list and the search send nothing even
    // online, as the loader test shows. Both are stored here so that the missing connection is
    // what stops them.
    settings()->setIntegerForKey("userId", 7);
    settings()->setStringForKey("glent_friend_userName", "bo");
    setOnline(false);
    const std::vector<std::function<void(KXShellController*)>> requests = {
        [](KXShellController* s) { s->loginUserViaFacebook("fb1", "Ann", "Lee", ""); },
        [](KXShellController* s) { s->loginUserViaGoogle("g1", "Ann", ""); },
        [](KXShellController* s) { s->loginUserViaGameCenter("gc1", "Ann"); },
        [](KXShellController* s) { s->loginUserViaGlentworks(); },
        [](KXShellController* s) { s->addFacebookToUserAccount("fb1", "Ann", "Lee", ""); },
        [](KXShellController* s) { s->createNewGlentworksAccount(); },
        [](KXShellController* s) { s->resetGlentworksAccountPassword(); },
        [](KXShellController* s) { s->downloadFriendsListFromServer(); },
        [](KXShellController* s) { s->searchForGlentworksUser(); },
        [](KXShellController* s) { s->followFriendsPlayingBramlow2(SOCIAL_SERVICE_FACEBOOK, ids({"x"}), true); },
        [](KXShellController* s) { s->downloadLevelLeaderboards("1"); },
        [](KXShellController* s) { s->fetchOpponentScoresFromServerOnMatchRestart(5); },
    };
    for (size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        requests[i](shell());
        // An assertion and not an expectation, because the next line reads the first alert.
        ASSERT_EQ(alerts().size(), 1u);
        EXPECT_EQ(alerts()[0].second, "Internet Connectivity Failure");
        EXPECT_EQ(loaderCount(), 0);
        // Takes this request's alert away again; otherwise the second pass would count two alerts
        // and fail.
        scene()->removeAllChildren();
    }
    // The device sign-in stands outside the list because it behaves differently: it reports the
    // missing connection by returning false and shows no alert.
    EXPECT_FALSE(shell()->loginUserViaDeviceId());
    EXPECT_TRUE(alerts().empty());
    // Anything sent by mistake gets its chance to reach the server before its log is read.
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(KXShellControllerAccountTest, AnAnonymousPlayerAddsTheServiceToHisAccountOthersSignIn) {
    installSave(0);
    // The flag decides, not the id: the first two cases share user 42, yet only the anonymous one
    // sends "playerId". The third shows that a player without an id signs in plainly too.
    struct Case {
        bool anonymous;
        unsigned userId;
        const char* body;
    } cases[] = {
        {true, 42,
         R"({"email":"","facebookId":"fb1","firstName":"Ann","lastName":"Lee","method":"facebook","playerId":"42"})"},
        {false, 42, R"({"email":"","facebookId":"fb1","firstName":"Ann","lastName":"Lee","method":"facebook"})"},
        {false, 0, R"({"email":"","facebookId":"fb1","firstName":"Ann","lastName":"Lee","method":"facebook"})"},
    };
    // The server's log keeps growing over the cases, so this counts the requests already checked.
    // In the third case it is 2: three requests must be there, and the one at index 2 is compared.
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Id and flag are both set afresh, so that nothing left by the answer to the previous case
        // takes part in the choice.
        shell()->getUserDataControllerObject()->getUserData()->updateDisplayNameAndUserId("", c.userId);
        settings()->setBoolForKey("anonymousLogin", c.anonymous);
        shell()->loginUserViaFacebook("fb1", "Ann", "Lee", "");
        EXPECT_EQ(loaderCount(), 0);  // the scenes raise it before a Facebook sign-in
        settle();
        // One copy serves the count and the comparison, as each call reads the log file again.
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), seen + 1);
        EXPECT_EQ(requests[seen++].body, c.body);
        scene()->removeAllChildren();
    }
}

TEST_F(KXShellControllerAccountTest, OnlySomeRequestsRaiseTheLoader) {
    installSave(0);
    // The own service's sign-in, the registration and the password reset take no arguments, so
    // what they work with has to be stored beforehand.
    eng::UserDefault::getInstance()->setStringForKey("glent_userName", "a@b.c");
    eng::CredentialStore::getInstance()->store("glent_password", "pw");
    // The loader count is the one right after the call, while "sent" is what this case adds to the
    // server's log. Rows ending in 0, 0 are requests dropped before they raise a loader or reach
    // the network.
    struct Case {
        const char* name;
        std::function<void(KXShellController*)> request;
        int loaders;
        size_t sent;
    } cases[] = {
        {"google", [](KXShellController* s) { s->loginUserViaGoogle("g1", "Ann", ""); }, 1, 1},
        {"game center", [](KXShellController* s) { s->loginUserViaGameCenter("gc1", "Ann"); }, 0, 1},
        {"own service", [](KXShellController* s) { s->loginUserViaGlentworks(); }, 0, 1},
        {"registration", [](KXShellController* s) { s->createNewGlentworksAccount(); }, 1, 1},
        {"password reset", [](KXShellController* s) { s->resetGlentworksAccountPassword(); }, 1, 1},
        {"follow without loader",
         [](KXShellController* s) { s->followFriendsPlayingBramlow2(SOCIAL_SERVICE_GLENTWORKS, ids({"8"}), false); }, 0,
         1},
        {"follow nobody",
         [](KXShellController* s) { s->followFriendsPlayingBramlow2(SOCIAL_SERVICE_GLENTWORKS, ids({}), true); }, 0, 0},
        {"search for nothing stored", [](KXShellController* s) { s->searchForGlentworksUser(); }, 0, 0},
        {"friends without an account", [](KXShellController* s) { s->downloadFriendsListFromServer(); }, 0, 0},
        {"Facebook added without an account",
         [](KXShellController* s) { s->addFacebookToUserAccount("fb1", "Ann", "Lee", ""); }, 0, 0},
        {"leaderboard of no level", [](KXShellController* s) { s->downloadLevelLeaderboards(""); }, 0, 0},
        {"leaderboard", [](KXShellController* s) { s->downloadLevelLeaderboards("1"); }, 1, 1},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answers before signed the player in: each case starts signed out.
        settings()->removeKey("userId");
        c.request(shell());
        EXPECT_EQ(loaderCount(), c.loaders);
        // Held back so that the answers' alerts and loader removals stay out of the count.
        ASSERT_TRUE(eng::HttpClient::getInstance()->waitForIdle(5000));
        // A running total, since the log is not emptied between cases. The first six cases bring
        // it to 6, the next five add nothing, and the last leaderboard makes it 7. A request sent
        // by a case that should be silent therefore fails at that case.
        sent += c.sent;
        EXPECT_EQ(server.requests().size(), sent);
        // Lets the answers held back above arrive now, within their own case, before the scene is
        // cleared. Left pending, they could put alerts or loader removals into the next case.
        eng::Director::getInstance()->stepSeconds(0.2);
        scene()->removeAllChildren();
    }
}

TEST_F(KXShellControllerAccountTest, AnonymousPlayersHaveNoFriendsListAndAddNoFacebook) {
    installSave(0);
    signInAnonymouslyAs(42);
    // The id is in the save and in the settings, so a missing account cannot be the reason why the
    // two requests below send nothing.
    settings()->setIntegerForKey("userId", 42);
    shell()->downloadFriendsListFromServer();
    shell()->addFacebookToUserAccount("fb1", "Ann", "Lee", "");
    settle();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(loaderCount(), 0);

    // Only the flag changes and the id stays 42, which shows that being anonymous was what held
    // the friends list back. The count of 1 below also confirms that nothing from the first half
    // arrived late.
    settings()->setBoolForKey("anonymousLogin", false);
    shell()->downloadFriendsListFromServer();
    settle();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].requestLine, "GET /api/pellock2/user/42/following HTTP/1.1");
}

// No save is installed: the two login questions are answered here after nothing but the settings
// have changed.
TEST_F(KXShellControllerAccountTest, LoginStateAndTheOneLoader) {
    EXPECT_FALSE(shell()->isUserLoggedIn());
    EXPECT_FALSE(shell()->isUserLoggedInAnonymously());
    settings()->setIntegerForKey("userId", 3);
    settings()->setBoolForKey("anonymousLogin", true);
    EXPECT_TRUE(shell()->isUserLoggedIn());
    EXPECT_TRUE(shell()->isUserLoggedInAnonymously());

    listen("shellScreenHop");
    // The second call finds a loader in place and adds none, yet it still announces itself: one
    // loader, two "shellScreenHop" events. A listener must therefore not take the number of events
    // for the number of loaders.
    shell()->addLoaderScreen();
    shell()->addLoaderScreen();
    EXPECT_EQ(loaderCount(), 1);
    EXPECT_EQ(heardCount("shellScreenHop"), 2);
    shell()->removeLoaderScreen(0);
    // Removing a loader that is already gone has to be harmless, since adds and removals need not
    // come in pairs: two adds left just one loader.
    shell()->removeLoaderScreen(0);
    EXPECT_EQ(loaderCount(), 0);
}

TEST_F(KXShellControllerAccountTest, AnUploadWithNothingToSendCountsAsDoneOnTheNextFrame) {
    installSave(0);
    listen("syncDataCompleted");
    shell()->syncAnonymousUserDataWithServerBeforeAuthentication(true);
    // The event must not come from within the call itself. It is due one frame later, so a caller
    // that starts listening just after the call still hears it.
    EXPECT_EQ(heardCount("syncDataCompleted"), 0);
    stepFrames(1);
    EXPECT_EQ(heardCount("syncDataCompleted"), 1);
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(KXShellControllerAccountTest, TheTestSaveWriterKeepsToPlainFileNames) {
    shell()->saveTestGameDataJsonAtWriteablePath("{}", "sample.json");
    EXPECT_EQ(kxtest::readFile(writable("sample.json")), "{}");
    // Refused are the empty name, a way out of the folder, a subfolder and the parent folder
    // itself. The plain name above is written, so the refusals are not due to the writer failing
    // altogether.
    for (const char* name : {"", "../escape.json", "sub/dir.json", ".."}) {
        shell()->saveTestGameDataJsonAtWriteablePath("{\"x\": 1}", name);
        // For the empty name *name is the terminating zero, so this expectation holds whatever
        // isFileExist answers. That case rests on the logged assertion checked after the loop.
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable(name)) && *name) << name;
    }
    EXPECT_TRUE(logs->hasLine("Assert failed: The file name can not be empty"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(_writable + "../escape.json"));
}

TEST_F(KXShellControllerAccountTest, TheSampleAccountRebuildsTheSave) {
    installSave(0);
    shell()->validateAndCreateTestUserData();
    // Fetched after the rebuild and not before, because a rebuild can put a new save object in
    // place of the old one, as the session test below shows.
    CUserData* save = shell()->getUserDataControllerObject()->getUserData();
    // These figures belong to the sample account that the call above builds; whoever changes the
    // sample has to change them too.
    EXPECT_EQ(save->getUserId(), 4242u);
    EXPECT_EQ(save->getUserDollarAmount(), 1500u);
    EXPECT_EQ(save->getNumberOfLevelsPlayed(), 2u);
    EXPECT_FALSE(logs->contains("FATAL ERROR"));
}

// The shell's session works on the shell's own data and names the shell:
// the save it rebuilds is the shell's, and so is the answer's sender.
TEST_F(KXShellControllerAccountTest, TheShellsSessionRebuildsTheShellsSaveAndNamesTheShell) {
    installSave(0);
    listen("syncCompleted");
    // Kept only to compare addresses. The session replaces the save, so this pointer must not be
    // followed after the answer has been handled.
    CUserData* before = shell()->getUserDataControllerObject()->getUserData();
    // The answer goes straight into the completion handler, without a server. Its numbers are JSON
    // strings, and "77" and "40" have to come out as the numbers 77 and 40.
    shell()->syncUserDataRequestCompleted(
        nullptr, answer(200, R"({"userId": "77", "displayName": "Ann", "playerCurrencyAmount": "40", "levels": [],
                                "items": [], "total_stats": [{"runs": "3"}]})"));
    EXPECT_EQ(heardData("syncCompleted"), (std::vector<std::string>{"shell"}));
    CUserData* after = shell()->getUserDataControllerObject()->getUserData();
    EXPECT_NE(after, before);
    EXPECT_EQ(after->getUserId(), 77u);
    EXPECT_EQ(after->getUserDollarAmount(), 40u);
    // The rebuilt save must have reached the file too, where the id stands as a quoted string.
    EXPECT_NE(savedFile().find("\"77\""), std::string::npos);
    EXPECT_EQ(shell()->getAccountSession() != nullptr, true);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the test that runs through several sign-ins in a row a
// suite name of its own.
class KXShellControllerAccountServiceTest : public KXShellControllerAccountTest {};

TEST_F(KXShellControllerAccountServiceTest, AnAnonymousPlayerMeetsTheServicesConflictAndThenAddsAFreeIdentity) {
    installSave(0);
    // The service answers with the id it gave the prepared account. As that is 1001, the device
    // sign-in below gets 1002, and the later checks build on this number.
    EXPECT_EQ(server.control("/control/accounts", R"([{"facebookId": "fb-taken", "displayName": "Other"}])"), "[1001]");
    settings()->setStringForKey("deviceId", "dev-42");
    listen("userDataUpdatedOnAuth");
    ASSERT_TRUE(shell()->loginUserViaDeviceId());
    settle();
    ASSERT_EQ(settings()->getIntegerForKey("userId"), 1002);
    settings()->setBoolForKey("anonymousLogin", true);  // as the shell does after the first sign-in

    shell()->loginUserViaFacebook("fb-taken", "Ann", "Lee", "");
    settle();
    EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{
                            {"The Facebook account you have tried to connect is already linked to another account.",
                             "ACCOUNT CONFLICT"}}));
    // A refused identity leaves the player anonymous, so the next attempt is again an addition to
    // his account and not a plain sign-in.
    EXPECT_TRUE(settings()->getBoolForKey("anonymousLogin"));
    // Clears the conflict alert; otherwise the check for no alerts after the second attempt would
    // find it.
    scene()->removeAllChildren();

    shell()->loginUserViaFacebook("fb-free", "Ann", "Lee", "");
    settle();
    EXPECT_TRUE(alerts().empty());
    // One event from the device sign-in and one from the free identity. The conflict in between
    // must not raise any.
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 2);
    // The default is true, so a missing key would fail here: only a stored false passes.
    EXPECT_FALSE(settings()->getBoolForKey("anonymousLogin", true));
    EXPECT_EQ(settings()->getStringForKey("loginMethod"), "facebook");
    // Still the id of the device sign-in: the identity was added to the same account, and no new
    // one was made.
    EXPECT_EQ(shell()->getUserDataControllerObject()->getUserData()->getUserId(), 1002u);
    EXPECT_NE(server.state().find("\"facebookId\": \"fb-free\""), std::string::npos);
}

}  // namespace
