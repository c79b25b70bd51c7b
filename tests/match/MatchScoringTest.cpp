// Match: scoring every result code, the current-over and slog lists, streaks
// and perfect overs, the end record, restarts and the endless high-score
// celebration.
#include <string>
#include <vector>

#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Clock.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "match/MatchFixture.h"

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

// Turns an engine array into plain strings so a failed comparison prints readable values. A null
// array gives an empty vector, so this helper alone can't tell a missing list from an empty one.
// The cast is unchecked: the items must be eng::String objects.
std::vector<std::string> textsOf(const eng::Array* array) {
    std::vector<std::string> texts;
    if (!array) return texts;
    for (eng::Ref* item : *array) texts.push_back(static_cast<eng::String*>(item)->getText());
    return texts;
}

// Filled by position in the case table, so the field order is part of the format. The fields share
// one type, so two swapped numbers still compile. {15, 0, 4, 0, 1, 2, 3, ...} reads as 15 runs, no
// wicket, 4 balls, no full over, 1 six, 2 fours, 3 boundaries.
struct Counts {
    uint32_t score, wickets, balls, overs, sixes, fours, boundaries, threes, twos, singles, dots;
    // The streaks are totals over the match, not the current run. A run counts with its full
    // length once it reaches two balls, and a lone hit adds nothing: 6, 6, 4, 6, 6 gives a six
    // streak of 2 + 2 = 4 and a boundary streak of 5.
    uint32_t sixStreak, boundaryStreak, perfectOvers;
};

// One row of the table: the balls to play and the state expected after the last of them. The level
// type matters as much as the balls, because it decides whether a slog list exists and whether six
// sixes can make a perfect over.
struct ScoringCase {
    const char* name;
    const char* levelType;
    // Codes as passed to deliveryCompleted: runs off the ball, or -1 for a wicket. A wicket also
    // counts as a dot ball, so 1, 0, 2, 3, 0, -1 expects 3 dots.
    std::vector<int> results;
    Counts counts;
    // Holds the latest over only, with "." for a dot ball and no entry for a wicket, so it can be
    // shorter than the number of balls bowled in that over.
    std::vector<std::string> currentOver;
    // Unlike the current-over list, this one runs through the whole match and has an entry for
    // every ball, with "0" for a dot and "-5" for a wicket.
    std::vector<std::string> slog;  // empty: no slog list at all
    int perfectOverEvents;
};

// Adds the table row to the shared fixture. It is a type of its own so that the plain TEST_F cases
// on MatchFixture stay free of parameters.
class MatchScoringTest : public MatchFixture, public ::testing::WithParamInterface<ScoringCase> {};

// Plays the row's balls through deliveryCompleted and compares the state once, after the last
// ball. Values on the way are not checked, which is why the table has rows that differ by a single
// extra ball.
TEST_P(MatchScoringTest, CountsEveryResultCode) {
    const ScoringCase& c = GetParam();
    LevelShape levelShape;
    levelShape.type = c.levelType;
    // Three overs are 18 balls, and the longest row plays 12, so no row reaches the end of its
    // innings.
    levelShape.overs = 3;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), true));

    int perfectOverEvents = 0;
    // Added before the first ball so that no event is missed. The listener writes to a local by
    // reference, so the events it counts have to be dispatched while this body is running.
    eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "perfectOverCompleted", [&perfectOverEvents](eng::EventCustom*) { ++perfectOverEvents; });
    Match* match = Match::getInstance();
    for (int result : c.results) match->deliveryCompleted(result);

    const Counts& e = c.counts;
    EXPECT_EQ(match->getMatchScore(), e.score);
    EXPECT_EQ(match->getWicketsFallen(), e.wickets);
    EXPECT_EQ(match->getBallsPlayed(), e.balls);
    EXPECT_EQ(match->getOversCompleted(), e.overs);
    EXPECT_EQ(match->getSixesHit(), e.sixes);
    EXPECT_EQ(match->getFoursHit(), e.fours);
    EXPECT_EQ(match->getBoundariesHit(), e.boundaries);
    EXPECT_EQ(match->getThreesTaken(), e.threes);
    EXPECT_EQ(match->getDoublesTaken(), e.twos);
    EXPECT_EQ(match->getSinglesTaken(), e.singles);
    EXPECT_EQ(match->getDotBalls(), e.dots);
    EXPECT_EQ(match->getConsecutiveSixesStreak(), e.sixStreak);
    EXPECT_EQ(match->getConsecutiveBoundariesStreak(), e.boundaryStreak);
    EXPECT_EQ(match->getPerfectOversCount(), e.perfectOvers);
    // Compared apart from the perfect-over count above: the count could be right while the event
    // was posted twice or not at all.
    EXPECT_EQ(perfectOverEvents, c.perfectOverEvents);
    EXPECT_EQ(textsOf(match->getBallByBallCurrentOverData()), c.currentOver);
    // An empty expectation means that the match must have no list. The null check is needed
    // because textsOf would turn null into an empty vector and hide the difference.
    if (c.slog.empty()) {
        EXPECT_EQ(match->getBallByBallSlogData(), nullptr);
    } else {
        EXPECT_EQ(textsOf(match->getBallByBallSlogData()), c.slog);
    }
}

