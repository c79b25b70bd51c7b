// The rule sets of the special level types: the last-man-standing table, the
// time-attack clock, the six-derby leaderboard and the regain of a wicket.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "match/MatchFixture.h"

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

using Opponents = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Opponents whose every delivery of the match has the same result.
Opponents steadyOpponents(const std::map<std::string, std::string>& perBall, size_t balls) {
    Opponents opponents;
    // The map is walked in name order, so opponents come out sorted however the test listed them.
    // Tests that expect a starting order rely on this.
    for (const auto& [name, result] : perBall) opponents.push_back({name, std::vector<std::string>(balls, result)});
    return opponents;
}

// Builds the form the match takes its opponents in: a dictionary from each name to an array with
// one text result for each delivery.
eng::Dictionary* opponentDictionary(const Opponents& opponents) {
    eng::Dictionary* dictionary = eng::Dictionary::create();
    for (const auto& [name, results] : opponents) {
        eng::Array* list = eng::Array::create();
        for (const std::string& result : results) list->addObject(eng::String::create(result));
        dictionary->setObject(list, name);
    }
    return dictionary;
}

// Keeps the table's order, so comparing the result with a list checks the ranking as well as the
// names. Every row must be a dictionary, as the cast is unchecked.
std::vector<std::string> namesOf(eng::Array* rows) {
    std::vector<std::string> names;
    for (eng::Ref* row : *rows) names.push_back(static_cast<eng::Dictionary*>(row)->textForKey("name"));
    return names;
}

// Counts from 0, whereas the "index" text inside a row counts from 1: the row at 4 holds "5".
eng::Dictionary* rowAt(eng::Array* rows, size_t index) { return rows->at<eng::Dictionary>(index); }

// Runs matches in logic-only mode, with no scene: results are booked ball by ball and the rules
// are then read back from Match.
class MatchRulesTest : public MatchFixture {
protected:
    // Starts a logic-only last-man-standing match against the given opponents.
    void startLastManStanding(int overs, const Opponents& opponents) {
        LevelShape shape;
        shape.type = "last_man_standing";
        shape.overs = overs;
        MatchStartData* start = MatchStartData::create(makeLevel(shape), 1.0f);
        // A failed assertion leaves only this helper, not the test that called it, so the test
        // would run on without a table.
        ASSERT_TRUE(start);
        // The opponents must be in the record before the notification goes out, as the table is
        // built from them. startMatch() leaves no room for this step, so its work is repeated
        // here.
        start->updateLastManStandingOpponentsScores(opponentDictionary(opponents));
        Match::getInstance()->setIsTutorialMode(true);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
        ASSERT_TRUE(Match::getInstance()->getLMSObjects());
    }

    static void tick(int seconds) {
        // Goes straight to the scheduler in steps of one second, without running frames. Each step
        // takes one second off the time-attack clock.
        for (int i = 0; i < seconds; ++i) eng::Director::getInstance()->getScheduler()->update(1.0f);
    }
};

TEST_F(MatchRulesTest, LastManStandingRanksEveryDeliveryAndEliminatesTheLowestAtOverEnd) {
    startLastManStanding(1, steadyOpponents({{"A", "6"}, {"B", "0"}, {"C", "1"}, {"D", "-5"}}, 6));
    Match* match = Match::getInstance();
    // Before the first ball all scores are level, so the opponents stand in name order with the
    // user last.
    EXPECT_EQ(namesOf(match->getLMSObjects()), (std::vector<std::string>{"A", "B", "C", "D", "YOU"}));
    EXPECT_EQ(match->getUsersLMSIndex(), 4u);

    for (int ball = 0; ball < 6; ++ball) playBalls({2});

    eng::Array* table = match->getLMSObjects();
    // After six balls A has 36, YOU 6 x 2 = 12, C 6, B 0 and D 6 x -5 = -30.
    EXPECT_EQ(namesOf(table), (std::vector<std::string>{"A", "YOU", "C", "B", "D"}));
    EXPECT_EQ(rowAt(table, 0)->textForKey("score"), "36");
    EXPECT_EQ(rowAt(table, 1)->textForKey("twoCount"), "6");
    EXPECT_EQ(rowAt(table, 4)->textForKey("score"), "-30");
    // A result of "-5" is read as an out, so D collects six outs along with its -30.
    EXPECT_EQ(rowAt(table, 4)->textForKey("outCount"), "6");
    EXPECT_EQ(rowAt(table, 4)->textForKey("eliminated"), "true");
    EXPECT_EQ(rowAt(table, 3)->textForKey("eliminated"), "false");
    EXPECT_EQ(rowAt(table, 4)->textForKey("index"), "5");
    // Five rows less D, the one removed at the end of the over.
    EXPECT_EQ(match->getNonEliminatedPlayersCount(), 4u);
    EXPECT_FALSE(match->getIsUserEliminatedInLMS());
    EXPECT_TRUE(match->didMatchEnd());
}

