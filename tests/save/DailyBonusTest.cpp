// The daily bonus: due at the local midnight after a collection, 1000 dollars
// the day after, 200 once a day has been skipped.
#include "Classes/UserDataManager/KXDailyBonusDataController.h"
#include "engine/Clock.h"
#include "engine/UserDefault.h"
#include "support/EngineTest.h"

namespace {

// 2026-01-10 00:00:00 in India (UTC+5:30, no daylight saving), so that a
// local midnight is never a UTC one.
constexpr int64_t kLocalMidnight = 1768003200 - 19800;

// Each test gets a controller created after the clock's zone is set to India, moves the clock by
// hand with at(), and reads the two stored times back as settings texts. The controller keeps its
// state in those settings, so a test can also plant a time there directly and see the answers
// change.
class DailyBonusTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::clock::setTimeZone("Asia/Kolkata");
        bonus = KXDailyBonusDataController::create();
        // create() hands out an autoreleased object; without this reference a drained pool, as in
        // DayDifferenceAndLifecycleLines, would destroy the controller in mid-test. TearDown gives
        // the reference back.
        bonus->retain();
    }
    void TearDown() override {
        bonus->release();
        // The zone belongs to the clock and not to the fixture, so it is put back for the tests
        // that run afterwards in the same process.
        eng::clock::setTimeZone("UTC");
        EngineTest::TearDown();
    }

    static void at(int64_t time) { eng::clock::setTime(time); }
    static void completeFirstChallenge() {
        eng::UserDefault::getInstance()->setBoolForKey("completed_first_challenge", true);
    }
    // The fallback "?" is no number, so a key that was never written cannot pass for a stored
    // time.
    static std::string setting(const char* key) { return eng::UserDefault::getInstance()->getStringForKey(key, "?"); }

    KXDailyBonusDataController* bonus = nullptr;
};

TEST_F(DailyBonusTest, NeverDueBeforeTheFirstChallengeIsCompleted) {
    at(kLocalMidnight + 3600);
    EXPECT_FALSE(bonus->shouldShowDailyBonusPopup());
    // Both times lie far in the past, so the bonus would be due by the clock alone; the unfinished
    // challenge still holds it back. The same two times make it due once the challenge is
    // completed below.
    eng::UserDefault::getInstance()->setStringForKey("next_bonus_timestamp", "1000");
    eng::UserDefault::getInstance()->setStringForKey("last_bonus_collected_timestamp", "500");
    EXPECT_FALSE(bonus->shouldShowDailyBonusPopup());
    EXPECT_FALSE(bonus->isFirstChallengeCompleted());

    completeFirstChallenge();
    EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
}

TEST_F(DailyBonusTest, NeverCollectedIsDueAndPaysTheFullBonus) {
    completeFirstChallenge();
    at(kLocalMidnight + 12345);
    EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
    EXPECT_TRUE(bonus->isDailyBonusConsecutive());
    EXPECT_EQ(bonus->getBonusAmount(), 1000u);
}

// The due time is the first local midnight strictly after the collection. Collecting at 00:00:00
// gives the midnight 86400 seconds on and not the same one, and collecting at 05:30:00, when the
// UTC day changes, still gives the Indian midnight 66600 seconds later.
TEST_F(DailyBonusTest, CollectionSetsTheNextLocalMidnight) {
    completeFirstChallenge();
    const struct {
        const char* name;
        int64_t collectedAt;
        int64_t dueAt;
    } cases[] = {
        {"at 23:59:30", kLocalMidnight + 86400 - 30, kLocalMidnight + 86400},
        {"at 00:00:00", kLocalMidnight, kLocalMidnight + 86400},
        {"at 12:34:56", kLocalMidnight + 45296, kLocalMidnight + 86400},
        {"at 05:30:00, a UTC midnight", kLocalMidnight + 19800, kLocalMidnight + 86400},
    };
    // The cases share one controller and its settings; each collection overwrites both times, so
    // the clock may jump back between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(c.collectedAt);
        bonus->saveBonusCollectedTimeStampToUserDefault();
        EXPECT_EQ(setting("last_bonus_collected_timestamp"), std::to_string(c.collectedAt));
        EXPECT_EQ(setting("next_bonus_timestamp"), std::to_string(c.dueAt));
        EXPECT_EQ(bonus->getTimeStampForMidnight(c.collectedAt), c.dueAt);

        at(c.dueAt - 1);
        EXPECT_FALSE(bonus->shouldShowDailyBonusPopup());
        // Due from the very second of the midnight on.
        at(c.dueAt);
        EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
        EXPECT_EQ(bonus->getBonusAmount(), 1000u);
        // The full bonus lasts one whole local day: from dueAt up to dueAt + 86399. One second
        // later a day counts as skipped, which lowers the amount to 200 but leaves the bonus due.
        at(c.dueAt + 86399);
        EXPECT_TRUE(bonus->isDailyBonusConsecutive());
        EXPECT_EQ(bonus->getBonusAmount(), 1000u);
        at(c.dueAt + 86400);
        EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
        EXPECT_FALSE(bonus->isDailyBonusConsecutive());
        EXPECT_EQ(bonus->getBonusAmount(), 200u);
    }
}

