// The account session's completions: what each answer stores, dispatches
// and shows. The session is built alone, with an API client and an owner of
// its own; the data it reaches are the catalogues and the save the fixture
// installs (the data models find one another through the shell).
#include <string>
#include <vector>

#include "Classes/KXAccountSession.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/support.h"
#include "account/AccountServiceTest.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "support/CraftedAnswers.h"
#include "support/TimeoutScale.h"

namespace {

// Drives an account session's answers two ways: through a whole exchange with the test server, run
// to its end by settle(), or by handing a made-up answer straight to a completion. Each test first
// installs a save and names the events to listen for, then compares alerts, loaders, settings, the
// save in memory and the file on disk. The fixture lends the session a node, a client and look-ups
// into the shell, so these must stay alive until the session is gone. Tests that loop over answers
// empty the scene after each round, so the next comparison of alerts starts from none.
constexpr const char* kFailure = "Something went wrong. It probably isn't your fault. Try again in a while!";
// One level with 2 stars and a best of 25. The server record below gives the same level 3 stars
// and a best of 31, so a check can tell whose progress the game holds.
constexpr const char* kPlayedLevel =
    R"([{"id": "1", "metric": "runs", "best": "25", "stars": "2", "playedCount": "3",
        "power": "0", "speed": "0", "timing": "0"}])";

// A server record with progress: one level with three stars and 900 dollars.
const std::string kRecordWithProgress = R"({"userId": "5150", "displayName": "Server Player",
    "playerCurrencyAmount": "900", "unlockedChallenges": "2",
    "levels": [{"id": "1", "metric": "runs", "best": "31", "stars": "3", "playedCount": "4",
                "power": "0", "speed": "0", "timing": "0"}],
    "items": [], "total_stats": [{"runs": "31"}]})";

// Holds the session together with what it borrows. Everything is made anew for each test, and
// TearDown takes it apart in the reverse order of need: the session first, the shared account
// fixture last.
class KXAccountSessionAnswersTest : public kxtest::AccountServiceTest {
protected:
    // The base fixture runs first. The save is not there yet at this point: each test installs its
    // own afterwards.
    void SetUp() override {
        AccountServiceTest::SetUp();
        owner = eng::Node::create();
        // The fixture's own reference keeps the node for the whole test; TearDown gives it back
        // with release().
        owner->retain();
        // The base fixture is told which node this is. The synchronisation test expects the word
        // "owner" as the data of an event that carries it.
        _namedOwner = owner;
        KXAccountSession::Owner bindings;
        bindings.ref = owner;
        // A pointer to the fixture's member, not a client of the session's own, so the client has
        // to outlive the session.
        bindings.api = &api;
        // The bindings are functions and not pointers, so the shell is asked at the moment the
        // session needs the data. A pointer taken here would date from before the test installed
        // its save.
        bindings.userData = [] { return KXShellController::getInstance()->getUserDataControllerObject(); };
        bindings.levelData = [] { return KXShellController::getInstance()->getLevelDataControllerObject(); };
        // Rebuilding the save stays the shell's work; the session only passes the record on and
        // gets the shell's result back.
        bindings.recreateUserData = [](eng::Dictionary* record) {
            return KXShellController::getInstance()->recreateUserData(record);
        };
        session = std::make_unique<KXAccountSession>(std::move(bindings));
    }
    void TearDown() override {
        // The session goes while its owner, its client and the shell's data still exist.
        session.reset();
        // A loader removal still scheduled on the owner goes with it.
        eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(owner);
        // Cleared before the release, so the base fixture's TearDown is not left with a pointer to
        // a node that may be gone.
        _namedOwner = nullptr;
        owner->release();
        AccountServiceTest::TearDown();
    }
    KXShellController* shell() { return KXShellController::getInstance(); }
    // Looked up on every call, because a record with progress puts a new object in place of the
    // old one. A pointer kept across a completion may no longer be the save in use.
    CUserData* save() { return shell()->getUserDataControllerObject()->getUserData(); }
    eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }

    HttpManagerWrapper api;
    eng::Node* owner = nullptr;
    std::unique_ptr<KXAccountSession> session;
};