TEST_F(MatchRulesTest, LastManStandingEliminatesTheUserWhenLastAtOverEnd) {
    startLastManStanding(3, steadyOpponents({{"A", "1"}, {"B", "1"}, {"C", "1"}, {"D", "1"}}, 18));
    Match* match = Match::getInstance();
    // Stops one ball short of the over: the user is already last with 0 against 5, but elimination
    // waits for the sixth ball.
    for (int ball = 0; ball < 5; ++ball) playBalls({0});
    // The user's row is lowest of five: the warning loop plays before the over ends.
    EXPECT_TRUE(match->isUserLastInLMS());
    playBalls({0});
    EXPECT_TRUE(match->getIsUserEliminatedInLMS());
    EXPECT_EQ(rowAt(match->getLMSObjects(), 4)->textForKey("name"), "YOU");
    // Only one of the three overs has been played, so it is the user's elimination that ends the
    // match.
    EXPECT_TRUE(match->didMatchEnd());
}

TEST_F(MatchRulesTest, LastManStandingTieBreaksOnDotBallsBeforeOuts) {
    // Both end on 5 with no runs counted: "dots" has a dot ball, "out" an out and no dot ("5" and "10" count nothing).
    startLastManStanding(1, {{"dots", {"0", "5"}}, {"out", {"-1", "10"}}});
    Match* match = Match::getInstance();
    playBalls({0, 0});
    // "dots" scores 0 + 5 and "out" scores -5 + 10, so both have 5. Name order would put "dots"
    // first; "out" leads because it has no dot ball.
    EXPECT_EQ(namesOf(match->getLMSObjects()), (std::vector<std::string>{"out", "dots", "YOU"}));
    EXPECT_EQ(rowAt(match->getLMSObjects(), 1)->textForKey("index"), "2");
}

TEST_F(MatchRulesTest, LastManStandingHudWindowKeepsTheLeaderAndTheUsersNeighbours) {
    struct Case {
        const char* userResult;
        std::vector<size_t> rows;
    };
    // Six rows, of which four are shown. With a 0 the user is last, at index 5, and the window is
    // the leader plus the last three rows. With a 6 the user leads, and the window is the first
    // four.
    for (const Case& c : {Case{"0", {0, 3, 4, 5}}, Case{"6", {0, 1, 2, 3}}}) {
        SCOPED_TRACE(c.userResult);
        startLastManStanding(2, steadyOpponents({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "1"}}, 12));
        Match* match = Match::getInstance();
        playBalls({std::atoi(c.userResult)});
        eng::Array* table = match->getLMSObjects();
        eng::Array* window = match->getLMSObjectsForHUD();
        ASSERT_EQ(window->count(), c.rows.size());
        // Compares pointers: the window must hold the table's own row objects, not copies of them.
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(window->getObjectAtIndex(i), table->getObjectAtIndex(c.rows[i]));
    }
}

