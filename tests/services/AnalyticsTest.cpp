// The analytics session channel, the once-only gate in front of it and the
// custom-event bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KX-Common/Analytics/KXAnalytics.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/Analytics/KXFirebase.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "hostapp/HostAppFixture.h"
#include "support/GameSingletons.h"

namespace {

// Tests look at three places: what reached the host application, which log lines were written, and
// which bits the gate stored in the user settings. Tests that pass through the gate install their
// own small configuration first.
class AnalyticsTest : public kxtest::HostAppTest {
protected:
    void SetUp() override {
        HostAppTest::SetUp();
        // Created before the live object count is taken, so that objects it keeps alive belong to
        // the baseline and not to the test that happens to use it first.
        KX::firebase::getInstance();  // lives for the run
        _liveAtStart = eng::Ref::liveObjectCount();
    }
    void TearDown() override {
        kxtest::resetGameSingletons();
        HostAppTest::TearDown();
    }

    // The event configuration the gate reads, in place of the packaged one;
    // an empty text leaves no document at all.
    void useConfig(const std::string& json) {
        const std::string root = writable("config/");
        // The directory is made even for an empty text, so the search path is valid and just the
        // document is absent.
        eng::FileUtils::getInstance()->createDirectory(root);
        if (!json.empty()) kxtest::writeFile(root + KXFlurryWrapper::kConfigFile, json);
        // The temporary root is the sole path handed over, so the gate reads the document written
        // here.
        useSearchPaths({root});
        // The reset comes last: the next getInstance builds a gate that reads the new document
        // through the new search path.
        KXFlurryWrapper::resetForTests();
    }
    // The instance is fetched on each call, because useConfig and some tests reset the gate and a
    // kept reference would point to the old one.
    static KXFlurryWrapper& gate() { return *KXFlurryWrapper::getInstance(); }
    static eng::UserDefault& settings() { return *eng::UserDefault::getInstance(); }
    // Each call takes a fresh snapshot and keeps the records of one channel in their order, so
    // indexes and sizes in the tests are not shifted by records of other channels.
    std::vector<hostapp::AnalyticsRecord> sent() {
        std::vector<hostapp::AnalyticsRecord> flurry;
        for (const auto& record : host().effects().snapshot().analytics)
            if (record.channel == "flurry") flurry.push_back(record);
        return flurry;
    }
};

TEST_F(AnalyticsTest, AFirstOccurrenceEventIsLetThroughOnceAndItsBitStays) {
    useConfig(R"({"events": {"First_Tap_Settings": "both"}})");
    KX::Analytics::getInstanceWithPropertyFile("Analytics");
    KXEventLogger logger;

    // Asking does not use up the one occurrence: the send that follows still passes. It is the
    // logged event that sets the bit.
    EXPECT_TRUE(gate().isEventAvailable("First_Tap_Settings"));
    logger.logFlurryEvent("First_Tap_Settings", nullptr, false);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].name, "First_Tap_Settings");
    // 16384 is 1 << 14, so this name has position 14 and lands in the first of the two settings.
    EXPECT_EQ(settings().getIntegerForKey("flurry_event_bit_first", 0), 16384);
    EXPECT_EQ(settings().getIntegerForKey("flurry_event_bit_second", 0), 0);

    EXPECT_FALSE(gate().isEventAvailable("First_Tap_Settings"));
    logger.logFlurryEvent("First_Tap_Settings", nullptr, false);
    // The size is still one: the second send was stopped at the gate, and the log line below names
    // the reason.
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_TRUE(
        logs->hasLine("INFO: FLURRY->isEventAvailable(First_Tap_Settings) returned false ... IGNORING - "
                      "KXEventLogger::logFlurryEvent"));

    // The bit outlives the process once its frame has ended: a new gate reads the same settings.
    eng::Director::getInstance()->stepFrame();
    settings().reopen();
    KXFlurryWrapper::resetForTests();
    EXPECT_FALSE(gate().isEventAvailable("First_Tap_Settings"));
}