TEST_F(KXAccountSessionAnswersTest, AFailedExchangeShowsTheStatusAndRemovesTheLoaderATenthOfASecondLater) {
    installSave(100);
    // The body is valid JSON, so it is the status and not the text that makes this exchange fail.
    server.behave("/api/pellock2/user/auth", R"({"status": 500, "body": "{}"})");
    listen("userDataUpdatedOnAuth");
    session->loginUserViaGoogle("g1", "Ann", "a@b.c");  // the one sign-in that raises the loader itself
    ASSERT_EQ(loaderCount(), 1);
    settle();

    EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{
                            {std::string(kFailure) + "\nHTTP Status Code: 500", "OOPS!"}}));
    // The frame that ran the completion is the first of the six that make 0.1 s.
    EXPECT_EQ(loaderCount(), 1);
    // The completion's frame and these four make five, 5/60 s or about 0.083 s, which is short of
    // 0.1 s. One more frame makes six and the loader goes.
    stepFrames(4);
    EXPECT_EQ(loaderCount(), 1);
    stepFrames(1);
    EXPECT_EQ(loaderCount(), 0);
    // A failed sign-in announces nothing and records no login method, so the next start does not
    // take the player for signed in.
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 0);
    EXPECT_FALSE(settings()->hasKey("loginMethod"));
}

// Both rounds end without an HTTP status, one by waiting too long and one by a closed connection,
// and must look the same to the player.
TEST_F(KXAccountSessionAnswersTest, AServiceThatAnswersTooLateOrNotAtAllEndsLikeAFailedExchange) {
    installSave(100);
    eng::UserDefault::getInstance()->setStringForKey("deviceId", "dev-42");
    // An answer past the client's read time-out (the requests before took the
    // default one), on the suite's scale, and none at all.
    const int readTimeout = eng::HttpClient::getInstance()->getTimeoutForRead();
    // The delay is worked out from the client's current read time-out, so the answer stays late
    // when that time-out or the suite's scale changes.
    const std::string late = "{\"delay\": " + std::to_string(kxtest::delayPastTimeout(readTimeout)) + ", \"times\": 1}";
    for (const std::string& behaviour : {late, std::string(R"({"close": true, "times": 1})")}) {
        SCOPED_TRACE(behaviour);
        server.behave("/api/pellock2/user/auth", behaviour);
        // A device sign-in does not raise the loader, so the test puts one up for the completion
        // to remove.
        session->addLoaderScreen();
        ASSERT_TRUE(session->loginUserViaDeviceId());
        settle();
        // The alert shows 0 because no status line ever arrived.
        EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{
                                {std::string(kFailure) + "\nHTTP Status Code: 0", "OOPS!"}}));
        eng::Director::getInstance()->stepSeconds(0.1);
        EXPECT_EQ(loaderCount(), 0);
        // Takes the alert away; otherwise the second round would find two where it expects one.
        scene()->removeAllChildren();
    }
    // 0 is the id of a save that belongs to no account yet, and neither round changed it.
    EXPECT_EQ(save()->getUserId(), 0u);
}

// The service opens a new account without progress. The session then keeps the local dollars and
// levels, takes over only the account's identity, and writes the file again so that both are
// stored together.
TEST_F(KXAccountSessionAnswersTest, AFreshRecordTakesOverTheLocalProgressAndRewritesTheSave) {
    installSave(700, kPlayedLevel);
    eng::UserDefault::getInstance()->setStringForKey("deviceId", "dev-42");
    listen("userDataUpdatedOnAuth");
    ASSERT_TRUE(session->loginUserViaDeviceId());
    settle();

    ASSERT_EQ(heardCount("userDataUpdatedOnAuth"), 1);
    EXPECT_EQ(settings()->getStringForKey("loginMethod"), "anonymous");
    EXPECT_EQ(save()->getUserId(), 1001u);  // the service's first account
    EXPECT_EQ(settings()->getIntegerForKey("userId"), 1001);
    EXPECT_EQ(save()->getUserDollarAmount(), 700u);
    // The played level is still there under the new id, which shows that the save was not replaced
    // by the empty account.
    ASSERT_NE(save()->getLevelInfoObject("1"), nullptr);

    // The file is read back and parsed, because the checks above see only the object in memory.
    eng::Dictionary* written = convertJsonStringToDictionary(savedFile());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->textForKey("userId"), "1001");
    EXPECT_EQ(written->textForKey("playerCurrencyAmount"), "700");
    EXPECT_EQ(written->get<eng::Array>("levels")->count(), 1u);
    EXPECT_TRUE(alerts().empty());
}