TEST_F(DailyBonusTest, CollectingAgainStartsANewCycle) {
    completeFirstChallenge();
    at(kLocalMidnight + 3600);
    bonus->saveBonusCollectedTimeStampToUserDefault();
    // The first collection was due again at day 1, so day 3 plus a minute is more than a day late
    // and pays 200. Collecting then moves the due time to day 4, where the full amount is back.
    at(kLocalMidnight + 3 * 86400 + 60);
    EXPECT_EQ(bonus->getBonusAmount(), 200u);
    bonus->saveBonusCollectedTimeStampToUserDefault();
    EXPECT_FALSE(bonus->shouldShowDailyBonusPopup());
    at(kLocalMidnight + 4 * 86400);
    EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
    EXPECT_EQ(bonus->getBonusAmount(), 1000u);
}

TEST_F(DailyBonusTest, DayDifferenceAndLifecycleLines) {
    EXPECT_FALSE(bonus->isDifferenceGreaterThanDay(100, 100 + 86399));
    // A difference of exactly 86400 seconds already counts, and a second time before the first
    // does not: 0 - 100 must stay negative and not wrap to a huge unsigned value.
    EXPECT_TRUE(bonus->isDifferenceGreaterThanDay(100, 100 + 86400));
    EXPECT_FALSE(bonus->isDifferenceGreaterThanDay(100, 0));
    EXPECT_TRUE(logs->contains("KXDailyBonusDataController Constructor finished"));
    // Nothing retains this second controller, so draining the pool destroys it. The fixture's own
    // one lives on, so the destructor line can come from this one alone.
    KXDailyBonusDataController::create();
    eng::AutoreleasePool::drainAll();
    EXPECT_TRUE(logs->contains("KXDailyBonusDataController Destructor finished"));
}

}  // namespace

namespace {

TEST_F(DailyBonusTest, TimesPastTheYear2038AreComparedInFull) {
    completeFirstChallenge();
    // The braces make the shift a 64-bit one. The result, 2147483648, is one more than a signed
    // 32-bit integer holds, so a time cut to 32 bits would turn negative and upset the comparisons
    // below.
    const int64_t after2038 = int64_t{1} << 31;  // 2038-01-19 03:14:08 UTC
    at(after2038 + 100);
    eng::UserDefault::getInstance()->setStringForKey("next_bonus_timestamp", std::to_string(after2038 + 50));
    EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
    eng::UserDefault::getInstance()->setStringForKey("next_bonus_timestamp", std::to_string(after2038 + 500));
    EXPECT_FALSE(bonus->shouldShowDailyBonusPopup());

    bonus->saveBonusCollectedTimeStampToUserDefault();
    EXPECT_EQ(setting("last_bonus_collected_timestamp"), std::to_string(after2038 + 100));
    EXPECT_TRUE(bonus->isDailyBonusConsecutive());
}

}  // namespace

namespace {

// Times no clock of the game wrote: the 64-bit limits, texts past them (which
// a converter saturates to the limits), the first second past the year 9999,
// and texts that are no whole number. Each is taken as never collected.
TEST_F(DailyBonusTest, AStoredTimeOutsideTheYearsOfTheClockIsTakenAsAbsent) {
    completeFirstChallenge();
    at(kLocalMidnight + 3600);
    const char* const texts[] = {
        "9223372036854775807",
        "-9223372036854775808",
        "99999999999999999999",
        "-99999999999999999999",
        "253402300800",
        "-1",
        "12abc",
        " 5",
    };
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        for (const char* key : {"next_bonus_timestamp", "last_bonus_collected_timestamp"}) {
            // Both keys start from good times that give the opposite of "never collected": the
            // next bonus is still 82800 seconds away, and the last collection is days old.
            // Spoiling one key therefore changes one answer: an absent next time makes the bonus
            // due, an absent last time raises the amount to 1000.
            settings->setStringForKey("next_bonus_timestamp", std::to_string(kLocalMidnight + 86400));
            settings->setStringForKey("last_bonus_collected_timestamp", std::to_string(kLocalMidnight - 3 * 86400));
            settings->setStringForKey(key, text);
            // Cleared before the reads, so that the warning found below comes from this text and
            // this key.
            logs->clear();
            const bool nextIsOdd = std::string(key) == "next_bonus_timestamp";
            EXPECT_EQ(bonus->shouldShowDailyBonusPopup(), nextIsOdd) << key;
            EXPECT_EQ(bonus->getBonusAmount(), nextIsOdd ? 200u : 1000u) << key;
            EXPECT_TRUE(logs->contains(std::string("WARNING: the stored time \"") + text + "\" of \"" + key +
                                       "\" is no time the game keeps; it is taken as absent."))
                << key;
        }
    }
    // The last second of the span is still a time: due then, not before.
    settings->setStringForKey("next_bonus_timestamp", "253402300799");
    EXPECT_FALSE(bonus->shouldShowDailyBonusPopup());
    at(253402300799);
    EXPECT_TRUE(bonus->shouldShowDailyBonusPopup());
}

}  // namespace