TEST_F(AnalyticsTest, TheTargetDecidesWhetherAListedNameMayPass) {
    useConfig(R"({"events": {"Challenge_complete": "dorvex", "Tap_Prizes": "both",
                             "Publisher_Only": "publisher", "First_Tap_Prizes": "other"}})");
    struct Case {
        const char* name;
        bool available;
    };
    // The second round runs after setEventBit was called for each name. It shows that repeatable
    // names stay available afterwards and that refused ones stay refused.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : {Case{"Challenge_complete", true}, Case{"Tap_Prizes", true}, Case{"Publisher_Only", false},
                              Case{"First_Tap_Prizes", false}, Case{"Not_Listed", false}}) {
            EXPECT_EQ(gate().isEventAvailable(c.name), c.available) << c.name << " round " << round;
            // Called also for names the gate has just refused. First_Tap_Prizes has the target
            // "other" and is not available, yet its bit is stored, so storing a bit does not
            // depend on the target.
            gate().setEventBit(c.name);
        }
    }
    EXPECT_TRUE(logs->hasLine("ERROR: Event Name Not_Listed does not exist - KXFlurryWrapper::isEventAvailable"));
    // A name without a bit position is left alone by the update, which is why Challenge_complete
    // can pass again in round two.
    EXPECT_TRUE(
        logs->hasLine("INFO: Flurry event Challenge_complete can be logged multiple times ... IGNORING - "
                      "KXFlurryWrapper::updateEventBit"));
    // Only the first-occurrence name stored a bit: position 16.
    EXPECT_EQ(settings().getIntegerForKey("flurry_event_bit_first", 0), 1 << 16);
}

TEST_F(AnalyticsTest, EveryFirstOccurrenceEventHasItsOwnBitInOneOfTwoSettings) {
    // No event is listed, which shows that positions and bits come from the gate's own table of
    // names and not from the configuration.
    useConfig(R"({"events": {}})");
    for (int position = 0; position < KXFlurryWrapper::kFirstOccurrenceEvents; ++position) {
        const std::string name = KXFlurryWrapper::firstOccurrenceEventName(position);
        // rfind with start 0 can match only at the beginning, so this is a prefix test.
        ASSERT_EQ(name.rfind("First_", 0), 0u) << position;
        // The round trip from position to name and back also catches a duplicate: a name held at
        // two positions could return just one of them.
        EXPECT_EQ(gate().getEventBitPosition(name), position) << name;
    }
    // -1 means that the name has no bit. The comparison is exact, so a difference in case alone is
    // enough to miss.
    EXPECT_EQ(gate().getEventBitPosition("first_tap_settings"), -1);
    EXPECT_EQ(gate().getEventBitPosition("First_google_play_services_abandoned"), -1);  // differs in case
    EXPECT_EQ(gate().getEventBitPosition("First_Google_Play_services_abandoned"), 6);

    // Setting every bit in turn fills bits 0..30 of the first key and 0..4 of the second.
    gate().setEventBit("First_L1_Challenge_Complete_go");
    // 16 is 1 << 4, the highest of the five bits used in the second key; the first key stays at 0.
    EXPECT_EQ(settings().getIntegerForKey("flurry_event_bit_second", 0), 16);
    EXPECT_EQ(settings().getIntegerForKey("flurry_event_bit_first", 0), 0);
    for (int position = 0; position < KXFlurryWrapper::kFirstOccurrenceEvents; ++position)
        gate().setEventBit(KXFlurryWrapper::firstOccurrenceEventName(position));
    // 0x7fffffff has bits 0 to 30 set, the largest positive 32-bit int. Bit 31, the sign, stays
    // unused, and the following positions go to the second key.
    EXPECT_EQ(static_cast<unsigned>(settings().getIntegerForKey("flurry_event_bit_first", 0)), 0x7fffffffu);
    // 31 is 1 + 2 + 4 + 8 + 16. The 16 was already stored above, so setting a bit twice must leave
    // it as it is; adding it again would give 47.
    EXPECT_EQ(settings().getIntegerForKey("flurry_event_bit_second", 0), 31);
    // Reading the bits back works with the empty event list too, unlike isEventAvailable, which
    // needs the name to be configured.
    for (int position = 0; position < KXFlurryWrapper::kFirstOccurrenceEvents; ++position)
        EXPECT_TRUE(gate().isEventAlreadyLogged(KXFlurryWrapper::firstOccurrenceEventName(position))) << position;
}

// Three ways to have no event list: no document, text that does not parse, and valid JSON without
// an "events" entry. The first two share a log line, the third has its own.
TEST_F(AnalyticsTest, WithoutAUsableConfigurationEveryNameIsMissing) {
    struct Case {
        const char* document;
        const char* line;
    };
    for (const Case& c :
         {Case{"", "FATAL ERROR: Failed to parse FlurryConfig.json - KXFlurryWrapper"},
          Case{"{not json", "FATAL ERROR: Failed to parse FlurryConfig.json - KXFlurryWrapper"},
          Case{R"({"names": {"Tap_Prizes": "both"}})", "Assert failed: Failed to parse Events in FlurryConfig.json"}}) {
        SCOPED_TRACE(c.document);
        // Cleared for each case, since the exact count below would otherwise include the line left
        // by the case before.
        logs->clear();
        useConfig(c.document);
        EXPECT_FALSE(gate().isEventAvailable("Tap_Prizes"));
        // The gate itself still exists without a configuration, but its dictionary is null, so
        // callers have to check it before use.
        EXPECT_EQ(gate().getEventsConfig(), nullptr);
        // Exactly one line although the gate was asked twice: the failure is logged once per gate
        // and not at each question.
        EXPECT_EQ(logs->count(c.line), 1);
        EXPECT_TRUE(logs->hasLine("ERROR: Event Name Tap_Prizes does not exist - KXFlurryWrapper::isEventAvailable"));
    }
}

