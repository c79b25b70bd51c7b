// The packaged event configuration lets through every name the game sends on
// the session channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "support/EngineTest.h"
#include "support/GameSingletons.h"

namespace {

// The configuration here is the packaged one, read through the gate singleton. Singletons are
// reset before the base teardown, so a gate built in this test does not carry over into the next.
class AnalyticsConfigTest : public kxtest::EngineTest {
protected:
    void TearDown() override {
        kxtest::resetGameSingletons();
        EngineTest::TearDown();
    }
    // Passing needs the exact target "both" or "dorvex"; a name with any other target fails just
    // like one that is not listed. EXPECT rather than ASSERT lets one run report each unconfigured
    // name, with the place it came from.
    static void expectSendable(eng::Dictionary* events, const std::string& name, const std::string& where) {
        const std::string target = events->textForKey(name);
        EXPECT_TRUE(target == "both" || target == "dorvex") << name << " (" << where << ") is not configured";
    }
};

TEST_F(AnalyticsConfigTest, EveryNameTheGameSendsIsConfiguredForTheChannel) {
    KXFlurryWrapper* gate = KXFlurryWrapper::getInstance();
    // ASSERT leaves the test here on null, since the helper dereferences the dictionary for each
    // name.
    ASSERT_NE(gate->getEventsConfig(), nullptr);
    eng::Dictionary* events = gate->getEventsConfig();

    for (int position = 0; position < KXFlurryWrapper::kFirstOccurrenceEvents; ++position)
        expectSendable(events, KXFlurryWrapper::firstOccurrenceEventName(position), "first occurrence");
    for (const char* name : {"Orientation", "Interval", "Viewed", "Settings", "Item", "Login/Register"})
        expectSendable(events, name, "event logger");

    // The level event of every level a match is started with: each challenge,
    // the endless partnership and the tutorial.
    eng::Dictionary* levels = parseJSONFileAsDict("levelsData.json", "");
    ASSERT_NE(levels, nullptr);
    auto* list = levels->get<eng::Array>("levels");
    ASSERT_NE(list, nullptr);
    for (eng::Ref* entry : *list) {
        auto* level = dynamic_cast<eng::Dictionary*>(entry);
        // An entry of another type makes the cast yield null, which ends the test before
        // textForKey is called on it.
        ASSERT_NE(level, nullptr);
        // The event name is built from the id text: an id of "7" is looked up as "Level 7".
        expectSendable(events, "Level " + level->textForKey("id"), "levelsData.json");
    }
    for (const char* document : {"endlessRunnerLevelData.json", "tutorialLevelData.json"}) {
        eng::Dictionary* level = parseJSONFileAsDict(document, "");
        ASSERT_NE(level, nullptr) << document;
        // Without this check a document lacking an id would be reported as an unconfigured "Level
        // ", which hides the real cause.
        ASSERT_FALSE(level->textForKey("id").empty()) << document;
        expectSendable(events, "Level " + level->textForKey("id"), document);
    }

    // Names the game's code sends or asks the gate about, and every
    // first-occurrence literal except the publisher channel's own.
    const std::set<std::string> publisherOnly = {"First_Homescreen", "First_Tutorial", "First_game",
                                                 "First_google_play_services"};
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote. Only a literal first argument is captured, also when it stands on the next line;
    // a name passed in a variable is not seen.
    const std::regex sent(R"re((?:logFlurryEvent|isEventAvailable|isEventAlreadyLogged)\(\s*"([^"]+)")re");
    const std::regex first(R"re("(First_[A-Za-z0-9_()]+)")re");
    size_t scanned = 0;
    for (const char* folder : {"Classes", "KX-Common", "KX-Engine"}) {
        const std::filesystem::path root = std::filesystem::path(KX_SOURCE_DIR) / folder;
        // The directory iterator throws on a missing folder, so an absent one is skipped; the
        // count after the loop catches the case where nothing was found.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.path().extension() != ".cpp") continue;
            ++scanned;
            const std::string code = kxtest::readFile(file.path().string());
            const std::string where = file.path().filename().string();
            // The iterator points into code, so that string has to stay alive and unchanged
            // through both loops.
            for (std::sregex_iterator it(code.begin(), code.end(), sent), end; it != end; ++it)
                expectSendable(events, (*it)[1], where);
            for (std::sregex_iterator it(code.begin(), code.end(), first), end; it != end; ++it)
                if (!publisherOnly.count((*it)[1])) expectSendable(events, (*it)[1], where);
        }
    }
    // With no source files scanned, the loops above would pass without having checked a single
    // name.
    EXPECT_GT(scanned, 0u);
}

}  // namespace
