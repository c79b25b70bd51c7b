// The analytics event logger: level and interval events, orientation usage,
// viewed screens and pages, settings, kit and login events. Events go through
// the packaged configuration, which lists every name the logger composes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXAnalytics.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"
#include "hostapp/HostAppFixture.h"
#include "support/GameSingletons.h"

namespace {

using Parameters = std::map<std::string, std::string>;

// One recorded event in a form that can be compared whole. The map sorts its keys, so the order in
// which the logger adds parameters does not matter.
struct Sent {
    std::string name;
    Parameters parameters;
    // Full equality of the maps means an extra, unexpected parameter fails a test just as a
    // missing one does.
    bool operator==(const Sent& other) const { return name == other.name && parameters == other.parameters; }
};

// GoogleTest uses this to print events when a comparison fails; without it the output would be raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    out << sent.name << " {";
    for (const auto& entry : sent.parameters) out << entry.first << ": " << entry.second << ", ";
    return out << "}";
}

// The logger is created directly by the fixture, so a test can delete it and build another to
// imitate a restart.
class EventLoggerTest : public kxtest::HostAppTest {
protected:
    // Analytics gets its packaged configuration before the logger exists, so no event can be sent
    // ahead of it.
    void SetUp() override {
        HostAppTest::SetUp();
        KX::Analytics::getInstanceWithPropertyFile("Analytics");
        logger = new KXEventLogger();
    }
    // Runs in the reverse order of SetUp: the logger goes first, then the game singletons, then
    // the host application under them.
    void TearDown() override {
        delete logger;
        kxtest::resetGameSingletons();
        HostAppTest::TearDown();
    }

    static void selectChallenge(const std::string& levelId) {
        KXShellController* shell = KXShellController::getInstance();
        // Installs a level manager on the first call and reuses it later, so switching the
        // selection within a loop does not replace it.
        if (!shell->getLevelDataControllerObject()) shell->installLevelDataController(new CLevelDataManager());
        shell->getLevelDataControllerObject()->setSelectedChallenge(levelId);
    }
    // These notifications carry no payload; the logger reacts to the name alone.
    static void dispatch(const char* event) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
    }
    static eng::UserDefault& settings() { return *eng::UserDefault::getInstance(); }
    static ScreenState& screen() { return *ScreenState::getInstance(); }

    // What reached the session channel, parameters read back from their JSON;
    // "userId"-free since these come straight to the logger.
    std::vector<Sent> sent() {
        // Rebuilds the whole list on each call, oldest event first. Nothing is consumed, so events
        // add up within a test until clearSent is called.
        std::vector<Sent> events;
        for (const auto& record : host().effects().snapshot().analytics) {
            if (record.channel != "flurry") continue;
            Sent event{record.name, {}};
            Json::Value root;
            std::istringstream in(record.parameters);
            // Absent or unparsable parameters leave the map empty but keep the event, so it still
            // counts in size checks.
            if (!record.parameters.empty() && Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr))
                for (const auto& key : root.getMemberNames()) event.parameters[key] = root[key].asString();
            events.push_back(event);
        }
        return events;
    }
    // Empties the host's record, not the logger: flags, counts and snapshots held by the logger
    // survive it.
    void clearSent() { host().effects().clear(); }

    KXEventLogger* logger = nullptr;
};