TEST_F(AnalyticsTest, TheChannelStartsTheSessionOnceAndIsMissingBeforeThat) {
    // Asking too early gives null and a logged assertion; it does not create the channel, so the
    // creation below is still the first.
    EXPECT_EQ(KX::Analytics::getInstance(), nullptr);
    EXPECT_TRUE(
        logs->hasLine("Assert failed: KXAnalytics: The first called to a shared instance should be through "
                      "getInstanceWithPropertyFile method"));
    KX::Analytics* channel = KX::Analytics::getInstanceWithPropertyFile("Analytics");
    // Once the channel exists, a different file name changes nothing: the same pointer comes back
    // and the session count stays at one.
    EXPECT_EQ(KX::Analytics::getInstanceWithPropertyFile("Other"), channel);
    EXPECT_EQ(KX::Analytics::getInstance(), channel);
    EXPECT_EQ(host().effects().snapshot().flurrySessionsStarted, 1);
    hostapp::CallRecord start;
    ASSERT_TRUE(host().calls().last("startFlurrySession", start));
    // The property file name is not passed on to the Java side.
    EXPECT_TRUE(start.arguments.empty());
}

// These events go straight to the channel, so neither a configuration nor the once-only bits play
// a part.
TEST_F(AnalyticsTest, EventsGoWithIndentedJsonParametersOrByNameAlone) {
    KX::Analytics* channel = KX::Analytics::getInstanceWithPropertyFile("Analytics");
    eng::Dictionary* parameters = eng::Dictionary::create();
    // The value comes first and the key second.
    parameters->setObject(eng::String::create("3"), "level_complete");
    channel->logEvent("Challenge_Endgo", parameters, true);
    channel->logEvent("Tap_Settings", nullptr, false);

    const auto events = sent();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "Challenge_Endgo");
    // The expected text fixes the writer's format: three spaces of indent, a space on both sides
    // of the colon and a newline at the end.
    EXPECT_EQ(events[0].parameters, "{\n   \"level_complete\" : \"3\"\n}\n");
    EXPECT_TRUE(logs->contains("JSON AS STRING: {\n   \"level_complete\" : \"3\"\n}"));
    EXPECT_EQ(events[1].name, "Tap_Settings");
    // Null parameters select the Java method that takes the name alone; a dictionary selects the
    // other one. Each was called once.
    EXPECT_EQ(host().calls().count("logFlurryEvent"), 1u);
    EXPECT_EQ(host().calls().count("logFlurryEventWithParams"), 1u);

    // An empty dictionary has no JSON value: the parameters text is empty, not "null".
    channel->logEvent("Challenge_Endgo", eng::Dictionary::create(), false);
    ASSERT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[2].parameters, "");

    // Both methods are removed because the two calls below take different routes, each with its
    // own lookup and its own error line.
    host().registry().remove("logFlurryEvent");
    host().registry().remove("logFlurryEventWithParams");
    channel->logEvent("Tap_Settings", nullptr, false);
    channel->logEvent("Tap_Settings", parameters, false);
    EXPECT_TRUE(logs->hasLine("FATAL ERROR: static_logEvent failed to find the logFlurryEvent Java method"));
    EXPECT_TRUE(logs->hasLine("FATAL ERROR: static_logEvent failed to find the logFlurryEventWithParams Java method"));
    // Still the three events from before: a failed lookup logs its line and drops the event.
    EXPECT_EQ(sent().size(), 3u);
}

TEST_F(AnalyticsTest, TheDeviceIdGoesWithTheEventsButNeverToTheLog) {
    // Stored before any event is logged, so the id is known by the time the parameters are written
    // to the log.
    settings().setStringForKey("device_id", "a1b2-device-c3d4");
    eng::Dictionary* parameters = eng::Dictionary::create();
    parameters->setObject(eng::String::create("a1b2-device-c3d4"), "user_id");
    parameters->setObject(eng::String::create("3"), "level_complete");
    KX::Analytics::getInstanceWithPropertyFile("Analytics")->logEvent("Challenge_Endgo", parameters, true);
    // A second way for the same dictionary to reach the log, next to the line logEvent writes
    // itself; together they account for the two masked lines counted below.
    logData(parameters);

    ASSERT_EQ(sent().size(), 1u);
    // Masking applies to the log text alone; the event itself carries the full id.
    EXPECT_NE(sent()[0].parameters.find("\"user_id\" : \"a1b2-device-c3d4\""), std::string::npos);
    EXPECT_EQ(logs->count("\"user_id\" : \"<device id>\""), 2);
    // Every log line is searched, not just the parameter dumps, so the id may not slip out through
    // some other message either.
    for (const std::string& line : logs->lines()) EXPECT_EQ(line.find("a1b2-device-c3d4"), std::string::npos) << line;
}