TEST_F(MatchRulesTest, ShortOrHugeOpponentEntriesAreReadWithABound) {
    // Two balls are played, so "short" runs out of entries after the first, while both "huge"
    // values are beyond the range of an integer.
    startLastManStanding(1, {{"short", {"6"}}, {"huge", {"99999999999999999999999", "-99999999999999999999999"}}});
    Match* match = Match::getInstance();
    playBalls({1, 1});
    eng::Array* table = match->getLMSObjects();
    std::map<std::string, eng::Dictionary*> byName;
    for (eng::Ref* row : *table)
        byName[static_cast<eng::Dictionary*>(row)->textForKey("name")] = static_cast<eng::Dictionary*>(row);
    // The missing second entry counts as a dot, and says so.
    EXPECT_EQ(byName["short"]->textForKey("score"), "6");
    EXPECT_EQ(byName["short"]->textForKey("zeroCount"), "1");
    // Deliveries are counted from 0 in this message, so delivery 1 is the second ball.
    EXPECT_TRUE(logs->contains("has no result of short for delivery 1"));
    // Out-of-range values neither overflow nor count; they still move the score by the bounded value.
    EXPECT_EQ(byName["huge"]->textForKey("score"), "0");
    // One line for each of the two huge values. Bounded alike in both directions, they cancel out
    // to the score of 0.
    EXPECT_EQ(logs->count("Error: Runs out of bounds"), 2);
}

TEST_F(MatchRulesTest, OpponentNamedYouDoesNotTakeOverTheUsersRow) {
    startLastManStanding(1, steadyOpponents({{"YOU", "6"}, {"B", "0"}}, 6));
    Match* match = Match::getInstance();
    playBalls({1, 1});
    eng::Array* table = match->getLMSObjects();
    EXPECT_EQ(namesOf(table), (std::vector<std::string>{"YOU", "YOU", "B"}));
    // The name cannot tell the two "YOU" rows apart, so the user's row is found by its index. The
    // opponent has 2 x 6 = 12 and the user 1 + 1 = 2, which puts the user second.
    eng::Dictionary* user = rowAt(table, match->getUsersLMSIndex());
    EXPECT_EQ(match->getUsersLMSIndex(), 1u);
    EXPECT_EQ(user->textForKey("score"), "2");
    EXPECT_EQ(user->textForKey("oneCount"), "2");
    EXPECT_EQ(rowAt(table, 0)->textForKey("score"), "12");
}

TEST_F(MatchRulesTest, RestartWithFreshOpponentsRebuildsTheTable) {
    startLastManStanding(1, steadyOpponents({{"A", "6"}}, 6));
    // Gives the old table a played ball, so the rebuild has something to discard.
    playBalls({0});
    Match* match = Match::getInstance();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "updateLMSDataBeforeRestart", opponentDictionary(steadyOpponents({{"Z", "1"}, {"Y", "1"}}, 6)));
    // A is gone and the new names stand in name order with the user last, as at any start with
    // level scores.
    EXPECT_EQ(namesOf(match->getLMSObjects()), (std::vector<std::string>{"Y", "Z", "YOU"}));
    EXPECT_EQ(rowAt(match->getLMSObjects(), 2)->textForKey("score"), "0");
}