// The logger adds a key for every star above the previous best, up to the new one. Going from 1 to
// 3 gives the second and third keys, while an equal or lower result gives none.
TEST_F(EventLoggerTest, NewlyEarnedStarsGiveOneAttemptsKeyEach) {
    selectChallenge("7");
    struct Case {
        unsigned previous;
        unsigned now;
        // Listed alphabetically, as the map returns them, hence "three" before "two".
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {1, 3, {"three_stump_attempts", "two_stump_attempts"}},
        {0, 1, {"one_stump_attempts"}},
        {0, 2, {"one_stump_attempts", "two_stump_attempts"}},
        {1, 2, {"two_stump_attempts"}},
        {2, 3, {"three_stump_attempts"}},
        {0, 3, {"one_stump_attempts", "three_stump_attempts", "two_stump_attempts"}},
        {2, 2, {}},
        {3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.now);
        clearSent();
        logger->logAttemptsForEarningStumpsEvent(c.previous, c.now);
        const auto events = sent();
        // No new star means no event at all, rather than an event without parameters.
        if (c.keys.empty()) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        // Several stars earned in one go share a single event named after the selected level.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "Level 7");
        std::vector<std::string> keys;
        for (const auto& entry : events[0].parameters) keys.push_back(entry.first);
        EXPECT_EQ(keys, c.keys);
    }
    logs->clear();
    // Four stars is outside the range of 0 to 3, so the assertion is logged and nothing goes out.
    // The last row cleared the record and sent nothing, so the emptiness check covers this call
    // alone.
    logger->logAttemptsForEarningStumpsEvent(0, 4);
    EXPECT_TRUE(logs->hasLine("Assert failed: This should never happen"));
    EXPECT_TRUE(sent().empty());
}

// The value under every attempts key is the total number of plays, not the plays since the last
// star.
TEST_F(EventLoggerTest, TheAttemptsCountIsTheLevelsPlayedCount) {
    selectChallenge("1");
    auto* user = new CUserDataManager();
    KXShellController::getInstance()->installUserDataController(user);
    // The level needs a record before its count can be raised; this call creates it and counts as
    // play one.
    ASSERT_TRUE(user->updateLevelInfoInUserData("1", 1, 10, true));  // the first play
    // Runs for play 1 to 6, six more plays, which makes the 7 expected below.
    for (int play = 1; play < 7; ++play) ASSERT_TRUE(user->incrementPlayedCountForLevel("1"));
    logger->logAttemptsForEarningStumpsEvent(1, 3);
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Level 1", {{"two_stump_attempts", "7"}, {"three_stump_attempts", "7"}}}}));
}

// One to three stars are enough to send the time. With no star, the score decides, and just for a
// chase: 20 against a target of 20 counts as won, 19 does not, and a slog with 500 runs sends
// nothing.
TEST_F(EventLoggerTest, TimeTakenIsSentForStarsAndForAWonChaseOnly) {
    struct Case {
        const char* level;  // "4" is a chase with target 20, "1" a slog
        unsigned stars;
        unsigned score;
        bool sent;
    };
    const Case cases[] = {
        {"4", 0, 20, true}, {"4", 0, 19, false}, {"1", 0, 500, false},
        {"1", 1, 0, true},  {"1", 3, 0, true},   {"1", 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stars " << c.stars << " score " << c.score);
        selectChallenge(c.level);
        clearSent();
        logger->logTimeTakenForCompletingLevel(95, c.stars, c.score);
        if (!c.sent) {
            EXPECT_TRUE(sent().empty());
            continue;
        }
        // The first argument, 95, is what gets reported; stars and score serve to decide whether
        // to send.
        EXPECT_EQ(sent(), (std::vector<Sent>{{std::string("Level ") + c.level, {{"time_played", "95"}}}}));
    }
    // Checked after the loop, which never clears the log, so the line may come from any row of the
    // table.
    EXPECT_TRUE(logs->hasLine("Assert failed: This should never happen."));
}

// The first argument is the score reported, the third the one held against the target. That is why
// a chase won with 20 reports "77", while 19 reports the word "failure".
TEST_F(EventLoggerTest, PlayedLevelScoreReportsALostChaseAsFailure) {
    struct Case {
        const char* level;
        unsigned stars;
        unsigned score;
        const char* reported;  // null: nothing sent
    };
    // A slog without stars has no target to miss, so it is silent instead of a failure. Five stars
    // is out of range and silent as well.
    const Case cases[] = {
        {"4", 0, 19, "failure"}, {"4", 0, 20, "77"}, {"1", 0, 19, nullptr}, {"1", 2, 19, "77"}, {"1", 5, 19, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stars " << c.stars << " score " << c.score);
        selectChallenge(c.level);
        clearSent();
        logger->logUserAcheivementForLevelPlayedEvent(77, c.stars, c.score);
        if (!c.reported) {
            EXPECT_TRUE(sent().empty());
            continue;
        }
        EXPECT_EQ(sent(), (std::vector<Sent>{{std::string("Level ") + c.level, {{"score", c.reported}}}}));
    }
}

// The thresholds are 30 and 60, inclusive at 30. Each has a bit in a stored flags value, and the
// event carries the level selected at that moment.
TEST_F(EventLoggerTest, EachPlayTimeIntervalIsSentOncePerInstall) {
    selectChallenge("12");
    logger->logUserProgressEvent(29);
    EXPECT_TRUE(sent().empty());
    logger->logUserProgressEvent(30);
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Interval", {{"highest_level_30", "12"}}}}));
    // The flags are stored as decimal text. Bit one marks the 30 interval, bit two the 60
    // interval.
    EXPECT_EQ(settings().getStringForKey("FlurryEventFlags"), "1");
    // At 45 the first flag is already set and the second threshold is not reached, so this call
    // adds nothing; the second event comes from 65.
    logger->logUserProgressEvent(45);
    logger->logUserProgressEvent(65);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1], (Sent{"Interval", {{"highest_level_60", "12"}}}));
    // Both bits together: 1 + 2 = 3.
    EXPECT_EQ(settings().getStringForKey("FlurryEventFlags"), "3");

    // A new logger reads the flags back.
    delete logger;
    // The settings outlive the logger, so the new one must start from "3" and treat both intervals
    // as done.
    logger = new KXEventLogger();
    EXPECT_TRUE(logger->isEventLogged(KXEventLogger::kFlagHighestLevel30));
    logger->logUserProgressEvent(30);
    // Well past both thresholds, yet both flags are set, so the total stays at the two events sent
    // before.
    logger->logUserProgressEvent(90);
    EXPECT_EQ(sent().size(), 2u);
}