// The opposite of a fresh account: the server's 900 dollars and 3 stars win over the local 700 and
// 2. The completion is called directly, and the answer's tag, "facebook", is what ends up as the
// login method.
TEST_F(KXAccountSessionAnswersTest, ARecordWithProgressReplacesTheSaveAndEveryObjectIsFetchedAnew) {
    installSave(700, kPlayedLevel);
    listen("userDataUpdatedOnAuth");
    CUserData* before = save();
    before->retain();  // keeps the old object readable to show it is not the one in use
    // Switched off first, so that finding it on afterwards can only be the completion's doing.
    shell()->disableDataSyncing();
    session->authenticateUserRequestCompleted(nullptr, answer(200, kRecordWithProgress, "facebook"));
    // Synchronising goes on once the save is rebuilt.
    EXPECT_TRUE(shell()->isDataSyncingEnabled());

    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 1);
    // Comparing addresses is sound only while the old object is retained: once freed, its address
    // could be given to the new one.
    EXPECT_NE(save(), before);
    before->release();
    EXPECT_EQ(save()->getUserId(), 5150u);
    EXPECT_EQ(save()->getUserDollarAmount(), 900u);
    EXPECT_EQ(settings()->getIntegerForKey("userId"), 5150);
    EXPECT_EQ(settings()->getStringForKey("loginMethod"), "facebook");
    // The level is fetched after the completion, through the level controller, to show that the
    // catalogue too has the server's 3 stars.
    CLevelData* level = shell()->getLevelDataControllerObject()->getLevelDataInfo("1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getStarsEarned(), 3u);
    EXPECT_NE(savedFile().find("\"5150\""), std::string::npos);
}

