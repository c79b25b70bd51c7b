#pragma once
// Fixture of the game-data updater tests: the loopback test server serves the
// documents, a time-stamp store is written by entry, and one app start's
// update is run as the shell controller runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "http/HttpServerTest.h"

namespace kxtest {

inline constexpr long kNow = 1767225600;  // the fixture's clock
inline constexpr const char* kPackagedDate = "Mon, 01 Dec 2025 09:00:00 GMT";
inline constexpr const char* kNewer = "Tue, 02 Dec 2025 10:00:00 GMT";

inline const char* const kAdvertising =
    R"({"entry_ad":{"show_ad":"1","delay_interval":"30"},"endless_post_game":{"show_ad":"1","delay_interval":"30"},)"
    R"("challenge_post_game":{"show_ad":"0","delay_interval":"60"},)"
    R"("endless_partnership":{"show_ad":"1","first_trigger":"3","loop_interval":"5"}})";

struct Entry {
    long stamp;
    const char* delay;  // nullptr: member left out
    const char* date;
};

class GameDataUpdaterTest : public HttpServerTest {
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

    // The paths requested, in the start-up order: the documents are fetched
    // side by side, so the server sees them in any order.
    std::vector<std::string> requestedPaths() {
        std::vector<std::string> paths;
        for (const std::string& line : server.requestLines()) paths.push_back(line.substr(4, line.rfind(' ') - 4));
        auto place = [](const std::string& path) {
            for (size_t i = 0; i < GameDataUtility::kStartUpDocumentCount; ++i)
                if (path == gamedata::serverPathOf(GameDataUtility::kStartUpOrder[i])) return i;
            return size_t(GameDataUtility::kStartUpDocumentCount);
        };
        std::stable_sort(paths.begin(), paths.end(),
                         [&](const std::string& a, const std::string& b) { return place(a) < place(b); });
        return paths;
    }

    GameDataUtility* updater = nullptr;
    eng::EventListenerCustom* listener = nullptr;
    int events = 0;
    bool dispatchedDuringUpdate = false;
    bool timeStampsWritten = false;
};

}  // namespace kxtest