// Names the empty slog column, which selects the nullptr check in the test body.
const std::vector<std::string> kNoSlog;

// Rows come in contrasting groups. Seven sixes show the lists parting: the seventh ball opens a
// new over, so the current over holds one "6" while the slog list holds seven. In the last row
// balls 2 to 7 are already six sixes in a row, but they straddle two overs, so only balls 7 to 12
// count as perfect; the streak is still 11.
INSTANTIATE_TEST_SUITE_P(Sequences, MatchScoringTest,
                         ::testing::Values(
                             // A following single ends the boundary run; the streak stays.
                             ScoringCase{"BoundaryStreakKeepsItsValue",
                                         "slog",
                                         {4, 6, 4, 1},
                                         {15, 0, 4, 0, 1, 2, 3, 0, 0, 1, 0, 0, 3, 0},
                                         {"4", "6", "4", "1"},
                                         {"4", "6", "4", "1"},
                                         0},
                             ScoringCase{"SixSixesThenASeventh",
                                         "slog",
                                         {6, 6, 6, 6, 6, 6, 6},
                                         {42, 0, 7, 1, 7, 0, 7, 0, 0, 0, 0, 7, 7, 1},
                                         {"6"},
                                         {"6", "6", "6", "6", "6", "6", "6"},
                                         1},
                             // The over ends with a wicket: no entry for it, and the next ball empties the list.
                             ScoringCase{"WicketOnTheSixthBall",
                                         "survive",
                                         {1, 0, 2, 3, 0, -1},
                                         {6, 1, 6, 1, 0, 0, 0, 1, 1, 1, 3, 0, 0, 0},
                                         {"1", ".", "2", "3", "."},
                                         kNoSlog,
                                         0},
                             ScoringCase{"BallAfterAnOverWicket",
                                         "survive",
                                         {1, 0, 2, 3, 0, -1, 4},
                                         {10, 1, 7, 1, 0, 1, 1, 1, 1, 1, 3, 0, 0, 0},
                                         {"4"},
                                         kNoSlog,
                                         0},
                             // An out-of-range code scores nothing but is still a ball.
                             ScoringCase{"OutOfRangeCodeCountsAsABall",
                                         "individual_slog_either",
                                         {2, 5},
                                         {2, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
                                         {"2", "5"},
                                         {"2", "5"},
                                         0},
                             ScoringCase{"SlogListMarksAWicketAsMinusFive",
                                         "slog",
                                         {0, -1, 3},
                                         {3, 1, 3, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0},
                                         {".", "3"},
                                         {"0", "-5", "3"},
                                         0},
                             ScoringCase{"NoPerfectOverInNoDots",
                                         "no_dots",
                                         {6, 6, 6, 6, 6, 6},
                                         {36, 0, 6, 1, 6, 0, 6, 0, 0, 0, 0, 6, 6, 0},
                                         {"6", "6", "6", "6", "6", "6"},
                                         kNoSlog,
                                         0},
                             ScoringCase{"NoPerfectOverInTimeAttack",
                                         "time_attack",
                                         {6, 6, 6, 6, 6, 6},
                                         {36, 0, 6, 1, 6, 0, 6, 0, 0, 0, 0, 6, 6, 0},
                                         {"6", "6", "6", "6", "6", "6"},
                                         kNoSlog,
                                         0},
                             // A four breaks the six run but not the boundary run.
                             ScoringCase{"FourBreaksOnlyTheSixRun",
                                         "boundaries",
                                         {6, 6, 4, 6, 6},
                                         {28, 0, 5, 0, 4, 1, 5, 0, 0, 0, 0, 4, 5, 0},
                                         {"6", "6", "4", "6", "6"},
                                         kNoSlog,
                                         0},
                             // Two perfect overs in a row: each counts, each posts its event once.
                             ScoringCase{"TwoPerfectOvers",
                                         "sixes",
                                         std::vector<int>(12, 6),
                                         {72, 0, 12, 2, 12, 0, 12, 0, 0, 0, 0, 12, 12, 2},
                                         {"6", "6", "6", "6", "6", "6"},
                                         kNoSlog,
                                         2},
                             // Five sixes and a dot, then six sixes: only the second over is perfect.
                             ScoringCase{"OnlyAWholeOverOfSixesIsPerfect",
                                         "slog",
                                         {0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                                         {66, 0, 12, 2, 11, 0, 11, 0, 0, 0, 1, 11, 11, 1},
                                         {"6", "6", "6", "6", "6", "6"},
                                         {"0", "6", "6", "6", "6", "6", "6", "6", "6", "6", "6", "6"},
                                         1}),
                         [](const ::testing::TestParamInfo<ScoringCase>& info) {
                             // The name becomes the end of the test's full name, so it has to be
                             // unique within the suite and made of letters and digits.
                             return std::string(info.param.name);
                         });

// Plays singles only, so neither wickets nor boundaries come into it and the ball count alone
// drives the result.
TEST_F(MatchFixture, EndlessPartnershipAsksForAnAdOnlyAtItsTriggerOvers) {
    // The packaged advertising rules: first after 3 completed overs, then every 5.
    LevelShape levelShape;
    levelShape.type = "infinite_partnership";
    // The endless level is given -1 instead of a number of overs, and the 80 balls below run on
    // without a limit.
    levelShape.overs = -1;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), true));
    Match* match = Match::getInstance();
    std::vector<uint32_t> adBalls;
    // 80 balls go just past the third trigger at ball 78. A fourth would come after 18 overs, at
    // ball 108.
    for (int ball = 0; ball < 80; ++ball) {
        match->deliveryCompleted(1);
        // Asked after every ball, because the request lasts for one delivery: ball 18 answers
        // interstitial and ball 19 must answer none again.
        if (match->getAdvertisementTypeToShow() == ADVERTISEMENT_TYPE_INTERSTITIAL)
            adBalls.push_back(match->getBallsPlayed());
        else
            EXPECT_EQ(match->getAdvertisementTypeToShow(), ADVERTISEMENT_TYPE_NONE);
    }
    // Completed overs 3, 8 and 13, at six balls each: 18, 48 and 78.
    EXPECT_EQ(adBalls, (std::vector<uint32_t>{18, 48, 78}));
}