TEST_F(MatchRulesTest, TimeAttackClockRunsAfterItsStartAndEndsOnce) {
    LevelShape shape;
    shape.type = "time_attack";
    // For this level type the overs are the clock's seconds and the target is the step in seconds
    // that a ball can win: here 60 and 10.
    shape.overs = 60;
    shape.target = 10;
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    KXSoundManager::sharedManager()->switchSoundEffects(false);
    Match* match = Match::getInstance();
    int ends = 0;
    // The callback writes to a local variable, so the listener has to be removed before the test
    // returns.
    auto* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "timeAttackMatchEndEvent", [&ends](eng::EventCustom*) { ++ends; }, 1);

    tick(5);
    EXPECT_EQ(match->getTimeAttackSeconds(), 60);
    match->startTimeAttackCounter();
    // A second start must not add a second countdown: 25 ticks leave 60 - 25 = 35, where two
    // countdowns would leave 10.
    match->startTimeAttackCounter();
    tick(25);
    EXPECT_EQ(match->getTimeAttackSeconds(), 35);
    playBall(6);
    // The six adds the step of 10 to the remaining 35.
    EXPECT_EQ(match->getTimeAttackSeconds(), 45);

    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Taken as a baseline, so loops already playing do not disturb the checks below.
    const size_t loops = audio->getLoopingEffects().size();
    // 45 - 34 leaves 11 seconds, one above the point where the warning loop starts; the next tick
    // reaches 10 and starts it.
    tick(34);
    EXPECT_EQ(audio->getLoopingEffects().size(), loops);
    tick(1);
    EXPECT_EQ(match->getTimeAttackSeconds(), 10);
    EXPECT_EQ(audio->getLoopingEffects().size(), loops + 1);
    tick(5);
    // With 5 seconds left there is still one added loop, so it is started once and not on every
    // tick.
    EXPECT_EQ(audio->getLoopingEffects().size(), loops + 1);
    tick(5);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(audio->getLoopingEffects().size(), loops);
    // Ticks after the end neither send the event again nor take the clock below 0.
    tick(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(match->getTimeAttackSeconds(), 0);
    EXPECT_TRUE(logs->hasLine("MATCH TIME ATTACK  timeAttackSeconds=0"));
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(MatchRulesTest, SixDerbyStartsWithItsLivesAndFixedMarks) {
    LevelShape shape;
    shape.type = "six_derby";
    shape.overs = 0;
    shape.target = 5;
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    Match* match = Match::getInstance();
    // Zero overs do not end a derby; it runs until the lives are used up.
    EXPECT_FALSE(match->didMatchEnd());
    EXPECT_EQ(match->getLivesInDerby(), 5u);
    // The fixture's stars are one 30, two 20, three 10.
    EXPECT_EQ(match->getContestant1Score(), 9u);
    // Each mark is one less than a star's number: 10 - 1 = 9, 20 - 1 = 19 and 30 - 1 = 29.
    EXPECT_EQ(match->getContestant2Score(), 19u);
    EXPECT_EQ(match->getContestant3Score(), 29u);
    EXPECT_FALSE(match->getContestant1Name().empty());
    EXPECT_EQ(match->getYourName(), "YOU");
    // The two sixes score a point each and cost nothing. The other four balls cost a life each,
    // which leaves 1 of 5, and the 2 played next takes the last one.
    playBalls({6, 6, 1, 0, -1, 4});
    EXPECT_FALSE(match->didMatchEnd());
    playBalls({2});
    EXPECT_EQ(match->getPointsInDerby(), 2u);
    EXPECT_TRUE(match->didMatchEnd());
}

TEST_F(MatchRulesTest, ChaseOfferStandsWhileSixesCanStillPassTheTarget) {
    LevelShape shape;
    shape.type = "chase";
    shape.target = 30;
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    Match* match = Match::getInstance();
    // Five of the 12 balls are gone with no runs made. The 7 left can bring 7 x 6 = 42, more than
    // the target of 30.
    playBalls({0, 0, 0, 0, -1});
    EXPECT_TRUE(match->offerRegainWicketForChallengeMatch());
    playBalls({0, 0, 0, 0, 0, 0});
    // After 11 balls a single six is the most that can still come, far from 30, so the offer is
    // withdrawn.
    EXPECT_FALSE(match->offerRegainWicketForChallengeMatch());
    EXPECT_FALSE(match->offerRegainWicketForChaseChallenge(2, 30, 31));
}

TEST_F(MatchRulesTest, IndividualSlogOffersCountFiveRunsABall) {
    LevelShape shape;
    shape.overs = 1;
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    Match* match = Match::getInstance();
    playBalls({0, 0, 0, 0});  // 2 balls left: R = 10
    struct Case {
        level_type type;
        unsigned q, m, target;
        bool offered;
    };
    // Two balls left at 5 runs each cover 10. EITHER at 48 needs only 2 more. BOTH with 25 and 12
    // against 20 lacks 8 and is offered; with 25 and 9 it lacks 11 and is not.
    const Case cases[] = {
        {LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, 48, 10, 50, true}, {LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, 50, 10, 50, false},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, 25, 12, 20, true},   {LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, 25, 9, 20, false},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE, 41, 0, 50, true},  {LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE, 39, 99, 50, false},
        {LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY, 0, 45, 50, true},  {LEVEL_TYPE_CHASE, 0, 45, 50, false},
    };
    // The single-batsman types look at their own batsman alone: QUARNE at 39 lacks 11 and is
    // refused despite the other's 99. A chase is no individual type, so this rule never offers for
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(match->offerRegainWicketForIndividualSlogChallenge(c.type, 1, c.q, c.m, c.target), c.offered);
    }
    playBalls({0});  // 1 ball left: R = 5 still covers 2 runs
    EXPECT_TRUE(match->offerRegainWicketForIndividualSlogChallenge(LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER, 1, 48, 10, 50));
}