// The intervals are not caught up: a first report of 61 goes straight to the 60 interval and the
// 30 one is never sent.
TEST_F(EventLoggerTest, AFirstReportAboveAnHourSkipsTheHalfHourInterval) {
    selectChallenge("3");
    logger->logUserProgressEvent(61);
    logger->logUserProgressEvent(62);  // play time only grows
    logger->logUserProgressEvent(120);
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Interval", {{"highest_level_60", "3"}}}}));
    // Just the second bit is set, so the value itself records that the first interval was passed
    // over.
    EXPECT_EQ(settings().getStringForKey("FlurryEventFlags"), "2");
}

// Hops are counted until the fourth, which sends the current orientation and sets the count back
// to zero.
TEST_F(EventLoggerTest, MenuOrientationIsReportedEveryFourthScreenChangeInAutomaticOrientation) {
    screen().setOrientationType(ORIENTATION_AUTO);
    screen().setDeviceOrientation(DEVICE_PORTRAIT_0);
    // Three hops, one short of a report.
    for (int hop = 0; hop < 3; ++hop) dispatch("shellScreenHop");
    EXPECT_TRUE(sent().empty());
    dispatch("shellScreenHop");
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Orientation", {{"menu", "portrait"}}}}));
    EXPECT_EQ(logger->getShellScreenHopCount(), 0u);

    // A rotation in the shell or in a match starts the count again.
    screen().setDeviceOrientation(DEVICE_LANDSCAPE_90);
    // Six hops follow in two groups of three. Without a reset at each rotation the fourth would
    // have triggered a report.
    for (int hop = 0; hop < 3; ++hop) dispatch("shellScreenHop");
    dispatch("shellScreenRotate");
    for (int hop = 0; hop < 3; ++hop) dispatch("shellScreenHop");
    dispatch("engineScreenRotate");
    EXPECT_EQ(logger->getShellScreenHopCount(), 0u);
    // A rotation in a match does two things: it clears the hop count and raises its own counter,
    // which the end of the match looks at.
    EXPECT_EQ(logger->getEngineScreenRotateCount(), 1);
    for (int hop = 0; hop < 4; ++hop) dispatch("shellScreenHop");
    // The portrait event from the first half is still recorded, so two events mean one new one.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1], (Sent{"Orientation", {{"menu", "landscape"}}}));
}