// Contrast to the endless rule: here one dot ball is enough, with no over completed. The check
// before the ball shows that the request comes from the delivery and not from the start of the
// match.
TEST_F(MatchFixture, ChallengeAsksForAnAdAfterEveryDelivery) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    EXPECT_EQ(Match::getInstance()->getAdvertisementTypeToShow(), ADVERTISEMENT_TYPE_NONE);
    Match::getInstance()->deliveryCompleted(0);
    EXPECT_EQ(Match::getInstance()->getAdvertisementTypeToShow(), ADVERTISEMENT_TYPE_INTERSTITIAL);
}

// Goes with the table row that plays code 5. That row checks the counts and the lists, this one
// the log line, with a code above six.
TEST_F(MatchFixture, OutOfRangeCodeIsLogged) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    Match::getInstance()->deliveryCompleted(7);
    EXPECT_TRUE(logs->hasLine("Error: Runs out of bounds"));
    EXPECT_EQ(Match::getInstance()->getBallsPlayed(), 1u);
}

// Plays a mixed innings whose counts mostly differ from one another, so a value copied into the
// wrong field of the record is likely to show.
TEST_F(MatchFixture, EndRecordCarriesTheMatchCounts) {
    LevelShape levelShape;
    levelShape.overs = 3;
    MatchStartData* start = startMatch(makeLevel(levelShape), true);
    ASSERT_TRUE(start);
    eng::Dictionary* shots = eng::Dictionary::create();
    shots->setObject(eng::String::create("true"), "ramp_six");
    // The shots are put on the start record, yet they are looked up in the end record below, so
    // the match has to carry them across.
    start->updateUnlockedShots(shots);
    // Adds up to 6+6+4+1+2+3+0+6+4+4 = 36 runs off 11 balls. The closing wicket adds no runs but
    // is the second dot ball beside the 0.
    playBalls({6, 6, 4, 1, 2, 3, 0, 6, 4, 4, -1});
    Match* match = Match::getInstance();
    // Playing balls does not move the match's clock in this test. Two calls give the 2 seconds
    // expected in the record.
    match->incrementTimePlayedInSeconds();
    match->incrementTimePlayedInSeconds();

    // Taken after the balls and the time calls, since the values below are those of the finished
    // innings.
    MatchEndData* record = match->getMatchEndData();
    EXPECT_EQ(record->getMatchScore(), 36u);
    EXPECT_EQ(record->getWicketsFallen(), 1u);
    EXPECT_EQ(record->getBallsPlayed(), 11u);
    EXPECT_EQ(record->getSixesHit(), 3u);
    EXPECT_EQ(record->getFoursHit(), 3u);
    EXPECT_EQ(record->getBoundariesHit(), 6u);
    EXPECT_EQ(record->getThreesTaken(), 1u);
    EXPECT_EQ(record->getDoublesTaken(), 1u);
    EXPECT_EQ(record->getSinglesTaken(), 1u);
    EXPECT_EQ(record->getDotBalls(), 2u);
    // Only the opening 6, 6 counts. The six on ball 8 stands alone among the sixes, so it adds
    // nothing here, though it does belong to a boundary run.
    EXPECT_EQ(record->getConsecutiveSixesHit(), 2u);
    // Two separate runs, 6, 4 after 6 at the start and 6, 4, 4 near the end, of three boundaries
    // each. The sum is spelled out to show that runs add up and the longest one is not picked.
    EXPECT_EQ(record->getConsecutiveBoundariesHit(), 3u + 3u);
    EXPECT_EQ(record->getPerfectOversCount(), 0u);
    EXPECT_EQ(record->getTimePlayedInSeconds(), 2u);
    EXPECT_EQ(record->getLevelType(), LEVEL_TYPE_SLOG);
    // Compares pointers, not contents: the record refers to the match's own list. The batsmen list
    // below is checked in the same way against the batting team's.
    EXPECT_EQ(record->getBallByBallSlogData(), match->getBallByBallSlogData());
    ASSERT_TRUE(record->getUnlockedShots());
    EXPECT_TRUE(record->getUnlockedShots()->hasKey("ramp_six"));
    ASSERT_TRUE(TManager::getInstance()->getBattingTeam());
    EXPECT_EQ(record->getBatsmenList(), TManager::getInstance()->getBattingTeam()->getBatsmenList());
    EXPECT_EQ(record->getRegainWicketAdCount(), 0u);
    EXPECT_EQ(record->getRegainWicketDollarsCount(), 0u);
}