// Five records go through two completions, ten rounds in all. Each round must end with the one
// general alert and leave the save object, the file and the settings as they were.
TEST_F(KXAccountSessionAnswersTest, ARecordWithoutEveryProgressListIsRefusedAndTheSaveGoesOn) {
    installSave(700, kPlayedLevel);
    listen("userDataUpdatedOnAuth");
    const std::string saveBefore = savedFile();
    CUserData* before = save();
    // In the first record the levels are text and the totals an object, where an accepted record
    // has lists. The third has a proper level but no totals. The last has everything, yet a single
    // 7 among its levels is enough to refuse it.
    const char* const records[] = {
        R"({"userId":7,"displayName":"Ann","levels":"x","items":[],"total_stats":{}})",
        // Empty lists but no totals: not fresh, and not a full account either.
        R"({"userId":"8","displayName":"Bo","levels":[],"items":[]})",
        R"({"userId":"9","levels":[{"id": "1", "best": "99", "stars": "3"}],"items":[]})",
        // Level entries that are not level objects: read past, they would
        // replace the save with an account of fewer levels, or none.
        R"({"userId":"10","displayName":"Cy","playerCurrencyAmount":"0","levels":[1,"x",null,[2]],"items":[],
            "total_stats":[{"runs":"1"}]})",
        R"({"userId":"11","levels":[{"id": "1", "best": "99", "stars": "3"}, 7],"items":[],"total_stats":[]})",
    };
    for (const char* tag : {"facebook", "google"}) {
        for (const char* record : records) {
            SCOPED_TRACE(std::string(tag) + " " + record);
            session->addLoaderScreen();
            // Adding a service changes the account only for an anonymous player, so without this
            // setting the second completion would leave the save alone for another reason than the
            // bad record.
            if (std::string(tag) == "google") settings()->setBoolForKey("anonymousLogin", true);
            // Both completions have the same signature, so one member pointer serves either and
            // the rest of the round is shared.
            auto completion = std::string(tag) == "google" ? &KXAccountSession::addServiceToUserAccountRequestCompleted
                                                           : &KXAccountSession::authenticateUserRequestCompleted;
            (session.get()->*completion)(nullptr, answer(200, record, tag));
            EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{{kFailure, "OOPS!"}}));
            eng::Director::getInstance()->stepSeconds(0.1);
            EXPECT_EQ(loaderCount(), 0);
            scene()->removeAllChildren();
        }
    }
    // Nothing names an account that never became the save.
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 0);
    // The same object as before, not an equal one rebuilt from the file.
    EXPECT_EQ(save(), before);
    EXPECT_EQ(savedFile(), saveBefore);
    EXPECT_FALSE(settings()->hasKey("loginMethod"));
    EXPECT_FALSE(settings()->hasKey("userId"));
    // The player is still anonymous, so a later attempt to connect an account can succeed.
    EXPECT_TRUE(settings()->getBoolForKey("anonymousLogin"));
    // Later saves of the session still write.
    shell()->addDollarAmount(5);
    eng::Dictionary* written = convertJsonStringToDictionary(savedFile());
    ASSERT_NE(written, nullptr);
    // 700 and the 5 just added: the refused records neither changed the amount nor stopped the
    // writing.
    EXPECT_EQ(written->textForKey("playerCurrencyAmount"), "705");
    EXPECT_EQ(written->get<eng::Array>("levels")->count(), 1u);
}