// The report is made when a match ends, and only if the rotation counter is zero. The counter is
// then cleared for the next match.
TEST_F(EventLoggerTest, GameplayOrientationIsReportedForMatchesWithoutRotation) {
    screen().setOrientationType(ORIENTATION_AUTO);
    screen().setDeviceOrientation(DEVICE_LANDSCAPE_270);
    dispatch("engineScreenRotate");
    dispatch("endMatchNotification");  // rotated during the match: nothing, count cleared
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(logger->getEngineScreenRotateCount(), 0);
    // A second match end with no rotation in between, so the orientation held throughout can be
    // reported.
    dispatch("endMatchNotification");
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Orientation", {{"gameplay", "landscape"}}}}));
}

// With the orientation fixed, the user has no choice to report, so neither the hops nor the match
// end produce an event.
TEST_F(EventLoggerTest, AFixedOrientationCountsNothing) {
    screen().setOrientationType(ORIENTATION_LANDSCAPE);
    // Eight hops would give two reports in automatic orientation.
    for (int hop = 0; hop < 8; ++hop) dispatch("shellScreenHop");
    dispatch("endMatchNotification");
    EXPECT_EQ(logger->getShellScreenHopCount(), 0u);
    EXPECT_TRUE(sent().empty());

    struct Case {
        deviceOrientation device;
        const char* text;
    };
    // The text follows the device, not the setting: portrait comes back although the type is still
    // fixed to landscape. Both landscape angles share one text, as do both portrait ones, and a
    // value outside the enumeration gives an empty string.
    for (const Case& c : {Case{DEVICE_LANDSCAPE_270, "landscape"}, Case{DEVICE_LANDSCAPE_90, "landscape"},
                          Case{DEVICE_PORTRAIT_0, "portrait"}, Case{DEVICE_PORTRAIT_180, "portrait"},
                          Case{static_cast<deviceOrientation>(7), ""}}) {
        screen().setDeviceOrientation(c.device);
        EXPECT_EQ(logger->getCurrentOrientation(), c.text) << c.device;
    }
}

// All calls run first and the whole list is compared once, so an unknown type that sent anything
// would shift the list and fail.
TEST_F(EventLoggerTest, ViewedScreensPagesAndLoginsByTheirTables) {
    const char* screens[] = {"stats", "corporate", "disclaimer", "help", "credits", "more_games"};
    // Runs one past the six known screens; type 6 has no text and must send nothing.
    for (int type = 0; type <= 6; ++type) logger->logViewedScreenEvent(static_cast<EventScreenType>(type));
    logger->logViewedSocialEvent(EVENT_SOCIAL_FACEBOOK);
    logger->logViewedSocialEvent(EVENT_SOCIAL_TWITTER);
    // Also beyond the known values, and dropped in the same way.
    logger->logViewedSocialEvent(static_cast<EventSocialType>(2));
    logger->logLoginRegisterEvent(EVENT_LOGIN_METHOD_MANUALLY, EVENT_LOGIN_NETWORK_GAMECENTER);
    // An unknown method drops out on its own and the network is still sent. In the next call
    // neither is known, so there is no event.
    logger->logLoginRegisterEvent(static_cast<EventLoginMethodType>(5), EVENT_LOGIN_NETWORK_GOOGLE);
    logger->logLoginRegisterEvent(static_cast<EventLoginMethodType>(5), static_cast<EventLoginNetworkType>(9));
    logger->logItemUnlockedEvent("bat_04");

    std::vector<Sent> expected;
    for (const char* screenText : screens) expected.push_back({"Viewed", {{"screen", screenText}}});
    expected.push_back({"Viewed", {{"social", "facebook"}}});
    expected.push_back({"Viewed", {{"social", "twitter"}}});
    expected.push_back({"Login/Register", {{"method", "manually"}, {"network", "gamecenter"}}});
    expected.push_back({"Login/Register", {{"network", "google"}}});
    expected.push_back({"Item", {{"unlocked", "bat_04"}}});
    EXPECT_EQ(sent(), expected);
}