TEST_F(MatchRulesTest, OnlySlogBoundariesChaseAndIndividualSlogsOfferARegain) {
    for (const char* type : {"slog", "boundaries", "survive", "sixes", "no_dots", "last_man_standing"}) {
        SCOPED_TRACE(type);
        LevelShape shape;
        shape.type = type;
        ASSERT_TRUE(startMatch(makeLevel(shape), true));
        Match* match = Match::getInstance();
        // No wicket has fallen yet, so even a slog has nothing to offer.
        EXPECT_FALSE(match->offerRegainWicketForChallengeMatch());
        playBalls({-1});
        const std::string name = type;
        EXPECT_EQ(match->offerRegainWicketForChallengeMatch(), name == "slog" || name == "boundaries");
    }
}

TEST_F(MatchRulesTest, RegainOnTheSixthBallTakesTheBallAndTheWicketBack) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    Match* match = Match::getInstance();
    TManager* teams = TManager::getInstance();
    playBalls({0, 1, 0, 4, 0, -1});
    // Read before another ball is played: playBalls starts the new over only ahead of its next
    // ball, so this is still the bowler who took the wicket.
    Player* bowler = teams->getCurrentBowler();
    ASSERT_EQ(bowler->getBowlingStats()->getBallsBowled(), 6);
    ASSERT_EQ(match->getOversCompleted(), 1u);

    // Set as a watched video would leave it, so that the check below can show the regain using it
    // up.
    match->setRewardedVideoConsumed(true);
    match->regainWicket(true);

    EXPECT_EQ(match->getBallsPlayed(), 5u);
    EXPECT_EQ(match->getOversCompleted(), 0u);
    EXPECT_EQ(match->getWicketsFallen(), 0u);
    // The three are the 0 results; the regained wicket is not among them.
    EXPECT_EQ(match->getDotBalls(), 3u);
    EXPECT_FALSE(match->getRewardedVideoConsumed());
    // Taking the ball back reopens the over, so the same bowler must still be on to finish it.
    EXPECT_EQ(teams->getCurrentBowler(), bowler);
    EXPECT_EQ(bowler->getBowlingStats()->getBallsBowled(), 5);
    EXPECT_EQ(bowler->getBowlingStats()->getWickets(), 0);
    EXPECT_EQ(bowler->getBowlingStats()->getDotBalls(), 3);
    EXPECT_EQ(teams->getHatrickCounterValue(), 0u);
    // The wicket's "-5" leaves the slog record with the ball.
    ASSERT_EQ(match->getBallByBallSlogData()->count(), 5u);
    // Index 4 is the fifth ball, a 0, which is now the last entry.
    EXPECT_EQ(match->getBallByBallSlogData()->at<eng::String>(4)->getCString(), std::string("0"));

    // A regain paid with a video is an ad regain; the others are currency regains.
    playBalls({-1});
    // The argument alone picks the counter: true above raised the ad count, false here raises the
    // dollars count, and the total is 1 + 1 = 2.
    match->regainWicket(false);
    MatchEndData* record = match->getMatchEndData();
    EXPECT_EQ(record->getRegainWicketAdCount(), 1u);
    EXPECT_EQ(record->getRegainWicketDollarsCount(), 1u);
    EXPECT_EQ(match->getRegainWicketCount(), 2u);
}

TEST_F(MatchRulesTest, RestartEmptiesTheSlogRecord) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), true));
    Match* match = Match::getInstance();
    playBalls({6, 4, -1});
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification");
    // Emptied by the restart itself, before any ball of the new match; otherwise the next ball
    // would make four entries and not one.
    EXPECT_EQ(match->getBallByBallSlogData()->count(), 0u);
    playBalls({1});
    EXPECT_EQ(match->getBallByBallSlogData()->count(), 1u);
}

}  // namespace
