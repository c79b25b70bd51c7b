// How a match is judged: the accomplishment of a level type, its stars and
// whether it is a new personal best.
#include "Classes/LevelManager/CLevelData.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

class KXShellControllerBookingRulesTest : public GameDataTest {
protected:
    // Builds a level from JSON in which the numbers are written as text, then sets the personal
    // best separately. A best of 0 stands for a level without one. The result is null when the
    // level cannot be created, so callers check it before use.
    CLevelData* level(level_type type, unsigned t1, unsigned t2, unsigned t3, unsigned target, unsigned best) {
        CLevelData* made = CLevelData::create(
            dict(std::string("{\"id\":\"9\",\"number\":\"9\",\"overs\":\"1\",") +
                 "\"bowling_index\":\"1\",\"stadium\":{\"sky\":\"s\",\"stadium\":\"t\"}," + "\"type\":\"" +
                 levelTypeText(type) + "\",\"target\":\"" + std::to_string(target) + "\",\"stars\":{\"one\":\"" +
                 std::to_string(t1) + "\",\"two\":\"" + std::to_string(t2) + "\",\"three\":\"" + std::to_string(t3) +
                 "\",\"unit\":\"runs\"}}"));
        if (made) made->updateBestPerformance(best);
        return made;
    }
};

TEST_F(KXShellControllerBookingRulesTest, StarsAndRecordsByLevelType) {
    KXShellController* shell = KXShellController::getInstance();
    struct Case {
        const char* what;
        level_type type;
        // t1, t2 and t3 are the thresholds for one, two and three stars. Their order tells which
        // way is better: 10, 20, 30 rewards a higher figure, 12, 10, 8 a lower one.
        unsigned t1, t2, t3, target, best;
        unsigned score, balls, wickets, dots;
        unsigned accomplishment, stars;
        bool record;
    };
    // The accomplishment depends on the type: the score for a slog, wickets in hand for survive
    // (10 - 1 = 9), the balls used for a chase, balls without dots for no dots (6 - 1 = 5). A
    // chase of 20 in 9 balls earns two stars, as 9 is within 10 but not within 8. Reaching exactly
    // 20 is enough for stars, while the record case goes past it with 21.
    const Case cases[] = {
        {"slog between two and three", LEVEL_TYPE_SLOG, 10, 20, 30, 0, 0, 25, 6, 0, 0, 25, 2, true},
        {"slog below its best", LEVEL_TYPE_SLOG, 10, 20, 30, 0, 28, 25, 6, 0, 0, 25, 2, false},
        {"slog of nothing on a first play", LEVEL_TYPE_SLOG, 10, 20, 30, 0, 0, 0, 6, 0, 0, 0, 0, true},
        {"survive counts wickets in hand", LEVEL_TYPE_SURVIVE, 8, 9, 10, 0, 9, 0, 12, 1, 0, 9, 2, false},
        {"chase reached in few balls", LEVEL_TYPE_CHASE, 12, 10, 8, 20, 0, 21, 9, 0, 0, 9, 2, true},
        {"chase level with the target", LEVEL_TYPE_CHASE, 12, 10, 8, 20, 0, 20, 8, 0, 0, 8, 3, false},
        {"chase short of the target", LEVEL_TYPE_CHASE, 12, 10, 8, 20, 0, 19, 6, 0, 0, 6, 0, false},
        {"no dots", LEVEL_TYPE_NO_DOTS, 2, 4, 6, 0, 0, 0, 6, 0, 1, 5, 2, true},
        // Without a table the player is first; lower-is-better would give 3 stars.
        {"ascending thresholds rate higher as better", LEVEL_TYPE_LAST_MAN_STANDING, 1, 2, 3, 0, 0, 0, 6, 0, 0, 1, 1,
         true},
        {"descending thresholds on a slog give nothing", LEVEL_TYPE_SLOG, 30, 20, 10, 0, 0, 25, 6, 0, 0, 25, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLevelData* l = level(c.type, c.t1, c.t2, c.t3, c.target, c.best);
        ASSERT_NE(l, nullptr);
        MatchEndData* end = MatchEndData::create();
        // The type is set on the end data as well as on the level, so that both describe the same
        // match.
        end->setLevelType(c.type);
        end->setMatchScore(c.score);
        end->setBallsPlayed(c.balls);
        end->setWicketsFallen(c.wickets);
        end->setDotBalls(c.dots);
        // The accomplishment is worked out first because the stars and the record are both judged
        // from it. The raw score is passed along too: a chase needs it to see whether the target
        // was reached.
        const unsigned a = shell->calculateUserAccomplishment(l, end);
        EXPECT_EQ(a, c.accomplishment);
        EXPECT_EQ(shell->calculateNumberOfStarEarned(l, a, c.score), c.stars);
        EXPECT_EQ(shell->isNewRecord(a, l, end), c.record);
    }
}

TEST_F(KXShellControllerBookingRulesTest, IndividualSlogsRateTheBallsOnlyWhenTheirBatsmenReachedTheTarget) {
    KXShellController* shell = KXShellController::getInstance();
    struct Case {
        const char* what;
        level_type type;
        // The runs of the two batsmen. Which of them has to reach the target of 20 depends on the
        // level type: both, one named batsman, or either.
        int quarne, mentry;
        unsigned balls, best;
        unsigned stars;
        bool record;
    };
    // Target 20; 12, 10 and 8 balls for one, two and three stars.
    const Case cases[] = {
        {"both reached", LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, 20, 25, 9, 0, 2, true},
        {"both, one short", LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, 20, 19, 9, 0, 0, false},
        {"the first batsman reached", LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE, 20, 0, 8, 0, 3, true},
        {"the first batsman short, the other far past", LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE, 19, 30, 8, 0, 0, false},
        {"the second batsman, slower than his best", LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY, 0, 20, 12, 11, 1, false},
        {"the second batsman, quicker than his best", LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY, 0, 20, 10, 11, 2, true},
        {"either, too slow for a star", LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, 0, 21, 13, 0, 0, true},
        {"either, neither reached", LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, 19, 19, 8, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLevelData* l = level(c.type, 12, 10, 8, 20, c.best);
        ASSERT_NE(l, nullptr);
        BattingStats* quarne = BattingStats::create();
        BattingStats* mentry = BattingStats::create();
        // Fresh statistics start at zero, so a single increment sets the batsman's score for the
        // case.
        quarne->incrementScores(c.quarne);
        mentry->incrementScores(c.mentry);
        MatchEndData* end = MatchEndData::create();
        end->setLevelType(c.type);
        end->setBallsPlayed(c.balls);
        const unsigned a = shell->calculateUserAccomplishment(l, end);
        // The accomplishment is the number of balls even when the target was missed; whether it
        // earns anything is decided by the two calls below.
        EXPECT_EQ(a, c.balls);
        // With the target reached, 9 balls give two stars (within 10, not within 8) and 13 give
        // none. The record is separate from the stars: 13 balls without an earlier best still set
        // one, while 12 against a best of 11 earn a star but no record.
        EXPECT_EQ(shell->calculateNumberOfStarEarnedForIndividualSlog(l, quarne, mentry, a), c.stars);
        EXPECT_EQ(
            shell->isNewIndividualSlogRecord(a, l, static_cast<unsigned>(c.quarne), static_cast<unsigned>(c.mentry)),
            c.record);
    }

    // A level of another type, or a missing batsman, rates nothing.
    CLevelData* slog = level(LEVEL_TYPE_SLOG, 12, 10, 8, 20, 0);
    BattingStats* batsman = BattingStats::create();
    // 30 runs in 5 balls would earn three stars on an individual slog with these thresholds, so
    // the zero below can only come from the level type.
    batsman->incrementScores(30);
    EXPECT_EQ(shell->calculateNumberOfStarEarnedForIndividualSlog(slog, batsman, batsman, 5), 0u);
    EXPECT_TRUE(logs->hasLine("Assert failed: This should never happen!"));
    EXPECT_FALSE(shell->isNewIndividualSlogRecord(5, slog, 30, 30));
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: This should never happen!"));
    // The missing batsman is reported as an invalid argument, a different message from the one for
    // the wrong level type.
    EXPECT_EQ(shell->calculateNumberOfStarEarnedForIndividualSlog(slog, batsman, nullptr, 5), 0u);
    EXPECT_TRUE(
        logs->contains("ERROR: Invalid input argument(s) passed to "
                       "KXShellController::calculateNumberOfStarEarnedForIndividualSlog."));
}

TEST_F(KXShellControllerBookingRulesTest, MatchStatisticsRecordAndInvalidArguments) {
    KXShellController* shell = KXShellController::getInstance();
    MatchEndData* end = MatchEndData::create();
    end->setMatchScore(25);
    end->setBallsPlayed(6);
    end->setSixesHit(2);
    end->setDotBalls(1);
    // The numbers are stored as text, and a figure never set on the end data, such as the ones,
    // still appears as "0".
    eng::Dictionary* stats = shell->makeMatchStatsDictionary("1", 2, end);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->textForKey("id"), "1");
    EXPECT_EQ(stats->textForKey("stars"), "2");
    EXPECT_EQ(stats->textForKey("runs"), "25");
    EXPECT_EQ(stats->textForKey("sixes"), "2");
    EXPECT_EQ(stats->textForKey("dots"), "1");
    EXPECT_EQ(stats->textForKey("ones"), "0");

    // Null arguments give the neutral answer of each method, null, 0 or false, so a caller that
    // ignores the log sees no statistics, no stars and no record.
    EXPECT_EQ(shell->makeMatchStatsDictionary(nullptr, 2, end), nullptr);
    EXPECT_EQ(shell->calculateNumberOfStarEarned(nullptr, 5, 5), 0u);
    EXPECT_FALSE(shell->isNewRecord(5, nullptr, end));
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument(s) passed to makeMatchStatsDictionary."));
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to calculateNumberOfStarEarned."));
}

}  // namespace