// Both events go out through the same dispatcher but differ in payload: a listener for the end may
// read a record, while one for a forfeit has to cope with null.
TEST_F(MatchFixture, EndEventCarriesANewRecordAndForfeitCarriesNone) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    playBalls({4, 1});
    std::vector<uint32_t> scores;
    int forfeits = 0;
    // Starts as a non-null marker that is never dereferenced. Had it started as null, the last
    // check would pass even if the handler never stored anything.
    void* forfeitData = reinterpret_cast<void*>(1);
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    events->addCustomEventListener("endMatchNotification", [&scores](eng::EventCustom* event) {
        // Reads the score inside the handler and keeps the number, not the record, so the check
        // does not depend on how long the record lives after the dispatch.
        scores.push_back(static_cast<MatchEndData*>(event->getUserData())->getMatchScore());
    });
    events->addCustomEventListener("forfeitMatchNotification", [&](eng::EventCustom* event) {
        ++forfeits;
        forfeitData = event->getUserData();
    });
    Match::getInstance()->dispatchMatchEndEvent();
    Match::getInstance()->dispatchMatchForfeitEvent();
    // One element of 4 + 1 = 5 proves both that the event came once and that its record held the
    // current score.
    EXPECT_EQ(scores, std::vector<uint32_t>{5});
    EXPECT_EQ(forfeits, 1);
    EXPECT_EQ(forfeitData, nullptr);
}

