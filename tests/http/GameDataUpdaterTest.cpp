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
#include "http/HttpServerTest.h"
#include "support/TimeoutScale.h"

namespace {

constexpr long kNow = 1767225600;  // the fixture's clock
constexpr const char* kPackagedDate = "Mon, 01 Dec 2025 09:00:00 GMT";
constexpr const char* kNewer = "Tue, 02 Dec 2025 10:00:00 GMT";

const char* const kAdvertising =
    R"({"entry_ad":{"show_ad":"1","delay_interval":"30"},"endless_post_game":{"show_ad":"1","delay_interval":"30"},)"
    R"("challenge_post_game":{"show_ad":"0","delay_interval":"60"},)"
    R"("endless_partnership":{"show_ad":"1","first_trigger":"3","loop_interval":"5"}})";

struct Entry {
    long stamp;
    const char* delay;  // nullptr: member left out
    const char* date;
};

class GameDataUpdaterTest : public kxtest::HttpServerTest {
protected:
    void TearDown() override {
        if (listener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
        delete updater;  // only when an update never completed
        updater = nullptr;
        HttpServerTest::TearDown();
    }

    // A body each document's model accepts: the packaged document where there
    // is one.
    static std::string body(game_data value) {
        if (value == COPY_DATA) return R"([{"id":"title","text":"Cricket"}])";
        if (value == ADVERTISING_DATA) return kAdvertising;
        const std::string packaged = kxtest::readFile(kxtest::resourcesDir() + "/json/" + gamedata::localFileOf(value));
        if (!packaged.empty()) return packaged;
        return std::string(R"({"document":")") + gamedata::tagOf(value) + "\"}";
    }
    void serve(game_data value, const std::string& lastModified, const std::string& text = "") {
        server.putDocument(gamedata::serverPathOf(value), text.empty() ? body(value) : text, lastModified);
    }
    void serveAll(const std::string& lastModified) {
        for (game_data value : GameDataUtility::kStartUpOrder) serve(value, lastModified);
    }
    void writeStore(const std::map<std::string, Entry>& entries) {
        std::string text = "{";
        for (const auto& [tag, e] : entries) {
            if (text.size() > 1) text += ",";
            text += "\"" + tag + "\":{\"time_stamp\":\"" + std::to_string(e.stamp) + "\"";
            if (e.delay) text += std::string(",\"delay\":\"") + e.delay + "\"";
            text += std::string(",\"last_modified\":\"") + e.date + "\"}";
        }
        kxtest::writeFile(writable("timeStamps.json"), text + "}");
    }
    // A store in which every start-up document is fresh (not due) with the packaged date.
    std::map<std::string, Entry> freshStore() {
        std::map<std::string, Entry> entries;
        for (game_data value : GameDataUtility::kStartUpOrder)
            entries[gamedata::tagOf(value)] = {kNow, "24", kPackagedDate};
        return entries;
    }
    eng::Dictionary* storedTimeStamps() { return parseJSONFileAsDict("timeStamps.json", "timeStamps.json"); }
    std::string stored(const std::string& tag, const std::string& member) {
        eng::Dictionary* document = storedTimeStamps();
        auto* entry = document ? document->get<eng::Dictionary>(tag) : nullptr;
        return entry ? entry->textForKey(member) : "<none>";
    }
    bool onWritable(const std::string& name) { return eng::FileUtils::getInstance()->isFileExist(writable(name)); }

    // One app start as the shell controller runs it: create, initialise,
    // listen, update; on the event write the time stamps when due and destroy.
    void start(bool firstLaunch) {
        events = 0;
        dispatchedDuringUpdate = false;
        timeStampsWritten = false;
        updater = new GameDataUtility();
        updater->initializeGameDataUtility();
        auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        listener =
            dispatcher->addCustomEventListener("gameDataUpdateCompleted", [this, firstLaunch](eng::EventCustom*) {
                ++events;
                if (firstLaunch || updater->isTimeStampsDataUpdated())
                    timeStampsWritten = updater->updateTimeStampsFile();
                delete updater;
                updater = nullptr;
                eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
                listener = nullptr;
            });
        updater->updateGameData();
        dispatchedDuringUpdate = events > 0;
        for (int round = 0; round < 12 && events == 0; ++round) settle();
        ASSERT_EQ(events, 1) << "the update never completed";
        stepFrames(2);
        EXPECT_EQ(events, 1) << "dispatched once";
    }

    std::vector<std::string> requestedPaths() {
        std::vector<std::string> paths;
        for (const std::string& line : server.requestLines()) paths.push_back(line.substr(4, line.rfind(' ') - 4));
        return paths;
    }

    GameDataUtility* updater = nullptr;
    eng::EventListenerCustom* listener = nullptr;
    int events = 0;
    bool dispatchedDuringUpdate = false;
    bool timeStampsWritten = false;
};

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
        EXPECT_EQ(stored(gamedata::tagOf(value), "last_modified"), kPackagedDate);
    }
}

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

    const std::map<std::string, std::string> dates = {
        {"copy_data", std::string(kNewer) + "\r"},
        {"reward_data", "Mon, 01 Dec 2025 09:00:30 GMT\r"},
        {"levels_data", kPackagedDate},
        {"currency_data", GameDataUtility::kFallbackDate},
        {"team_data_male", "Sun, 30 Nov 2025 09:00:00 GMT\r"},
        {"attributes_data", std::string(kNewer) + "\r"},
        {"advertising_data", std::string(kNewer) + "\r"},
        {"endless_runner_data", std::string(kNewer) + "\r"},
        {"endless_runner_level_data", GameDataUtility::kFallbackDate},
    };
    EXPECT_EQ(storedTimeStamps()->count(), 9u);
    for (const auto& [tag, date] : dates) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(stored(tag, "last_modified"), date);
        EXPECT_EQ(stored(tag, "time_stamp"), std::to_string(kNow));
        EXPECT_EQ(stored(tag, "delay"), "24");
    }
    for (const char* name : {"new_copyData.json", "new_attributesData.json", "new_advertisingData.json",
                             "new_endlessPartnershipData.json"})
        EXPECT_TRUE(onWritable(name)) << name;
    for (const char* name : {"new_rewardData.json", "new_levelsData.json", "new_CurrencyData.json", "new_teamData.json",
                             "new_endlessRunnerLevelData.json"})
        EXPECT_FALSE(onWritable(name)) << name;
    EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
}

