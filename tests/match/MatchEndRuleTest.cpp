// Match::didMatchEnd: the end rule of each level type, ball by ball.
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "match/MatchFixture.h"

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

struct EndRuleCase {
    const char* name;
    LevelShape level;
    std::vector<int> results;
    // The ball (counted from 1) after which the match is first over; 0: not within the results.
    size_t endsAfter;
};

std::vector<int> repeated(int result, size_t count, std::vector<int> tail = {}) {
    std::vector<int> results(count, result);
    results.insert(results.end(), tail.begin(), tail.end());
    return results;
}

LevelShape level(const char* type, int overs, unsigned target) {
    LevelShape levelShape;
    levelShape.type = type;
    levelShape.overs = overs;
    levelShape.target = target;
    levelShape.bowlingIndex = "1,2,3,4,5";
    return levelShape;
}

class MatchEndRuleTest : public MatchFixture, public ::testing::WithParamInterface<EndRuleCase> {};

TEST_P(MatchEndRuleTest, EndsOnTheBallTheRuleSays) {
    const EndRuleCase& c = GetParam();
    ASSERT_TRUE(startMatch(makeLevel(c.level), true));
    Match* match = Match::getInstance();
    for (size_t ball = 1; ball <= c.results.size(); ++ball) {
        if (match->getBallNumber() == 0) startOver();
        playBall(c.results[ball - 1]);
        const bool expected = c.endsAfter != 0 && ball >= c.endsAfter;
        ASSERT_EQ(match->didMatchEnd(), expected) << "after ball " << ball;
        if (expected) break;
    }
}

// The user team bats "O.Quarne" (type 0) first and "T.Mentry" (type 1) second.
INSTANTIATE_TEST_SUITE_P(
    LevelTypes, MatchEndRuleTest,
    ::testing::Values(
        EndRuleCase{"TutorialNeedsMoreThanEight", level("", 2, 0), {6, 2, 1}, 3},
        EndRuleCase{"PartnershipEndsOnlyByAWicket", level("infinite_partnership", -1, 0), repeated(1, 12, {-1}), 13},
        EndRuleCase{"SlogRunsItsOvers", level("slog", 1, 0), repeated(0, 6), 6},
        EndRuleCase{"SlogEndsByAWicket", level("slog", 3, 0), {4, -1}, 2},
        EndRuleCase{"SurviveEndsByAWicket", level("survive", 2, 0), {-1}, 1},
        EndRuleCase{"SurviveRunsItsOvers", level("survive", 2, 0), repeated(6, 12), 12},
        // The chase needs a score above the target: 50 does not end it, 51 does.
        EndRuleCase{"ChaseOnTheTargetGoesOn", level("chase", 3, 50), repeated(6, 8, {2, 1}), 10},
        EndRuleCase{"ChaseRunsItsOvers", level("chase", 1, 50), repeated(1, 6), 6},
        EndRuleCase{"WorldDominationChasesItsTarget", level("world_domination", 3, 10), {6, 4, 1}, 3},
        // Boundaries without a target end only by a wicket or the overs.
        EndRuleCase{"BoundariesWithoutTarget", level("boundaries", 1, 0), repeated(6, 6), 6},
        EndRuleCase{"BoundariesAboveTheTarget", level("boundaries", 3, 10), {6, 4, 4}, 3},
        EndRuleCase{"SixesEndByAWicket", level("sixes", 3, 0), {6, -1}, 2},
        EndRuleCase{"ConsecutiveBoundariesAboveTheTarget", level("consecutive_boundaries", 3, 7), {4, 4}, 2},
        EndRuleCase{"ConsecutiveSixesRunTheirOvers", level("consecutive_sixes", 1, 0), repeated(0, 6), 6},
        // No dots without overs: only a dot ball or a wicket ends it.
        EndRuleCase{"NoDotsWithoutOversEndsByADot", level("no_dots", 0, 0), repeated(1, 9, {0}), 10},
        EndRuleCase{"NoDotsWicketCountsAsADot", level("no_dots", 0, 0), {4, -1}, 2},
        EndRuleCase{"NoDotsRunsItsOvers", level("no_dots", 1, 0), repeated(2, 6), 6},
        // Time attack: 6 seconds and a step of 10; a wicket leaves -4.
        EndRuleCase{"TimeAttackWicketRunsTheClockOut", level("time_attack", 6, 10), {6, -1, -1}, 3},
        EndRuleCase{"TimeAttackWicketBelowOne", level("time_attack", 6, 10), {-1}, 1},
        EndRuleCase{"LastManStandingRunsItsOvers", level("last_man_standing", 1, 0), repeated(1, 6), 6},
        EndRuleCase{"IndividualQuarneByHisRuns", level("individual_slog_quarne", 3, 10), {6, 4}, 2},
        // Quarne on strike is not the Mentry batsman: the non-striker's runs decide.
        EndRuleCase{"IndividualMentryByTheNonStriker", level("individual_slog_mentry", 3, 10), {6, 4, 1, 6, 4}, 5},
        EndRuleCase{"IndividualBothNeedsBoth", level("individual_slog_both", 3, 5), {6, 1, 6}, 3},
        EndRuleCase{"IndividualEitherNeedsOne", level("individual_slog_either", 3, 5), {4, 1}, 2},
        EndRuleCase{"IndividualEndsByAWicket", level("individual_slog_either", 3, 50), {4, -1}, 2}),
    [](const ::testing::TestParamInfo<EndRuleCase>& info) { return std::string(info.param.name); });

}  // namespace