// A restart resets in two steps. The event itself clears the counts and builds new sides, while
// the ball lists stay as they were until the next delivery. Code that reads the lists between the
// two sees the earlier attempt.
TEST_F(MatchFixture, RestartClearsTheCountsAndKeepsTheRecordAndLists) {
    LevelShape levelShape;
    levelShape.overs = 3;
    MatchStartData* start = startMatch(makeLevel(levelShape), true);
    ASSERT_TRUE(start);
    playBalls({6, 6, 4});
    // 6 + 6 + 4 = 16, all by one batsman, as even runs and no wicket keep him on strike. This
    // proves there is a figure to clear before the restart is tried.
    ASSERT_EQ(TManager::getInstance()->getOnStrikeBatsman()->getBattingStats()->getScore(), 16);

    eng::Dictionary* shots = eng::Dictionary::create();
    shots->setObject(eng::String::create("true"), "helicopter");
    // The event's payload is the new set of unlocked shots, which ends up on the existing start
    // record.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification", shots);

    Match* match = Match::getInstance();
    EXPECT_TRUE(match->getIsMatchRestarted());
    // The same object as before: a restart reuses the start record, where a new start replaces it.
    EXPECT_EQ(match->getMatchStartData(), start);
    EXPECT_EQ(match->getMatchScore(), 0u);
    EXPECT_EQ(match->getBallsPlayed(), 0u);
    EXPECT_EQ(match->getConsecutiveSixesStreak(), 0u);
    EXPECT_EQ(match->getAdvertisementTypeToShow(), ADVERTISEMENT_TYPE_NONE);
    ASSERT_TRUE(start->getUnlockedShots());
    EXPECT_TRUE(start->getUnlockedShots()->hasKey("helicopter"));
    // Fresh sides: every figure starts again.
    ASSERT_TRUE(TManager::getInstance()->getOnStrikeBatsman());
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsmanId(), 0);
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsman()->getBattingStats()->getScore(), 0);
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsman()->getBattingStats()->getBallsFaced(), 0);
    // The lists keep the earlier attempt until the first ball of the new one.
    EXPECT_EQ(textsOf(match->getBallByBallCurrentOverData()), (std::vector<std::string>{"6", "6", "4"}));
    // This delivery is what empties the old lists. Both then hold "1" alone instead of "6", "6",
    // "4", "1".
    match->deliveryCompleted(1);
    EXPECT_EQ(textsOf(match->getBallByBallCurrentOverData()), std::vector<std::string>{"1"});
    // The slog record, which goes into the end record, starts again with the new attempt.
    EXPECT_EQ(textsOf(match->getBallByBallSlogData()), std::vector<std::string>{"1"});
}

// The restart flag must not leak from one match into the next, since both run on the same Match
// singleton.
TEST_F(MatchFixture, NewStartReplacesTheRecordAndClearsTheRestartFlag) {
    MatchStartData* first = startMatch(makeLevel(LevelShape{}), true);
    ASSERT_TRUE(first);
    // Sent without shots this time, so a restart has to work with no payload as well.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification");
    ASSERT_TRUE(Match::getInstance()->getIsMatchRestarted());
    LevelShape levelShape;
    // Changing from the default slog level to a chase lets the last check show that the new match
    // has no slog list.
    levelShape.type = "chase";
    MatchStartData* second = startMatch(makeLevel(levelShape), true);
    EXPECT_EQ(Match::getInstance()->getMatchStartData(), second);
    EXPECT_FALSE(Match::getInstance()->getIsMatchRestarted());
    EXPECT_EQ(Match::getInstance()->getBallByBallSlogData(), nullptr);
}

// With no order to choose from, starting an over logs an error and leaves the bowler unchanged, so
// play still has someone to bowl.
TEST_F(MatchFixture, EmptyBowlingOrderKeepsTheFirstBowler) {
    LevelShape levelShape;
    levelShape.bowlingIndex = "";
    ASSERT_TRUE(startMatch(makeLevel(levelShape), true));
    TManager* teams = TManager::getInstance();
    ASSERT_TRUE(teams->getCurrentBowler());
    // Drops what the start of the match logged, so the line found below can only come from
    // startOver.
    logs->clear();
    startOver();
    EXPECT_TRUE(logs->contains("ERROR : Trying to select a bowler with index greater than the number of bowlers"));
    EXPECT_EQ(teams->getCurrentBowlerId(), 0);
}

// ---------------------------------------------------------------------------
// Endless high-score celebration

struct CelebrationCase {
    const char* name;
    // Booked three weeks back, so it counts towards the all-time best but not towards this week's.
    uint32_t earlierWeekBest;  // 0: none
    uint32_t thisWeekBest;     // 0: none
    uint32_t score;
    // More than one answer asks again after the first has been handled, which shows that a
    // celebration is not offered twice.
    std::vector<HighScoreScreenType> answers;  // successive answers, each followed by "shown" when not NONE
};

// Separate from the scoring suite because the two take different row types.
class MatchCelebrationTest : public MatchFixture, public ::testing::WithParamInterface<CelebrationCase> {};