// Every answer here has status 200, so the outcome is read from the body alone. Most cases are
// refusals; the last is a reset that worked, which also ends with an alert and stores nothing. For
// a failed reset the text is fixed, whatever the error says, while other refusals show the
// server's own words.
TEST_F(KXAccountSessionAnswersTest, UnusableAnswersAndRefusalsStoreNothingAndEndWithAnAlert) {
    struct Case {
        const char* name;
        void (KXAccountSession::*completion)(eng::HttpClient*, eng::HttpResponse*);
        const char* body;
        // The service the answer belongs to. On a conflict it picks the sentence: "facebook",
        // "glentWorks" and "google" have one each, while "gameCenter" falls back to the server's
        // "Conflict".
        const char* tag;
        // The message first and the title second, in the order alerts() reports them.
        std::pair<std::string, std::string> alert;
    } cases[] = {
        {"sign-in that is not JSON",
         &KXAccountSession::authenticateUserRequestCompleted,
         "<html>",
         "google",
         {kFailure, "OOPS!"}},
        {"sign-in that is an array",
         &KXAccountSession::authenticateUserRequestCompleted,
         "[]",
         "google",
         {kFailure, "OOPS!"}},
        {"fresh sign-in without a user id",
         &KXAccountSession::authenticateUserRequestCompleted,
         R"({"displayName": "A", "levels": [], "items": [], "total_stats": []})",
         "google",
         {kFailure, "OOPS!"}},
        {"sign-in refused",
         &KXAccountSession::authenticateUserRequestCompleted,
         R"({"error": "Bad password"})",
         "glentWorks",
         {"Bad password", "ERROR"}},
        {"conflict through Facebook",
         &KXAccountSession::addServiceToUserAccountRequestCompleted,
         R"({"error": "Conflict"})",
         "facebook",
         {"The Facebook account you have tried to connect is already linked to another account.", "ACCOUNT CONFLICT"}},
        {"conflict through the own service",
         &KXAccountSession::addServiceToUserAccountRequestCompleted,
         R"({"error": "Conflict"})",
         "glentWorks",
         {"The Glentworks account you have tried to connect is already linked to another account.",
          "ACCOUNT CONFLICT"}},
        {"conflict through Google",
         &KXAccountSession::addServiceToUserAccountRequestCompleted,
         R"({"error": "Conflict"})",
         "google",
         {"The Google account you have tried to connect is already linked to another account.", "ACCOUNT CONFLICT"}},
        {"conflict through Game Center",
         &KXAccountSession::addServiceToUserAccountRequestCompleted,
         R"({"error": "Conflict"})",
         "gameCenter",
         {"Conflict", "ACCOUNT CONFLICT"}},
        {"add service refused",
         &KXAccountSession::addServiceToUserAccountRequestCompleted,
         R"({"error": "Unknown user"})",
         "facebook",
         {"Unknown user", "LOGIN FAILED"}},
        {"registration refused",
         &KXAccountSession::createNewGlentAccountRequestCompleted,
         R"({"error": "Taken"})",
         "",
         {"Taken", "ERROR"}},
        {"registration without a display name",
         &KXAccountSession::createNewGlentAccountRequestCompleted,
         R"({"userId": "9"})",
         "",
         {kFailure, "OOPS!"}},
        {"friends that are an object",
         &KXAccountSession::downloadFriendListFromServerRequestCompleted,
         "{}",
         "",
         {kFailure, "OOPS!"}},
        {"leaderboard that is not JSON",
         &KXAccountSession::downloadLevelLeaderboardsRequestCompleted,
         "oops",
         "",
         {kFailure, "OOPS!"}},
        {"password reset for nobody",
         &KXAccountSession::resetGlentAccountPasswordRequestCompleted,
         R"({"error": "anything"})",
         "",
         {"Oops! Sorry we don't have any user against that email id.", "ERROR"}},
        {"password reset sent",
         &KXAccountSession::resetGlentAccountPasswordRequestCompleted,
         R"({"status": "sent"})",
         "",
         {"You shall receive a password reset link in your mailbox shortly.", "EMAIL SENT"}},
    };
    installSave(700, kPlayedLevel);
    // Makes the player one whose account a service could be added to, so the conflict and refusal
    // cases would show a change if they made one.
    settings()->setBoolForKey("anonymousLogin", true);
    for (const char* event : {"userDataUpdatedOnAuth", "glentAccountCreated", "friendsListDownloadCompleted",
                              "levelLeaderboardsDownloaded"})
        listen(event);
    const std::string saveBefore = savedFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The completions are called without a request before them, so each round needs a loader
        // of its own to see it removed.
        session->addLoaderScreen();
        (session.get()->*c.completion)(nullptr, answer(200, c.body, c.tag));
        // Comparing the whole list also rules out a second alert, such as the general failure
        // after a specific one.
        EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{c.alert}));
        eng::Director::getInstance()->stepSeconds(0.1);
        EXPECT_EQ(loaderCount(), 0);
        scene()->removeAllChildren();
    }
    // Counted once after all rounds; a single stray event in any of them would show here.
    for (const char* event : {"userDataUpdatedOnAuth", "glentAccountCreated", "friendsListDownloadCompleted",
                              "levelLeaderboardsDownloaded"})
        EXPECT_EQ(heardCount(event), 0) << event;
    EXPECT_EQ(savedFile(), saveBefore);
    EXPECT_EQ(save()->getUserId(), 0u);
    EXPECT_FALSE(settings()->hasKey("loginMethod"));
    // Still anonymous after every refusal, the conflicts included.
    EXPECT_TRUE(settings()->getBoolForKey("anonymousLogin"));
}