TEST_F(GameDataUpdaterTest, OnlyDocumentsWhoseIntervalHasRunOutAreRequested) {
    auto entries = freshStore();
    entries["copy_data"] = {kNow - 24 * 3600, "24", kPackagedDate};         // 24 h 0 min: due
    entries["reward_data"] = {kNow - 24 * 3600 + 60, "24", kPackagedDate};  // 23 h 59 min: not due
    entries["levels_data"] = {kNow + 3600, "24", kPackagedDate};            // clock set back: 0 h
    entries["currency_data"] = {kNow + 3600, "0", kPackagedDate};           // interval 0: always due
    entries["team_data_male"] = {kNow, nullptr, kPackagedDate};             // no interval: due
    entries.erase("attributes_data");                                       // no entry: due
    writeStore(entries);
    serveAll(kPackagedDate);

    start(false);
    EXPECT_FALSE(dispatchedDuringUpdate) << "the skipped documents alone do not complete the update";
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{
                                    "/db/bramlowtq_dorvex/copyData.json", "/db/bramlowtq_dorvex/currencyData.json",
                                    "/db/bramlowtq_dorvex/teamData.json", "/db/bramlowtq_dorvex/attributesData.json"}));
    // Equal dates refresh the time stamps of the answered documents.
    EXPECT_TRUE(timeStampsWritten);
    EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow));
    EXPECT_EQ(stored("currency_data", "time_stamp"), std::to_string(kNow));
    EXPECT_EQ(stored("reward_data", "time_stamp"), std::to_string(kNow - 24 * 3600 + 60));
    EXPECT_EQ(stored("levels_data", "time_stamp"), std::to_string(kNow + 3600));
    EXPECT_EQ(stored("attributes_data", "time_stamp"), "<none>") << "no entry is created";
    EXPECT_FALSE(onWritable("new_copyData.json"));
}