// Books the earlier bests into the user team's statistics, plays up to the score in singles, then
// asks and confirms in turn. The bests are booked after the match has started and before its first
// ball.
TEST_P(MatchCelebrationTest, EachCelebrationShowsAtMostOnce) {
    const CelebrationCase& c = GetParam();
    LevelShape levelShape;
    levelShape.type = "infinite_partnership";
    levelShape.overs = -1;
    MatchStartData* start = startMatch(makeLevel(levelShape), true);
    ASSERT_TRUE(start);
    CTeamData* userTeam = start->getUserTeam();
    ASSERT_TRUE(userTeam && userTeam->getTeamStats());

    // Books a score through the same update that runs at the end of a match, with only the level
    // type and the score set. The type has to be the endless one for the score to count as an
    // endless best.
    auto bookEndlessScore = [&](uint32_t score) {
        MatchEndData* record = MatchEndData::create();
        record->setLevelType(LEVEL_TYPE_INFINITE_PARTNERSHIP);
        record->setMatchScore(score);
        userTeam->getTeamStats()->updateTeamStatsAtMatchEnd(record);
    };
    const int64_t now = eng::clock::now();
    // Zero books nothing, which is different from booking a score of 0. The older score goes
    // first, so the bookings happen in time order.
    if (c.earlierWeekBest) {
        // 21 days of 86400 seconds is three full weeks, so the booking falls into another week
        // whatever weekday the test runs on.
        eng::clock::setTime(now - 21 * 86400);
        bookEndlessScore(c.earlierWeekBest);
        // The clock has to be back at the present before the next booking and the match, or they
        // would land in the old week too.
        eng::clock::setTime(now);
    }
    if (c.thisWeekBest) bookEndlessScore(c.thisWeekBest);

    Match* match = Match::getInstance();
    // Singles make the score equal to the number of balls, so it can hit a value such as 51
    // exactly, one above a best of 50.
    for (int i = 0; i < static_cast<int>(c.score); ++i) match->deliveryCompleted(1);
    for (HighScoreScreenType expected : c.answers) {
        const HighScoreScreenType answer = match->anyHighScorePopupToShow();
        EXPECT_EQ(answer, expected);
        // Confirming is what retires a celebration. NONE is left out because highScorePopupShown
        // refuses it and logs an error.
        if (answer != HIGH_SCORE_SCREEN_NONE) match->highScorePopupShown(answer);
    }
}

// With 80 earlier and 50 this week, 60 beats the weekly best alone and 81 beats both. After the
// all-time answer the next is NONE, not WEEKLY, so one record never brings two screens.
INSTANTIATE_TEST_SUITE_P(
    Records, MatchCelebrationTest,
    ::testing::Values(
        // The first endless score ever: nothing to celebrate, for the whole match.
        CelebrationCase{"FirstScoreEver", 0, 0, 10, {HIGH_SCORE_SCREEN_NONE, HIGH_SCORE_SCREEN_NONE}},
        CelebrationCase{"BelowBothBests", 0, 50, 40, {HIGH_SCORE_SCREEN_NONE}},
        // The all-time celebration also counts as the weekly one.
        CelebrationCase{"AboveTheBest", 0, 50, 51, {HIGH_SCORE_SCREEN_ALL_TIME, HIGH_SCORE_SCREEN_NONE}},
        CelebrationCase{"AboveTheWeeklyBestOnly", 80, 50, 60, {HIGH_SCORE_SCREEN_WEEKLY, HIGH_SCORE_SCREEN_NONE}},
        CelebrationCase{
            "AboveBothAfterAnEarlierWeek", 80, 50, 81, {HIGH_SCORE_SCREEN_ALL_TIME, HIGH_SCORE_SCREEN_NONE}},
        // No weekly best yet this week: the weekly celebration is dropped.
        CelebrationCase{"NoWeeklyBestYet", 80, 0, 60, {HIGH_SCORE_SCREEN_NONE, HIGH_SCORE_SCREEN_NONE}}),
    [](const ::testing::TestParamInfo<CelebrationCase>& info) { return std::string(info.param.name); });

// NONE is a valid answer from anyHighScorePopupToShow but not a valid argument here, so callers
// have to test for it first.
TEST_F(MatchFixture, UnknownCelebrationTypeIsRefused) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    Match::getInstance()->highScorePopupShown(HIGH_SCORE_SCREEN_NONE);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid high score pop up type in Match::highScorePopupShown"));
}

}  // namespace