// Entering takes a snapshot of the settings; leaving compares against it and sends the differences
// in one event, or nothing if there are none.
TEST_F(EventLoggerTest, LeavingTheSettingsScreenReportsWhatChanged) {
    screen().setOrientationType(ORIENTATION_AUTO);
    screen().setControlsType(CONTROLS_CLASSIC);
    logger->enteredSettingsScreen();
    logger->exitedSettingsScreen();
    EXPECT_TRUE(sent().empty());

    screen().setOrientationType(ORIENTATION_PORTRAIT);
    screen().setControlsType(CONTROLS_LEFT);
    settings().setBoolForKey("isSound", false);
    settings().setBoolForKey("isMusic", false);
    // No new entry was made, so the comparison still uses the snapshot taken at the top of the
    // test.
    logger->exitedSettingsScreen();
    EXPECT_EQ(
        sent(),
        (std::vector<Sent>{
            {"Settings", {{"orientation", "portrait"}, {"controls", "left"}, {"sound", "off"}, {"music", "off"}}}}));

    // The automatic controls layout has no text: only the music change remains.
    clearSent();
    // Takes a new snapshot with left-hand controls and the music off, so the earlier changes are
    // not reported again.
    logger->enteredSettingsScreen();
    screen().setControlsType(CONTROLS_AUTO);
    settings().setBoolForKey("isMusic", true);
    logger->exitedSettingsScreen();
    // The controls did change, but a value without text is left out, and the event shrinks to the
    // one remaining key.
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Settings", {{"music", "on"}}}}));
}

// Works like the settings screen, by snapshot and comparison, but with a separate event for each
// slot.
TEST_F(EventLoggerTest, LeavingTheLockerRoomReportsEachChangedSlot) {
    auto* items = new ItemsDataManager();
    KXShellController::getInstance()->installItemsDataController(items);
    // Two items of each kind are needed, one to start with and one to change to.
    ASSERT_GT(items->getNumberOfPowerSkills(), 1u);
    ASSERT_GT(items->getNumberOfOutfitStyles(), 1u);
    // Equips known items before the snapshot, so the starting point does not depend on the
    // defaults.
    items->equipPowerSkill(items->getPowerSkillObject(0u));
    items->equipOutfitStyle(items->getOutfitStyleObject(0u));
    logger->enteredLockerRoom();
    logger->exitedLockerRoom();
    EXPECT_TRUE(sent().empty());

    SkillData* bat = items->getPowerSkillObject(1u);
    StyleData* outfit = items->getOutfitStyleObject(1u);
    items->equipPowerSkill(bat);
    items->equipOutfitStyle(outfit);
    // Compared with the snapshot from the single entry above; the exit that found no change did
    // not get in the way.
    logger->exitedLockerRoom();
    // Both changes use the key "equipped", which one set of parameters could hold just once. The
    // power skill comes before the outfit.
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Item", {{"equipped", bat->getSkillId()}}},
                                         {"Item", {{"equipped", outfit->getStyleId()}}}}));
}

// The change is made between entering and leaving the locker room, but it goes out as "Settings"
// and not as "Item".
TEST_F(EventLoggerTest, AChangedAvatarIsReportedAsASetting) {
    auto* user = new CUserDataManager();
    KXShellController::getInstance()->installUserDataController(user);
    // Read before the toggle, so the expected text is the opposite of whatever the default avatar
    // is.
    const bool male = user->isMaleAvatar();
    logger->enteredLockerRoom();
    user->toggleAvatarGender();
    logger->exitedLockerRoom();
    EXPECT_EQ(sent(), (std::vector<Sent>{{"Settings", {{"gender", male ? "female" : "male"}}}}));
}

}  // namespace