// Each made from an answer the shell takes: read leniently, the record would
// replace the save and the list would go out with its event.
TEST_F(KXAccountSessionAnswersTest, AnswersThatAreNotStrictJsonEndLikeAnswersThatAreNotJson) {
    installSave(700, kPlayedLevel);
    listen("userDataUpdatedOnAuth");
    listen("friendsListDownloadCompleted");
    const std::string saveBefore = savedFile();
    // Both lists of variants start from a text that is otherwise accepted, so what makes a variant
    // fail is its form and not its content.
    const auto records = kxtest::craftedAnswers(kRecordWithProgress);
    const auto lists = kxtest::craftedAnswers(R"([{"displayName": "Bo", "playerId": "8"}])");
    for (const auto* answers : {&records, &lists}) {
        for (const kxtest::CraftedAnswer& crafted : *answers) {
            SCOPED_TRACE(std::string(answers == &records ? "sign-in: " : "friends: ") + crafted.what);
            session->addLoaderScreen();
            // The address of the list being walked decides which completion gets the text.
            if (answers == &records)
                session->authenticateUserRequestCompleted(nullptr, answer(200, crafted.text, "google"));
            else
                session->downloadFriendListFromServerRequestCompleted(nullptr, answer(200, crafted.text));
            EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{{kFailure, "OOPS!"}}));
            eng::Director::getInstance()->stepSeconds(0.1);
            EXPECT_EQ(loaderCount(), 0);
            scene()->removeAllChildren();
        }
    }
    // A record read leniently would have raised the first event, and a list the second.
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 0);
    EXPECT_EQ(heardCount("friendsListDownloadCompleted"), 0);
    EXPECT_EQ(savedFile(), saveBefore);
    EXPECT_EQ(save()->getUserId(), 0u);
    EXPECT_FALSE(settings()->hasKey("loginMethod"));
}

// The same answer is given twice, and only the anonymousLogin setting differs. The first time the
// event goes out but the account stays; the second time the id, name and login method are taken
// over and the player stops being anonymous.
TEST_F(KXAccountSessionAnswersTest, AddServiceChangesTheAccountOnlyForAnAnonymousPlayer) {
    installSave(700, kPlayedLevel);
    listen("userDataUpdatedOnAuth");
    const std::string fresh = R"({"userId": "77", "displayName": "Ann", "levels": [], "items": [], "total_stats": []})";

    session->addServiceToUserAccountRequestCompleted(nullptr, answer(200, fresh, "facebook"));
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 1);
    EXPECT_EQ(save()->getUserId(), 0u);
    EXPECT_FALSE(settings()->hasKey("loginMethod"));

    settings()->setBoolForKey("anonymousLogin", true);
    session->addServiceToUserAccountRequestCompleted(nullptr, answer(200, fresh, "facebook"));
    EXPECT_EQ(heardCount("userDataUpdatedOnAuth"), 2);
    EXPECT_EQ(save()->getUserId(), 77u);
    EXPECT_EQ(save()->getDisplayName(), "Ann");
    EXPECT_EQ(settings()->getStringForKey("loginMethod"), "facebook");
    // The default is true, so false proves that the setting was written and not merely missing.
    EXPECT_FALSE(settings()->getBoolForKey("anonymousLogin", true));
    EXPECT_NE(savedFile().find("\"77\""), std::string::npos);
}

TEST_F(KXAccountSessionAnswersTest, ListAnswersGoOutWithTheirEvents) {
    installSave(0);
    // A leaderboard belongs to the selected level, so one has to be selected before its answer
    // arrives.
    shell()->getLevelDataControllerObject()->setSelectedChallenge("1");
    for (const char* event : {"glentFriendSearchCompleted", "followFriendsRequestCompleted",
                              "friendsListDownloadCompleted", "levelLeaderboardsDownloaded"})
        listen(event);
    session->searchForGlentworksUserRequestCompleted(nullptr, answer(200, "[]"));
    session->followFriendsRequestCompleted(nullptr, answer(200, R"([{"playerId": "8", "following": true}])"));
    session->downloadFriendListFromServerRequestCompleted(nullptr,
                                                          answer(200, R"([{"displayName": "Bo", "playerId": "8"}])"));
    session->downloadLevelLeaderboardsRequestCompleted(nullptr, answer(200, R"({"leaderboard": []})"));

    EXPECT_EQ(heardData("glentFriendSearchCompleted"), (std::vector<std::string>{"[]"}));
    // The event carries the parsed list, written out again here: true has become "1", and
    // "following" now stands before "playerId".
    EXPECT_EQ(heardData("followFriendsRequestCompleted"),
              (std::vector<std::string>{R"([{"following":"1","playerId":"8"}])"}));
    EXPECT_EQ(heardData("friendsListDownloadCompleted"),
              (std::vector<std::string>{R"([{"displayName":"Bo","playerId":"8"}])"}));
    // The event goes out even though the level keeps no list from this answer.
    EXPECT_EQ(heardCount("levelLeaderboardsDownloaded"), 1);
    // An empty list is refused by the level, which keeps none.
    EXPECT_EQ(shell()->getLevelDataControllerObject()->getSelectedChallengeModel()->getLevelLeaderboardsList(),
              nullptr);
    EXPECT_TRUE(alerts().empty());
}