TEST_F(GameDataUpdaterTest, ADateNewerByAMinuteIsSavedAsANewCopyAndTheSecondsDoNotCount) {
    struct Case {
        const char* serverDate;
        bool saved;
    } cases[] = {{"Thu, 01 Jan 2026 06:43:59 GMT", false}, {"Thu, 01 Jan 2026 06:44:00 GMT", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverDate);
        auto entries = freshStore();
        entries["copy_data"] = {kNow - 48 * 3600, "24", "Thu, 01 Jan 2026 06:43:10 GMT"};
        writeStore(entries);
        std::remove(writable("new_copyData.json").c_str());
        serve(COPY_DATA, c.serverDate);

        start(false);
        EXPECT_EQ(onWritable("new_copyData.json"), c.saved);
        EXPECT_TRUE(timeStampsWritten);
        if (c.saved) {
            EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
            EXPECT_EQ(stored("copy_data", "last_modified"), std::string(c.serverDate) + "\r");
            EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow - 48 * 3600)) << "asked again next start";
        } else {
            EXPECT_EQ(stored("copy_data", "last_modified"), "Thu, 01 Jan 2026 06:43:10 GMT");
            EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow));
        }
    }
}

TEST_F(GameDataUpdaterTest, ADownloadIsInPlaceFromTheNextStartWhichThenRefreshesItsTimeStamp) {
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

    eng::clock::advance(3600);
    start(false);
    EXPECT_EQ(kxtest::readFile(writable("copyData.json")), body(COPY_DATA));
    EXPECT_FALSE(onWritable("new_copyData.json"));
    EXPECT_EQ(server.requestLines().size(), 2u) << "requested once more, found equal";
    EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow + 3600));
}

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
    const std::string text = std::string("Cri\0cket", 8);
    const std::string copy = R"([{"id":"title","text":")" + text + R"("}])";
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
    _liveAtStart -= before - eng::Ref::liveObjectCount();
    EXPECT_EQ(KXCommonController::getInstance()->getTextFromCopyData("title"), text);
    KXCommonController::resetForTests();
}

TEST_F(GameDataUpdaterTest, AStartRemovesWhatAKilledWriteLeftBehind) {
    setOnline(false);
    const char* const left[] = {"userData.json.tmp", "new_copyData.json.tmp", "timeStamps.json.tmp"};
    for (const char* name : left) kxtest::writeFile(writable(name), "{\"cut\": ");
    kxtest::writeFile(writable("userData.json"), "{}");
    kxtest::writeFile(writable("notes.tmpl"), "kept");
    KXShellController::getInstance()->updateGameData();
    for (const char* name : left) EXPECT_FALSE(onWritable(name)) << name;
    EXPECT_TRUE(onWritable("userData.json"));
    EXPECT_TRUE(onWritable("notes.tmpl"));
}