TEST_F(AnalyticsTest, TheLoggerDropsEventsUntilTheSessionHasStarted) {
    // The name is configured, so the missing session is the one reason left for the first event to
    // be dropped.
    useConfig(R"({"events": {"Tap_Settings": "both"}})");
    KXEventLogger logger;
    logger.logFlurryEvent("Tap_Settings", nullptr, false);
    logger.logTreasureDataEvent("Tap_Settings", nullptr, false);
    EXPECT_TRUE(logs->hasLine("ERROR: Flurry has not been initialized yet - KXEventLogger::logFlurryEvent"));
    // logTreasureDataEvent reports itself under the name logEvent, so the two lines can be told
    // apart.
    EXPECT_TRUE(logs->hasLine("ERROR: Flurry has not been initialized yet - KXEventLogger::logEvent"));
    EXPECT_TRUE(sent().empty());

    logger.startFlurrySession("Analytics");
    logger.logFlurryEvent("Tap_Settings", nullptr, false);
    logger.logTreasureDataEvent("Not_Listed", nullptr, false);  // no gate on this road
    // Two and not four: the events logged before the session are lost, not held back and sent once
    // it starts.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1].name, "Not_Listed");
}

TEST_F(AnalyticsTest, CustomEventsCrashReportsAndRemoteTextsReachTheActivity) {
    KX::firebase* bridge = KX::firebase::getInstance();
    bridge->logCustomEvent("Challenge_Match_Completed", "User has completed challenge match");
    bridge->logCustomCrash("boom");
    // The value has to be in place on the host before the fetch, which returns its result
    // directly.
    host().remoteConfig().set("banner_text", "Hello");
    eng::String* text = bridge->fetchRemoteConfigObject("banner_text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "Hello");

    hostapp::CallRecord custom;
    ASSERT_TRUE(host().calls().last("logCustomEvent", custom));
    // The name goes first and the description second, as separate arguments.
    EXPECT_EQ(custom.arguments,
              (std::vector<std::string>{"Challenge_Match_Completed", "User has completed challenge match"}));
    EXPECT_EQ(host().effects().snapshot().crashReports, std::vector<std::string>{"boom"});
    // Each bridge function writes one line on entry and one at its end, so a call that stops
    // halfway would lack its second line.
    for (const char* line :
         {"firebase::static_logCustomEvent started", "firebase::static_logCustomEvent completed",
          "firebase::static_logCustomCrash started", "firebase::static_logCustomCrash completed",
          "firebase::static_fetchRemoteConfigObject started", "firebase::static_fetchRemoteConfigObject completed"})
        EXPECT_TRUE(logs->hasLine(line)) << line;
}

TEST_F(AnalyticsTest, AMissingCustomEventMethodLogsItsLineAndStillCompletes) {
    struct Case {
        const char* method;
        const char* missing;
        const char* completed;
    };
    const Case cases[] = {
        {"logCustomEvent", "failed to find logCustomEvent method", "firebase::static_logCustomEvent completed"},
        {"generateCrashReport", "failed to find generateCrashReport method",
         "firebase::static_logCustomCrash completed"},
        {"getRemoteConfigStringObject", "failed to find getRemoteConfigStringObject method",
         "firebase::static_fetchRemoteConfigObject completed"},
    };
    // All three are removed before the first call, so each bridge function takes its failure path.
    for (const Case& c : cases) host().registry().remove(c.method);
    KX::firebase* bridge = KX::firebase::getInstance();
    bridge->logCustomEvent("a", "b");
    bridge->logCustomCrash("c");
    eng::String* text = bridge->fetchRemoteConfigObject("d");
    // A failed fetch gives an empty string object and not null, so callers can read the text
    // without a check.
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "");
    const auto lines = logs->lines();
    for (const Case& c : cases) {
        auto missing = std::find(lines.begin(), lines.end(), c.missing);
        // Needs ASSERT: if the line were absent, the next search would start at the end and fail
        // with a misleading message.
        ASSERT_NE(missing, lines.end()) << c.missing;
        // The search starts at the failure line, so the completion line must come after it; its
        // mere presence somewhere earlier is not enough.
        EXPECT_NE(std::find(missing, lines.end(), c.completed), lines.end()) << c.completed;
    }
    // A lookup that finds no method leaves no call record on the host.
    EXPECT_EQ(host().calls().size(), 0u);
}

}  // namespace