// A record holds personal data, so the log may tell its length and whether the id was in it, but
// not its content.
TEST_F(KXAccountSessionAnswersTest, UserRecordsAreLoggedOnlyBySizeAndWhetherTheyHoldTheUserId) {
    installSave(0);
    session->authenticateUserRequestCompleted(nullptr, answer(200, kRecordWithProgress, "google"));
    const std::string line = "KXShellController::authenticateUserRequestCompleted: answer of " +
                             std::to_string(kRecordWithProgress.size()) + " bytes, with \"userId\"";
    EXPECT_TRUE(logs->hasLine(line));
    // Checks every line logged during the test, not just the one above, for the display name from
    // the record.
    for (const std::string& logged : logs->lines())
        EXPECT_EQ(logged.find("Server Player"), std::string::npos) << logged;
}

// Covers the two kinds of upload. A signed-in player's answer reports through syncCompleted
// without an alert, even when it is refused or failed; an anonymous player's failure raises the
// alert and sends no event.
TEST_F(KXAccountSessionAnswersTest, SynchronisationAnswers) {
    installSave(700, kPlayedLevel);
    listen("syncCompleted");
    listen("syncDataCompleted");
    // A record the save cannot be rebuilt from leaves it as it was, on disk too.
    session->syncUserDataRequestCompleted(
        nullptr, answer(200, R"({"userId":"10","levels":[1,"x",[2]],"items":[],"total_stats":[{"runs":"1"}]})"));
    EXPECT_EQ(save()->getUserId(), 0u);
    eng::Dictionary* kept = convertJsonStringToDictionary(savedFile());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->textForKey("playerCurrencyAmount"), "700");
    ASSERT_NE(kept->get<eng::Array>("levels"), nullptr);
    EXPECT_EQ(kept->get<eng::Array>("levels")->count(), 1u);
    // A signed-in player's answer rebuilds the save; a failed one only reports.
    session->syncUserDataRequestCompleted(nullptr, answer(500, "", "", false));
    session->syncUserDataRequestCompleted(nullptr, answer(200, kRecordWithProgress));
    // One entry for each answer, in order: the refused record still names the owner, the failed
    // exchange carries nothing, and the usable record names the owner again.
    EXPECT_EQ(heardData("syncCompleted"), (std::vector<std::string>{"owner", "", "owner"}));
    EXPECT_EQ(save()->getUserId(), 5150u);
    EXPECT_TRUE(alerts().empty());

    session->syncAnonymousUsersDataRequestCompleted(nullptr, answer(200, "{}"));
    EXPECT_EQ(heardCount("syncDataCompleted"), 1);

    // A failed upload tells the waiting scene nothing: the failure alert, and the loader goes.
    session->addLoaderScreen();
    session->syncAnonymousUsersDataRequestCompleted(nullptr, answer(503, "", "", false));
    eng::Director::getInstance()->stepSeconds(0.1);
    // Still the one event from the successful upload before.
    EXPECT_EQ(heardCount("syncDataCompleted"), 1);
    EXPECT_EQ(alerts(), (std::vector<std::pair<std::string, std::string>>{
                            {std::string(kFailure) + "\nHTTP Status Code: 503", "OOPS!"}}));
    EXPECT_EQ(loaderCount(), 0);
}

}  // namespace