TEST_F(GameDataUpdaterTest, BadAnswersLeaveTheGoodDocumentsInPlace) {
    const std::string goodCopy = "[{\"id\":\"good\",\"text\":\"copy\"}]";
    struct Case {
        const char* name;
        game_data value;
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
        {"advertising of the wrong shape", ADVERTISING_DATA,
         R"({"body": "{\"entry_ad\":{\"show_ad\":\"1\",\"delay_interval\":\"3\"},\"endless_post_game\":{\"show_ad\":\"1\",\"delay_interval\":\"3\"},\"challenge_post_game\":{\"show_ad\":\"1\",\"delay_interval\":\"3\",\"extra\":\"1\"},\"endless_partnership\":{\"show_ad\":\"1\",\"first_trigger\":\"3\",\"loop_interval\":\"5\"}}", "last_modified": "Tue, 02 Dec 2025 10:00:00 GMT"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tag = gamedata::tagOf(c.value);
        const std::string file = gamedata::localFileOf(c.value);
        const std::string good = c.value == COPY_DATA ? goodCopy : body(c.value);
        auto entries = freshStore();
        entries[tag] = {kNow - 48 * 3600, "24", kPackagedDate};
        writeStore(entries);
        const std::string storeBefore = kxtest::readFile(writable("timeStamps.json"));
        kxtest::writeFile(writable(file), good);
        server.removeDocument(gamedata::serverPathOf(c.value));
        if (c.behaviour) server.putBehaviour(gamedata::serverPathOf(c.value), c.behaviour);

        start(false);
        EXPECT_FALSE(onWritable("new_" + file));
        EXPECT_FALSE(timeStampsWritten) << "nothing learnt, nothing written";
        EXPECT_EQ(kxtest::readFile(writable("timeStamps.json")), storeBefore) << "due again at the next start";

        start(false);  // the next start's swap finds nothing to move
        EXPECT_EQ(kxtest::readFile(writable(file)), good);
    }
}

TEST_F(GameDataUpdaterTest, TheDateHeaderIsFoundWhateverTheCaseOfItsName) {
    for (const char* name : {"Last-Modified", "last-modified", "LAST-MODIFIED"}) {
        SCOPED_TRACE(name);
        auto entries = freshStore();
        entries["copy_data"] = {kNow - 48 * 3600, "24", kPackagedDate};
        writeStore(entries);
        std::remove(writable("new_copyData.json").c_str());
        serve(COPY_DATA, "");
        server.putBehaviour(gamedata::serverPathOf(COPY_DATA),
                            std::string(R"({"date_header": ")") + name + R"(", "last_modified": ")" + kNewer + "\"}");
        start(false);
        EXPECT_EQ(kxtest::readFile(writable("new_copyData.json")), body(COPY_DATA));
        EXPECT_EQ(stored("copy_data", "last_modified"), std::string(kNewer) + "\r") << "the value's bytes as sent";
    }
}

TEST_F(GameDataUpdaterTest, OnlyDatesThatReadAndAreNotPastTomorrowAreStoredOrCompared) {
    struct Case {
        const char* serverDate;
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
        std::remove(writable("new_copyData.json").c_str());
        serve(COPY_DATA, c.serverDate);
        logs->clear();

        start(false);
        EXPECT_EQ(onWritable("new_copyData.json"), c.saved);
        if (c.saved) {
            EXPECT_EQ(stored("copy_data", "last_modified"), std::string(c.serverDate) + "\r");
        } else {
            EXPECT_TRUE(logs->contains("is not a date up to a day from now; the stored date is kept."));
            EXPECT_EQ(stored("copy_data", "last_modified"), c.storedDate);
            EXPECT_EQ(stored("copy_data", "time_stamp"), std::to_string(kNow - 48 * 3600)) << "due again";
        }
    }
}

TEST_F(GameDataUpdaterTest, StoredTimeStampsAtTheEndsOfTheRangeCannotOverflow) {
    auto entries = freshStore();
    entries["copy_data"] = {LONG_MIN, "24", kPackagedDate};    // as long ago as can be: due
    entries["reward_data"] = {LONG_MAX, "24", kPackagedDate};  // a clock set far back: not due
    writeStore(entries);
    serveAll(kPackagedDate);
    start(false);
    EXPECT_EQ(requestedPaths(), (std::vector<std::string>{"/db/bramlowtq_dorvex/copyData.json"}));
}

TEST_F(GameDataUpdaterTest, ThePackagedDocumentsAreAcceptedAsDownloads) {
    auto entries = freshStore();
    std::vector<std::string> packaged;
    for (game_data value : GameDataUtility::kStartUpOrder) {
        const std::string file = gamedata::localFileOf(value);
        const std::string text = getDataFromJson(file);
        if (text.empty()) continue;
        packaged.push_back(file);
        serve(value, kNewer, text);
        entries[gamedata::tagOf(value)] = {0, "24", kPackagedDate};
    }
    ASSERT_FALSE(packaged.empty());
    writeStore(entries);
    start(false);
    for (const std::string& file : packaged) EXPECT_TRUE(onWritable("new_" + file)) << file;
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
    kxtest::writeFile(writable("new_rewardData.json/keep"), "x");

    start(false);
    EXPECT_TRUE(onWritable("new_copyData.json"));
    EXPECT_TRUE(timeStampsWritten);
    EXPECT_EQ(stored("copy_data", "last_modified"), std::string(kNewer) + "\r");
    EXPECT_EQ(stored("reward_data", "last_modified"), kPackagedDate);
}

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
    ASSERT_NE(shell->getGameDataUtility(), nullptr);
    for (int round = 0; round < 12 && shell->getGameDataUtility(); ++round) settle();
    EXPECT_EQ(shell->getGameDataUtility(), nullptr);
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(onWritable("new_levelsData.json"));
    EXPECT_TRUE(onWritable("timeStamps.json"));
    dispatcher->removeEventListener(counter);
}

TEST_F(GameDataUpdaterTest, OnDemandDownloadsSaveNewerCopiesAndTellTheShell) {
    std::map<std::string, Entry> entries = freshStore();
    entries["cross_promo"] = {kNow, "24", kPackagedDate};
    writeStore(entries);
    server.putDocument(gamedata::serverPathOf(CROSS_PROMO), R"({"promos":[]})", "Tue, 02 Dec 2025 09:00:00 GMT");
    std::vector<std::string> finished;
    auto* dispatcher = eng::Director::getInstance()->getEventDispatcher();
    auto* done = dispatcher->addCustomEventListener("jsonFileDownloadCompleted",
                                                    [&](eng::EventCustom*) { finished.push_back("done"); });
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
