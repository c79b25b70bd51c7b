// The game-data updater's handling of what the server answers: bad answers,
// dates in any spelling, documents fetched side by side, the packaged
// documents as downloads.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "http/GameDataUpdaterTest.h"
#include "support/TimeoutScale.h"

namespace {

using kxtest::Entry;
using kxtest::GameDataUpdaterTest;
using kxtest::kNewer;
using kxtest::kNow;
using kxtest::kPackagedDate;

// Each case starts with a good local document that is due for a check and lets the server answer
// badly. The answer must leave no new_ file, no change in the time-stamp store and, after one more
// start, the same good document.
TEST_F(GameDataUpdaterTest, BadAnswersLeaveTheGoodDocumentsInPlace) {
    const std::string goodCopy = "[{\"id\":\"good\",\"text\":\"copy\"}]";
    struct Case {
        const char* name;
        // Selects the document and with it the shape the answer is checked against; the cases that
        // lack a required member use the kind that needs it.
        game_data value;
        // A borrowed pointer. The slow case points into the string built below, which therefore
        // has to outlive the table.
        const char* behaviour;  // sidecar, or nullptr to remove the document (404)
    };
    // An answer that comes past the read time-out of the downloads, on the suite's scale.
    const std::string slow =
        "{\"delay\": " + std::to_string(kxtest::delayPastTimeout(HttpManagerWrapper::kReadTimeout)) +
        ", \"last_modified\": \"Tue, 02 Dec 2025 10:00:00 GMT\"}";
    const Case cases[] = {
        {"404", COPY_DATA, nullptr},
        {"500", COPY_DATA,
         R"({"status": 500, "body": "[\"error page\"]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"not JSON", COPY_DATA, R"({"body": "<html>oops</html>", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"wrong root", COPY_DATA, R"({"body": "{\"id\":\"x\"}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"slow", COPY_DATA, slow.c_str()},
        {"closed", COPY_DATA, R"({"close": true})"},
        {"trailing garbage", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"text\":\"b\"}] <html>", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"comments", COPY_DATA,
         R"({"body": "/* copy */ [{\"id\":\"a\",\"text\":\"b\"}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"repeated member", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"id\":\"b\"}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"empty copy list", COPY_DATA, R"({"body": "[]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"copy entry not an object", COPY_DATA,
         R"({"body": "[\"title\"]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"rewards without their base rate", REWARD_DATA,
         R"({"body": "{\"rewards\":[]}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"attribute costs without a list", ATTRIBUTES_DATA,
         R"({"body": "{\"power\":[]}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"partnership rules without the regain cost", ENDLESS_RUNNER_DATA,
         R"({"body": "{}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"levels without the looping list", LEVELS_DATA,
         R"({"body": "{\"levels\":[]}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"teams without the list", TEAM_DATA_MALE,
         R"({"body": "{\"teams\":[]}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        // Text that JSON does not allow, though the library's strict mode reads it.
        {"raw NUL", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"text\":\"b\u0000c\"}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"raw control character", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"text\":\"b\tc\"}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"leading zero", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"text\":\"b\",\"n\":012}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"plus sign", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"text\":\"b\",\"n\":+1}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"trailing point", COPY_DATA,
         R"({"body": "[{\"id\":\"a\",\"text\":\"b\",\"n\":2.}]", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"currency without its bundles", CURRENCY_DATA,
         R"({"body": "{\"glent_dollars\":{\"bundles\":[]}}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"currency bundle without its quantity", CURRENCY_DATA,
         R"({"body": "{\"glent_dollars\":{\"bundles\":[{\"asset\":\"a.png\"}],\"discounted_bundles_android\":[]}}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"endless level without its stadium and stars", ENDLESS_RUNNER_LEVEL_DATA,
         R"({"body": "{\"id\":\"INFINITE\",\"bowling_index\":\"1,2\"}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"endless level without its bowling order", ENDLESS_RUNNER_LEVEL_DATA,
         R"({"body": "{\"id\":\"INFINITE\",\"stadium\":{\"sky\":\"s.png\",\"stadium\":\"t.png\"},\"stars\":{\"one\":\"1\",\"two\":\"2\",\"three\":\"3\",\"unit\":\"runs\"}}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
        {"advertising of the wrong shape", ADVERTISING_DATA,
         R"({"body": "{\"entry_ad\":{\"show_ad\":\"1\",\"delay_interval\":\"3\"},\"endless_post_game\":{\"show_ad\":\"1\",\"delay_interval\":\"3\"},\"challenge_post_game\":{\"show_ad\":\"1\",\"delay_interval\":\"3\",\"extra\":\"1\"},\"endless_partnership\":{\"show_ad\":\"1\",\"first_trigger\":\"3\",\"loop_interval\":\"5\"}}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = gamedata::tagOf(c.value);
        const std::string file = gamedata::localFileOf(c.value);
        // The good document has to suit its kind; the short copy list would not do for rewards or
        // levels.
        const std::string good = c.value == COPY_DATA ? goodCopy : body(c.value);
        auto entries = freshStore();
        // Last checked 48 hours ago with an interval of 24, so this document is due.
        entries[tag] = {kNow - 48 * 3600, "24", kPackagedDate};
        writeStore(entries);
        // Read after the store is written and before the start, to be compared byte for byte
        // afterwards.
        const std::string storeBefore = kxtest::readFile(writable("timeStamps.json"));
        kxtest::writeFile(writable(file), good);
        // Removed first, so that a case without a sidecar meets no document at all and gets a 404.
        server.removeDocument(gamedata::serverPathOf(c.value));
        if (c.behaviour) server.putBehaviour(gamedata::serverPathOf(c.value), c.behaviour);

        start(false);
        // An accepted download waits under the new_ name until the next start moves it over the
        // old file.
        EXPECT_FALSE(onWritable("new_" + file));
        EXPECT_FALSE(timeStampsWritten) << "nothing learnt, nothing written";
        // The old check time has to survive as well; a fresh one would put off the retry by a
        // whole interval.
        EXPECT_EQ(kxtest::readFile(writable("timeStamps.json")), storeBefore) << "due again at the next start";

        start(false);  // the next start's swap finds nothing to move
        // Had a bad answer been kept, the swap in this second start would have replaced the good
        // text.
        EXPECT_EQ(kxtest::readFile(writable(file)), good);
    }
}

// Header names are case-insensitive in HTTP, and servers and protocol versions spell this one
// differently.
TEST_F(GameDataUpdaterTest, TheDateHeaderIsFoundWhateverTheCaseOfItsName) {
    for (const char* name : {"Last-Modified", "last-modified", "LAST-MODIFIED"}) {
        SCOPED_TRACE(name);
        auto entries = freshStore();
        entries["copy_data"] = {kNow - 48 * 3600, "24", kPackagedDate};
        writeStore(entries);
        // Removes what the previous spelling saved; otherwise a failed round could pass on the old
        // file.
        std::remove(writable("new_copyData.json").c_str());
        serve(COPY_DATA, "");
        // Supplies both the spelling of the header name and the date sent under it.
        server.putBehaviour(gamedata::serverPathOf(COPY_DATA),
                            std::string(R"({"date_header": ")") + name + R"(", "last_modified": ")" + kNewer + "\"}");
        start(false);
        EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
        EXPECT_EQ(stored("copy_data", "last_modified"), kNewer) << "the date without the line's end";
    }
}

// A server date is used when it can be read and lies no more than a day ahead. Otherwise the
// document is not saved, and the stored date and check time both stay.
TEST_F(GameDataUpdaterTest, OnlyDatesThatReadAndAreNotPastTomorrowAreStoredOrCompared) {
    struct Case {
        // 31 Feb and 25:00 have the right form but name no real moment, so checking the layout
        // alone would let them through.
        const char* serverDate;
        // The last two cases start from a bad stored date. Taken at face value, one in 2100 would
        // make every real server date look older and block updates of that document for decades.
        const char* storedDate;
        bool saved;
    } cases[] = {
        {"not a date at all", kPackagedDate, false},
        {"Tue, 02 Xyz 2025 10:00:00 GMT", kPackagedDate, false},
        {"Tue, 31 Feb 2025 10:00:00 GMT", kPackagedDate, false},
        {"Tue, 02 Dec 2025 25:00:00 GMT", kPackagedDate, false},
        {"Sat, 03 Jan 2026 00:01:00 GMT", kPackagedDate, false},  // more than a day ahead
        {"Fri, 01 Jan 2100 00:00:00 GMT", kPackagedDate, false},
        {"Thu, 01 Jan 2026 12:00:00 GMT", kPackagedDate, true},  // half a day ahead: a clock skew
        // Dates an earlier build stored: any usable date is newer.
        {kNewer, "Fri, 01 Jan 2100 00:00:00 GMT", true},
        {kNewer, "garbage", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serverDate) + " against " + c.storedDate);
        auto entries = freshStore();
        entries["copy_data"] = {kNow - 48 * 3600, "24", c.storedDate};
        writeStore(entries);
        // The accepted cases leave this file behind, and the check below would then misjudge a
        // refused one.
        std::remove(writable("new_copyData.json").c_str());
        serve(COPY_DATA, c.serverDate);
        // The refusal line has to come from this case and not from an earlier one.
        logs->clear();

        start(false);
        EXPECT_EQ(onWritable("new_copyData.json"), c.saved);
        if (c.saved) {
            EXPECT_EQ(stored("copy_data", "last_modified"), c.serverDate);
        } else {
            EXPECT_TRUE(logs->contains("is not a date up to a day from now; the stored date is kept."));
            EXPECT_EQ(stored("copy_data", "last_modified"), c.storedDate);
            // The check time is still 48 hours old against an interval of 24, so the next start
            // asks again.
            EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow - 48 * 3600)) << "due again";
        }
    }
}

// One document arrives at two bytes a second while the rest are served normally. The others must
// be finished and saved in the meantime, and the slow one must end by its time-out without holding
// up completion for good.
TEST_F(GameDataUpdaterTest, ADocumentDrippedAtTwoBytesASecondHoldsNoneOfTheOthers) {
    std::map<std::string, Entry> entries;
    for (game_data value : GameDataUtility::kStartUpOrder)
        entries[gamedata::tagOf(value)] = {kNow - 48 * 3600, "24", kPackagedDate};
    writeStore(entries);
    // Serves every document normally first; the sidecar that follows slows down the copy document
    // alone.
    serveAll(kNewer);
    // The first document of the update: kept in order, it would hold every other one.
    server.putBehaviour(gamedata::serverPathOf(COPY_DATA),
                        std::string(R"({"bytes_per_second": 2, "last_modified": ")") + kNewer + "\"}");
    // Created on the heap because the completion listener below deletes it. From then on the
    // pointer is null, and the waiting loop and the later checks depend on that.
    updater = new GameDataUtility();
    updater->initializeGameDataUtility();
    // Registered before the update begins, so that its completion cannot be missed.
    listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "gameDataUpdateCompleted", [this](eng::EventCustom*) {
            ++events;
            // Has to come before the delete: the updater writes the store that the last checks
            // read.
            updater->updateTimeStampsFile();
            delete updater;
            // Tells the waiting loop that the updater is gone, so it stops before asking for
            // another count.
            updater = nullptr;
            eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
            listener = nullptr;
        });
    updater->updateGameData();

    // The eight others are answered and saved while the dripping one is still on its way.
    for (int round = 0; round < 500 && updater && updater->getProcessedCount() < 8; ++round) {
        // Gives the transfers time between frames. With 500 rounds of 10 ms the loop waits at
        // least five seconds before it gives up, and it ends as soon as eight are processed.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        stepFrames(1);
    }
    // A null pointer means that the update completed too early, and the next line would read
    // through it.
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->getProcessedCount(), 8u);
    // Together with the count of eight this shows that the others did not wait for the slow
    // document.
    EXPECT_FALSE(logs->hasLine("copy_data completed")) << "the dripping document is still being fetched";
    for (game_data value : GameDataUtility::kStartUpOrder) {
        // Skips the document still on its way, which has no new_ file to compare.
        if (value == COPY_DATA) continue;
        SCOPED_TRACE(gamedata::tagOf(value));
        EXPECT_EQ(kxtest::readFile(writable(std::string("new_") + gamedata::localFileOf(value))), body(value));
    }

    // Its own time-out ends it; it is due again at the next start.
    for (int round = 0; round < 12 && events == 0; ++round) settle();
    // Stops here if completion never came, because the store is written in the listener and the
    // values below would say nothing. It also requires the event to have come exactly once.
    ASSERT_EQ(events, 1) << "the update never completed";
    EXPECT_TRUE(logs->hasLine("copy_data completed"));
    // The part received before the time-out must not be kept as a document.
    EXPECT_FALSE(onWritable("new_copyData.json"));
    EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow - 48 * 3600));
    EXPECT_EQ(stored("copy_data", "last_modified"), kPackagedDate);
    // The others were saved: their dates move, their stamps wait for the next start's check.
    EXPECT_EQ(stored("reward_data", "last_modified"), std::string(kNewer));
    EXPECT_EQ(stored("reward_data", "time_stamp"), std::to_string(kNow - 48 * 3600));
}

// Serves the app's own documents back to it. If a shape check becomes stricter than the packaged
// files, it fails here with the name of the file.
TEST_F(GameDataUpdaterTest, ThePackagedDocumentsAreAcceptedAsDownloads) {
    auto entries = freshStore();
    // Collects the files that were really found, so the last loop expects downloads for these and
    // no others.
    std::vector<std::string> packaged;
    for (game_data value : GameDataUtility::kStartUpOrder) {
        const std::string file = gamedata::localFileOf(value);
        const std::string text = getDataFromJson(file);
        // A kind without packaged text has nothing to serve and keeps its entry from freshStore().
        if (text.empty()) continue;
        packaged.push_back(file);
        serve(value, kNewer, text);
        // A check time of 0 lies far more than 24 hours back, so the document is due whatever the
        // interval left.
        entries[gamedata::tagOf(value)] = {0, "24", kPackagedDate};
    }
    // With an empty list the loop at the end would check nothing and the test would still pass.
    ASSERT_FALSE(packaged.empty());
    writeStore(entries);
    start(false);
    for (const std::string& file : packaged) EXPECT_TRUE(onWritable("new_" + file)) << file;
}

}  // namespace
