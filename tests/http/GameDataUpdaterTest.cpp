/*
 * Runs the game-data updater against a local test server and a hand-set clock, and checks what it
 * requests, saves and records. A test usually seeds the time-stamp store and the server's answers
 * first, since a start acts on them at once, then runs one or more starts and reads back files,
 * log and request lines. A download travels in two steps: one start saves it under a "new_" name,
 * and a later start moves it over the current copy. The store decides whether a document is
 * requested, and its recorded date decides whether the answer is saved. The last two tests and the
 * one about killed writes drive the shell controller or the updater directly instead of using the
 * fixture's start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/KXShellController.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "http/GameDataUpdaterTest.h"

namespace {

using kxtest::Entry;
using kxtest::GameDataUpdaterTest;
using kxtest::kNewer;
using kxtest::kNow;
using kxtest::kPackagedDate;

// With no connection each of the nine start-up documents is skipped with its own warning, so the
// completion event comes before updateGameData returns. Passing true makes the fixture write the
// time stamps whether or not the updater reports a change.
TEST_F(GameDataUpdaterTest, FirstRunOfflineRequestsNothingAndCompletesAtOnce) {
    setOnline(false);
    start(true);
    EXPECT_TRUE(dispatchedDuringUpdate);
    EXPECT_TRUE(server.requestLines().empty());
    EXPECT_EQ(logs->count("WARNING: Internet connection unavailable."), 9);
    EXPECT_TRUE(timeStampsWritten);
    eng::Dictionary* document = storedTimeStamps();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->count(), 9u);
    for (game_data value : GameDataUtility::kStartUpOrder) {
        SCOPED_TRACE(gamedata::tagOf(value));
        EXPECT_EQ(stored(gamedata::tagOf(value), "time_stamp"), std::to_string(kNow));
        EXPECT_EQ(stored(gamedata::tagOf(value), "delay"), "24");
        // No server answered, so the packaged date is recorded. The current time goes in beside
        // it, which means a failed first attempt also waits out the 24 hours.
        EXPECT_EQ(stored(gamedata::tagOf(value), "last_modified"), kPackagedDate);
    }
}

// Each answer here takes a different branch of a first run: newer, same minute, undated, server
// error, older and missing. Whatever the outcome, all nine documents get an entry stamped with the
// current time.
TEST_F(GameDataUpdaterTest, FirstRunOnlineRequestsEveryDocumentAndRecordsWhatItLearnt) {
    serve(COPY_DATA, kNewer);
    serve(REWARD_DATA, "Mon, 01 Dec 2025 09:00:30 GMT");  // the same minute
    serve(LEVELS_DATA, "");                               // no Last-Modified
    server.putBehaviour(gamedata::serverPathOf(CURRENCY_DATA), R"({"status": 500, "body": "broken"})");
    serve(TEAM_DATA_MALE, "Sun, 30 Nov 2025 09:00:00 GMT");
    serve(ATTRIBUTES_DATA, kNewer);
    serve(ADVERTISING_DATA, kNewer);
    serve(ENDLESS_RUNNER_DATA, kNewer);
    // endless levels: not on the server at all (404)

    start(true);
    EXPECT_FALSE(dispatchedDuringUpdate);
    EXPECT_EQ(requestedPaths(),
              (std::vector<std::string>{
                  "/db/bramlowtq_dorvex/copyData.json", "/db/bramlowtq_dorvex/rewardData.json",
                  "/db/bramlowtq_dorvex/levelsData.json", "/db/bramlowtq_dorvex/currencyData.json",
                  "/db/bramlowtq_dorvex/teamData.json", "/db/bramlowtq_dorvex/attributesData.json",
                  "/db/bramlowtq_dorvex/advertisingData.json", "/db/bramlowtq_dorvex/endlessPartnershipData.json",
                  "/db/bramlowtq_dorvex/endlessRunnerLevelData.json"}));
    EXPECT_TRUE(timeStampsWritten);

    // On a first run the server's date is recorded even when nothing is saved: the team data keeps
    // 30 Nov although the packaged copy is from 1 Dec. An answer without a date leaves the
    // packaged one, and a failed request (500 or 404) records the fallback date.
    const std::map<std::string, std::string> dates = {
        {"copy_data", kNewer},
        {"reward_data", "Mon, 01 Dec 2025 09:00:30 GMT"},
        {"levels_data", kPackagedDate},
        {"currency_data", GameDataUtility::kFallbackDate},
        {"team_data_male", "Sun, 30 Nov 2025 09:00:00 GMT"},
        {"attributes_data", kNewer},
        {"advertising_data", kNewer},
        {"endless_runner_data", kNewer},
        {"endless_runner_level_data", GameDataUtility::kFallbackDate},
    };
    EXPECT_EQ(storedTimeStamps()->count(), 9u);
    for (const auto& [tag, date] : dates) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(stored(tag, "last_modified"), date);
        EXPECT_EQ(stored(tag, "time_stamp"), std::to_string(kNow));
        EXPECT_EQ(stored(tag, "delay"), "24");
    }
    // Only an answer newer than the packaged date is written to disk. These four carry 2 Dec 10:00
    // against 1 Dec 09:00; the five below are equal to the minute, undated, failed, older or
    // missing.
    for (const char* name : {"new_copyData.json", "new_attributesData.json", "new_advertisingData.json",
                             "new_endlessPartnershipData.json"})
        EXPECT_TRUE(onWritable(name)) << name;
    for (const char* name : {"new_rewardData.json", "new_levelsData.json", "new_CurrencyData.json", "new_teamData.json",
                             "new_endlessRunnerLevelData.json"})
        EXPECT_FALSE(onWritable(name)) << name;
    EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
}

TEST_F(GameDataUpdaterTest, OnlyDocumentsWhoseIntervalHasRunOutAreRequested) {
    // Starting from a store where nothing is due means that only the entries changed below can
    // cause a request. The two endless runner documents are left as they are and must stay quiet.
    auto entries = freshStore();
    entries["copy_data"] = {kNow - 24 * 3600, "24", kPackagedDate};              // 24 h 0 min: due
    // The age counts in whole hours: 86400 s gives 24 and reaches the interval, while 86340 s
    // gives 23 and does not.
    entries["reward_data"] = {kNow - 24 * 3600 + 60, "24", kPackagedDate};       // 23 h 59 min: not due
    entries["levels_data"] = {kNow + 3600, "24", kPackagedDate};                 // clock set back: 0 h
    entries["advertising_data"] = {kNow + 24 * 3600 + 60, "24", kPackagedDate};  // more than a day ahead: due
    entries["currency_data"] = {kNow + 3600, "0", kPackagedDate};                // interval 0: always due
    entries["team_data_male"] = {kNow, nullptr, kPackagedDate};                  // no interval: due
    entries.erase("attributes_data");                                            // no entry: due
    writeStore(entries);
    serveAll(kPackagedDate);

    start(false);
    EXPECT_FALSE(dispatchedDuringUpdate) << "the skipped documents alone do not complete the update";
    // Five of the nine are requested: reward and levels data are not due by their changed stamps,
    // and the two endless runner documents are still fresh.
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{
                                    "/db/bramlowtq_dorvex/copyData.json", "/db/bramlowtq_dorvex/currencyData.json",
                                    "/db/bramlowtq_dorvex/teamData.json", "/db/bramlowtq_dorvex/attributesData.json",
                                    "/db/bramlowtq_dorvex/advertisingData.json"}));
    // Equal dates refresh the time stamps of the answered documents.
    EXPECT_TRUE(timeStampsWritten);
    EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow));
    EXPECT_EQ(stored("currency_data", "time_stamp"), std::to_string(kNow));
    EXPECT_EQ(stored("reward_data", "time_stamp"), std::to_string(kNow - 24 * 3600 + 60));
    EXPECT_EQ(stored("levels_data", "time_stamp"), std::to_string(kNow + 3600));
    EXPECT_EQ(stored("advertising_data", "time_stamp"), std::to_string(kNow)) << "a stamp that cannot be is mended";
    EXPECT_EQ(stored("attributes_data", "time_stamp"), "<none>") << "no entry is created";
    EXPECT_FALSE(onWritable("new_copyData.json"));
}

// Dates are compared to the minute. 06:43:59 is 49 seconds after 06:43:10 but in the same minute,
// so it is not newer; 06:44:00 is only one second later still and counts as newer.
TEST_F(GameDataUpdaterTest, ADateNewerByAMinuteIsSavedAsANewCopyAndTheSecondsDoNotCount) {
    struct Case {
        const char* serverDate;
        // The text goes into the store unescaped, so "\\r" here puts a backslash and an r in the
        // file, which the JSON parser turns into a carriage return.
        const char* storedDate;  // as JSON text
        bool saved;
    } cases[] = {
        {"Thu, 01 Jan 2026 06:43:59 GMT", "Thu, 01 Jan 2026 06:43:10 GMT", false},
        {"Thu, 01 Jan 2026 06:44:00 GMT", "Thu, 01 Jan 2026 06:43:10 GMT", true},
        // An older build stored the header line's "\r" too: the same date,
        // and stored without it from then on.
        {"Thu, 01 Jan 2026 06:43:59 GMT", "Thu, 01 Jan 2026 06:43:10 GMT\\r", false},
        {"Thu, 01 Jan 2026 06:44:00 GMT", "Thu, 01 Jan 2026 06:43:10 GMT\\r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serverDate) + " against " + c.storedDate);
        auto entries = freshStore();
        entries["copy_data"] = {kNow - 48 * 3600, "24", c.storedDate};
        writeStore(entries);
        // A copy saved by the previous case would otherwise still be waiting and be swapped into
        // place when this case starts.
        std::remove(writable("new_copyData.json").c_str());
        serve(COPY_DATA, c.serverDate);

        start(false);
        EXPECT_EQ(onWritable("new_copyData.json"), c.saved);
        EXPECT_TRUE(timeStampsWritten);
        // Saving takes over the server's date but leaves the 48-hour-old stamp, so the document is
        // still due at the next start. An unsaved answer does the reverse: the stored date stays
        // and the stamp moves to now.
        if (c.saved) {
            EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
            EXPECT_EQ(stored("copy_data", "last_modified"), c.serverDate);
            EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow - 48 * 3600)) << "asked again next start";
        } else {
            EXPECT_EQ(stored("copy_data", "last_modified"), "Thu, 01 Jan 2026 06:43:10 GMT");
            EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow));
        }
    }
}

// Follows one document over three starts: download, swap with a confirming request, then rest. The
// reward file shows that the swap also works when there is no current copy to replace.
TEST_F(GameDataUpdaterTest, ADownloadIsInPlaceFromTheNextStartWhichAsksAgainAndThenRefreshesItsTimeStamp) {
    auto entries = freshStore();
    entries["copy_data"] = {kNow - 48 * 3600, "24", kPackagedDate};
    writeStore(entries);
    kxtest::writeFile(writable("copyData.json"), "[\"old\"]");
    kxtest::writeFile(writable("new_rewardData.json"), "{\"reward\":\"new\"}");  // no current copy yet
    serve(COPY_DATA, kNewer);

    start(false);
    EXPECT_EQ(kxtest::readFile(writable("copyData.json")), "[\"old\"]") << "in place only from the next start";
    EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
    EXPECT_EQ(kxtest::readFile(writable("rewardData.json")), "{\"reward\":\"new\"}");
    EXPECT_FALSE(onWritable("new_rewardData.json"));
    EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow - 48 * 3600)) << "the stamp stays";

    // The next start swaps the copy in, asks again with the stamp unchanged,
    // finds the dates equal and only then refreshes the stamp.
    eng::clock::advance(3600);
    start(false);
    EXPECT_EQ(kxtest::readFile(writable("copyData.json")), body(COPY_DATA));
    EXPECT_FALSE(onWritable("new_copyData.json"));
    // Request lines add up over all starts of the test, so 2 means one per start so far. The count
    // must still be 2 after the third start, when the refreshed stamp is only one hour old.
    EXPECT_EQ(server.requestLines().size(), 2u) << "requested once more, found equal";
    EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow + 3600));
    EXPECT_EQ(stored("copy_data", "last_modified"), std::string(kNewer));

    // Refreshed, it waits for its interval like any other document.
    eng::clock::advance(3600);
    start(false);
    EXPECT_EQ(server.requestLines().size(), 2u);
}

// The swap must be all or nothing. When the move fails, both files keep their contents, and the
// waiting download is picked up by the next start whose move succeeds.
TEST_F(GameDataUpdaterTest, ADownloadThatCannotBeMovedIntoPlaceLeavesTheCurrentCopyAndWaits) {
    setOnline(false);
    kxtest::writeFile(writable("copyData.json"), "[\"current\"]");
    kxtest::writeFile(writable("new_copyData.json"), "[\"downloaded\"]");
    // The move fails as on a full or failing disk.
    eng::FileSystemCalls::getInstance()->setRename([](const char*, const char*) {
        errno = EIO;
        return -1;
    });
    start(false);
    EXPECT_EQ(kxtest::readFile(writable("copyData.json")), "[\"current\"]");
    EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), "[\"downloaded\"]");
    EXPECT_TRUE(
        logs->contains("ERROR: GameDataUtility failed to move new_copyData.json into place; the current "
                       "copyData.json is kept."));

    eng::FileSystemCalls::getInstance()->resetForTests();
    start(false);
    EXPECT_EQ(kxtest::readFile(writable("copyData.json")), "[\"downloaded\"]");
    EXPECT_FALSE(onWritable("new_copyData.json"));
}

TEST_F(GameDataUpdaterTest, ACopyTextHoldingANulByteIsSavedWholeAndReadAtTheNextStart) {
    auto entries = freshStore();
    entries["copy_data"] = {kNow - 48 * 3600, "24", kPackagedDate};
    writeStore(entries);
    // JSON carries the byte escaped; a raw one is a control character the strict reader refuses.
    const std::string text = std::string("Cri\0cket", 8);
    const std::string copy = R"([{"id":"title","text":"Cri\u0000cket"}])";
    serve(COPY_DATA, kNewer, copy);
    start(false);
    EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), copy);

    eng::clock::advance(3600);
    start(false);  // its swap puts the download in place
    EXPECT_EQ(kxtest::readFile(writable("copyData.json")), copy);
    // The common controller of earlier tests goes, and so do its objects.
    eng::AutoreleasePool::drainAll();
    const long before = eng::Ref::liveObjectCount();
    KXCommonController::resetForTests();
    // The destroyed controller and its objects may date from before this test. Taking their number
    // off the starting count keeps them from upsetting a later comparison with it.
    _liveAtStart -= before - eng::Ref::liveObjectCount();
    // After the reset this call builds a new controller, which has to read the copy text from the
    // file just swapped in. The second reset drops it again, so that later tests do not see this
    // title.
    EXPECT_EQ(KXCommonController::getInstance()->getTextFromCopyData("title"), text);
    KXCommonController::resetForTests();
}

// Goes through the shell rather than the fixture's start. Being offline, the update finishes
// inside the call and no waiting is needed.
TEST_F(GameDataUpdaterTest, AStartRemovesWhatAKilledWriteLeftBehind) {
    setOnline(false);
    const char* const left[] = {"userData.json.kxpartial", "new_copyData.json.kxpartial", "timeStamps.json.kxpartial",
                                "engine_settings.json.kxpartial"};
    for (const char* name : left) kxtest::writeFile(writable(name), "{\"cut\": ");
    // The finished file next to its own partial one must survive. The suffix alone decides:
    // "userData.json.tmp" carries a game file's name and is kept all the same.
    kxtest::writeFile(writable("userData.json"), "{}");
    // Temporary files of anyone else are not the game's to remove.
    const char* const others[] = {"notes.tmpl", "notes.tmp", "download.part", "userData.json.tmp"};
    for (const char* name : others) kxtest::writeFile(writable(name), "kept");
    KXShellController::getInstance()->updateGameData();
    for (const char* name : left) EXPECT_FALSE(onWritable(name)) << name;
    EXPECT_TRUE(onWritable("userData.json"));
    for (const char* name : others) EXPECT_TRUE(onWritable(name)) << name;
}

// Subtracting LONG_MIN from the current time does not fit in a long, and signed overflow is
// undefined in C++, so the age cannot be computed by a plain subtraction. LONG_MAX falls under the
// rule for stamps more than a day ahead.
TEST_F(GameDataUpdaterTest, StoredTimeStampsAtTheEndsOfTheRangeCannotOverflow) {
    auto entries = freshStore();
    entries["copy_data"] = {LONG_MIN, "24", kPackagedDate};    // as long ago as can be: due
    entries["reward_data"] = {LONG_MAX, "24", kPackagedDate};  // far past any clock: due
    writeStore(entries);
    serveAll(kPackagedDate);
    start(false);
    EXPECT_EQ(requestedPaths(),
              (std::vector<std::string>{"/db/bramlowtq_dorvex/copyData.json", "/db/bramlowtq_dorvex/rewardData.json"}));
}

TEST_F(GameDataUpdaterTest, AFailedWriteDoesNotLoseTheUpdatesBeforeIt) {
    auto entries = freshStore();
    entries["copy_data"] = {kNow - 48 * 3600, "24", kPackagedDate};
    entries["reward_data"] = {kNow - 48 * 3600, "24", kPackagedDate};
    writeStore(entries);
    serve(COPY_DATA, kNewer);
    serve(REWARD_DATA, kNewer);
    // A folder in the way makes the second document's write fail.
    ASSERT_EQ(::mkdir(writable("new_rewardData.json").c_str(), 0755), 0);
    // A file inside keeps the folder from being removed as an empty one, so it stays in the way
    // for the whole start.
    kxtest::writeFile(writable("new_rewardData.json/keep"), "x");

    start(false);
    EXPECT_TRUE(onWritable("new_copyData.json"));
    EXPECT_TRUE(timeStampsWritten);
    EXPECT_EQ(stored("copy_data", "last_modified"), kNewer);
    // The date stays at the old value because the copy never reached the disk. The server's
    // version therefore still counts as newer the next time the two are compared.
    EXPECT_EQ(stored("reward_data", "last_modified"), kPackagedDate);
}

// A first run must still write all nine entries with their interval when the packaged dates are
// unusable. Only the dates are left empty, and each kind of failure has its own log message.
TEST_F(GameDataUpdaterTest, APackagedTimeStampDocumentThatCannotBeReadLeavesEmptyDates) {
    struct Case {
        const char* text;  // nullptr: no packaged document
        const char* logged;
    } cases[] = {
        {nullptr,
         "ERROR: The \"timeStamps.json\" file does not "
         "exist.\nGameDataUtility::readLastModifiedTimeStampsOfPackagedFiles has failed."},
        {"",
         "ERROR: getDataFromJson failed to read the file timeStamps.json.\nTimeStampsData::parseTimeStampsJSONFile has "
         "failed."},
        {"{\"copy_data\":",
         "ERROR: GameDataUtility::readLastModifiedTimeStampsOfPackagedFiles failed to parse the JSON object."},
        {"null", "Assert failed: FATAL ERROR: Failed to parse timeStamp.json."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        const std::string root = kxtest::makeTempDir();
        eng::FileUtils::getInstance()->setResourceRoot(root);
        useSearchPaths({"json/", ""});
        if (c.text) kxtest::writeFile(root + "timeStamps.json", c.text);
        // The previous case's start wrote this file. Removing it, and clearing the log below,
        // gives each case a true first run and keeps an earlier message from satisfying its check.
        std::remove(writable("timeStamps.json").c_str());
        logs->clear();
        setOnline(false);
        start(true);
        EXPECT_TRUE(logs->contains(c.logged));
        EXPECT_EQ(storedTimeStamps()->count(), 9u);
        EXPECT_EQ(stored("copy_data", "last_modified"), "");
        EXPECT_EQ(stored("copy_data", "delay"), "24");
        kxtest::removeTree(root);
    }
}

}  // namespace

// Checks that the shell lets go of both its updater and its listener, first for an update that
// ends inside the call and then for one that has to wait for the server.
TEST_F(GameDataUpdaterTest, TheShellRunsOneUpdateAndForgetsItsUpdaterWhenItCompletes) {
    setOnline(false);
    KXShellController* shell = KXShellController::getInstance();
    int completed = 0;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* counter = dispatcher->addCustomEventListener(
        "gameDataUpdateCompleted", [&](eng::EventCustom*) { ++completed; }, 2);
    shell->updateGameData();  // offline: every document is skipped at once
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shell->getGameDataUtility(), nullptr);
    // The shell no longer listens: another dispatch reaches only the counter.
    dispatcher->dispatchCustomEvent("gameDataUpdateCompleted");
    EXPECT_EQ(completed, 2);
    shell->gameDataUpdatedEventListener(nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to gameDataUpdatedEventListener."));

    setOnline(true);
    serveAll("Tue, 02 Dec 2025 09:00:00 GMT");
    eng::clock::advance(25 * 3600);  // every document is due again
    shell->updateGameData();
    // Online, the answers are still outstanding when the call returns, so the updater must exist
    // here. Without this check the loop below could end at once and the later expectations would
    // prove little.
    ASSERT_NE(shell->getGameDataUtility(), nullptr);
    for (int round = 0; round < 12 && shell->getGameDataUtility(); ++round) settle();
    EXPECT_EQ(shell->getGameDataUtility(), nullptr);
    // The three events are the offline update, the one dispatched by hand and the online update.
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(onWritable("new_levelsData.json"));
    EXPECT_TRUE(onWritable("timeStamps.json"));
    // The listener refers to a local variable of this test and must be gone before the test
    // returns.
    dispatcher->removeEventListener(counter);
}

// Covers downloads asked for while the game runs. The return value tells whether a request was
// started, and the flag separately reports the connection, so a refusal can come with either flag
// value.
TEST_F(GameDataUpdaterTest, OnDemandDownloadsSaveNewerCopiesAndTellTheShell) {
    std::map<std::string, Entry> entries = freshStore();
    entries["cross_promo"] = {kNow, "24", kPackagedDate};
    writeStore(entries);
    server.putDocument(gamedata::serverPathOf(CROSS_PROMO), R"({"promos":[]})", "Tue, 02 Dec 2025 09:00:00 GMT");
    std::vector<std::string> finished;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* done = dispatcher->addCustomEventListener("jsonFileDownloadCompleted",
                                                    [&](eng::EventCustom*) { finished.push_back("done"); });
    // No start-up update is run here, so no completion event destroys the updater; the fixture's
    // tear-down deletes it.
    updater = new GameDataUtility();
    updater->initializeGameDataUtility();

    bool online = false;
    EXPECT_FALSE(updater->downloadJSONFromServer(LEVELS_DATA, &online));
    EXPECT_TRUE(online);
    EXPECT_TRUE(logs->contains("This kind of file can not be downloaded while the game is running"));

    // Missing on the writable path: requested at once.
    ASSERT_TRUE(updater->downloadJSONFromServer(CROSS_PROMO, &online));
    for (int round = 0; round < 12 && finished.empty(); ++round) settle();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(onWritable("new_promos.json"));
    EXPECT_TRUE(logs->contains("KXShellController: \"new_promos.json\" downloaded."));
    // The shell made its promotion manager anew; it goes with the shell at the tear-down.
    EXPECT_NE(KXShellController::getInstance()->getCrossPromosControllerObject(), nullptr);
    allowLingeringObjects();

    // Present and fresh: not due, nothing is requested.
    kxtest::writeFile(writable("promos.json"), R"({"promos":[]})");
    const size_t requests = server.requestLines().size();
    EXPECT_FALSE(updater->downloadJSONFromServer(CROSS_PROMO, &online));
    EXPECT_EQ(server.requestLines().size(), requests);

    setOnline(false);
    EXPECT_FALSE(updater->downloadJSONFromServer(CROSS_PROMO, &online));
    EXPECT_FALSE(online);
    dispatcher->removeEventListener(done);
}
