// TManager: the strike, the next batsman, the hat-trick counter, the bowler of
// each over, the figures of both sides, the milestones, the HUD and the regain.
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "match/MatchFixture.h"

namespace {

using matchtest::LevelShape;
using matchtest::MatchFixture;

// Only the number of overs and the bowling order are set; every other setting keeps its LevelShape
// default. The positions in bowlingIndex count from 1, whereas batsmanAt and bowlerAt count from
// 0.
LevelShape slogLevel(int overs, const std::string& bowlingIndex = "1,2,3,4,5") {
    LevelShape levelShape;
    levelShape.overs = overs;
    levelShape.bowlingIndex = bowlingIndex;
    return levelShape;
}

// Reads the batting team afresh on each call, so it needs a started match: with no teams built,
// getBattingTeam gives null and this would dereference it.
Player* batsmanAt(size_t position) {
    return TManager::getInstance()->getBattingTeam()->getBatsmenList()->at<Player>(position);
}

// Position 0 here is the bowler that a level's bowlingIndex calls "1". Like batsmanAt, it may be
// used only while the teams exist.
Player* bowlerAt(size_t position) {
    return TManager::getInstance()->getBowlingTeam()->getBowlersList()->at<Player>(position);
}

// ---------------------------------------------------------------------------
// Strike and batting order

struct StrikeCase {
    const char* name;
    // One entry per ball: -1 is a wicket, any other value the runs scored off it.
    std::vector<int> results;
    // Striker's batting position after each ball (after the next over's start when the ball ends an over).
    std::vector<int> strikers;
};

class TManagerStrikeTest : public MatchFixture, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(TManagerStrikeTest, StrikeFollowsTheRunsAndTheOvers) {
    const StrikeCase& c = GetParam();
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(5)), true));
    Match* match = Match::getInstance();
    TManager* teams = TManager::getInstance();
    startOver();
    std::vector<int> strikers;
    for (int result : c.results) {
        playBall(result);
        // The ball number returns to 0 once the sixth ball is played. The next over has to start
        // before the striker is recorded, or the change of ends between overs would be missing
        // from the expected list.
        if (match->getBallNumber() == 0) startOver();
        strikers.push_back(teams->getOnStrikeBatsmanId());
        // The manager exposes the striker both as a position and as a player. This checks after
        // each ball that the two still name the same batsman, and stops at the first mismatch.
        ASSERT_EQ(teams->getOnStrikeBatsman(), batsmanAt(static_cast<size_t>(teams->getOnStrikeBatsmanId())));
    }
    EXPECT_EQ(strikers, c.strikers);
}

// In ThreeOffTheLastBallFacesAgain the odd runs move the strike from 0 to 1 and the new over moves
// it back to 0. In NewBatsmanAtTheStrikersEnd the single puts 1 on strike; the first wicket
// replaces him with 2 and the second replaces 2 with 3, while 0 waits at the other end throughout.
INSTANTIATE_TEST_SUITE_P(
    Deliveries, TManagerStrikeTest,
    ::testing::Values(StrikeCase{"TwoSinglesChangeItTwice", {1, 1}, {1, 0}},
                      StrikeCase{"TwosAndBoundariesKeepIt", {2, 4, 6, 0}, {0, 0, 0, 0}},
                      // A three off the sixth ball: the strike changes after the ball and back at the new over.
                      StrikeCase{"ThreeOffTheLastBallFacesAgain", {0, 0, 0, 0, 0, 3, 0}, {0, 0, 0, 0, 0, 0, 0}},
                      StrikeCase{"OverEndChangesIt", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1}},
                      // The new batsman always takes the striker's end.
                      StrikeCase{"NewBatsmanAtTheStrikersEnd", {1, -1, -1}, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<StrikeCase>& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, OpenersAreNotOutOnStrikeAndOff) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(2)), true));
    TManager* teams = TManager::getInstance();
    EXPECT_EQ(teams->getOnStrikeBatsmanId(), 0);
    EXPECT_EQ(teams->getNonStrikerBatsmanId(), 1);
    EXPECT_EQ(batsmanAt(0)->getBattingStats()->getStateString(), "not out");
    EXPECT_EQ(batsmanAt(0)->getBattingStats()->getBatsmanState(), BATSMAN_STATE_ON_STRIKE);
    EXPECT_EQ(batsmanAt(1)->getBattingStats()->getBatsmanState(), BATSMAN_STATE_NOT_ON_STRIKE);
    EXPECT_EQ(batsmanAt(2)->getBattingStats()->getBatsmanState(), BATSMAN_STATE_YET_TO_BAT);
    // The first bowler is already chosen when the match starts, before any over has begun.
    EXPECT_EQ(teams->getCurrentBowler(), bowlerAt(0));
    // The first over does not rotate the strike.
    startOver();
    EXPECT_EQ(teams->getOnStrikeBatsmanId(), 0);
}

TEST_F(MatchFixture, FiguresOfBothSidesFollowEveryBall) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(3)), true));
    // The wicket splits the balls between two batsmen. The opener faces 0, 4, 6 and the wicket
    // ball: four balls for 10 runs. The last two runs belong to the batsman who replaced him.
    playBalls({0, 4, 6, -1, 2});
    Player* opener = batsmanAt(0);
    EXPECT_EQ(opener->getBattingStats()->getBallsFaced(), 4);
    EXPECT_EQ(opener->getBattingStats()->getScore(), 10);
    EXPECT_EQ(opener->getBattingStats()->getFoursHit(), 1);
    EXPECT_EQ(opener->getBattingStats()->getSixesHit(), 1);
    EXPECT_EQ(opener->getBattingStats()->getBatsmanState(), BATSMAN_STATE_OUT);
    // Position 2 and not 1, because the other opener is still in at the non-striker's end when the
    // wicket falls.
    Player* third = batsmanAt(2);
    EXPECT_EQ(third->getBattingStats()->getBatsmanState(), BATSMAN_STATE_ON_STRIKE);
    EXPECT_EQ(third->getBattingStats()->getBallsFaced(), 1);
    EXPECT_EQ(third->getBattingStats()->getScore(), 2);

    BowlingStats* bowler = bowlerAt(0)->getBowlingStats();
    EXPECT_EQ(bowler->getBallsBowled(), 5);
    // The wicket ball counts as a dot too: one for the 0 and one for the -1. The runs are 0 + 4 +
    // 6 + 2 = 12, and all five balls go to the same bowler.
    EXPECT_EQ(bowler->getDotBalls(), 2);
    EXPECT_EQ(bowler->getRunsConceded(), 12);
    EXPECT_EQ(bowler->getWickets(), 1);
}

TEST_F(MatchFixture, OutOfRangeResultStillCountsTheBallForBoth) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(2)), true));
    startOver();
    // Goes straight to the manager instead of through playBall, since 5 is not a result it has a
    // case for. The ball is still added to the striker's and the bowler's counts, but no runs are
    // credited or conceded.
    TManager::getInstance()->updateTeamData(5);
    EXPECT_EQ(logs->count("How the hell did this happen? o.O"), 2);
    EXPECT_EQ(batsmanAt(0)->getBattingStats()->getBallsFaced(), 1);
    EXPECT_EQ(batsmanAt(0)->getBattingStats()->getScore(), 0);
    EXPECT_EQ(bowlerAt(0)->getBowlingStats()->getBallsBowled(), 1);
    EXPECT_EQ(bowlerAt(0)->getBowlingStats()->getRunsConceded(), 0);
}

TEST_F(MatchFixture, LastWicketKeepsTheDismissedBatsman) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(5)), true));
    startOver();
    const size_t batsmen = TManager::getInstance()->getBattingTeam()->getBatsmenList()->count();
    // Guards the arithmetic that follows: two batsmen are in from the start, and batsmen - 1 would
    // wrap for an empty list because the count is unsigned.
    ASSERT_GE(batsmen, 2u);
    // Positions 0 and 1 are already in, so it takes batsmen - 2 wickets to bring in the last one.
    // With 11 batsmen, nine wickets bring in positions 2 to 10. Writing the bound as i + 2 keeps
    // the unsigned count from being subtracted from.
    for (size_t i = 0; i + 2 < batsmen; ++i) playBall(-1);
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsmanId(), static_cast<int>(batsmen - 1));
    // Cleared so that the message below can come only from the final wicket and not from one of
    // the earlier selections.
    logs->clear();
    playBall(-1);
    EXPECT_TRUE(logs->contains("Trying to select a batsman with index greater than the number of batsmen"));
    // With nobody left to come in, the position stays on the dismissed batsman instead of moving
    // past the end of the list.
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsmanId(), static_cast<int>(batsmen - 1));
}

TEST_F(MatchFixture, HatTrickCounterCountsWicketBallsInARow) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(5)), true));
    startOver();
    TManager* teams = TManager::getInstance();
    std::vector<uint32_t> counter;
    // The third wicket completes the hat-trick and returns the counter to 0, so the fourth counts
    // as 1 again. The dot ball then clears it. Ending on a wicket leaves the counter at 1, which
    // makes the reset by the next over visible.
    for (int result : {-1, -1, -1, -1, 0, -1}) {
        playBall(result);
        counter.push_back(teams->getHatrickCounterValue());
    }
    EXPECT_EQ(counter, (std::vector<uint32_t>{1, 2, 0, 1, 0, 1}));
    // A new over resets it.
    startOver();
    EXPECT_EQ(teams->getHatrickCounterValue(), 0u);
}

TEST_F(MatchFixture, RegainAfterAHatTrickLeavesTheCounterAtZero) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(5)), true));
    startOver();
    TManager* teams = TManager::getInstance();
    for (int result : {-1, -1, -1}) playBall(result);
    // The third wicket has already reset the counter, so the regain below starts from 0. The
    // counter is unsigned: taking one off here would wrap it to a huge value.
    ASSERT_EQ(teams->getHatrickCounterValue(), 0u);
    // Enters through the match and not the manager, so the whole regain path is covered;
    // TManagerRegainTest calls the manager's own regainWicket.
    Match::getInstance()->regainWicket(false);
    EXPECT_EQ(teams->getHatrickCounterValue(), 0u);
    // The next wicket starts a new run from one.
    playBall(-1);
    EXPECT_EQ(teams->getHatrickCounterValue(), 1u);
}

// ---------------------------------------------------------------------------
// Bowler of each over

struct BowlerCase {
    const char* name;
    // Comma-separated positions counted from 1, while bowlerPositions below counts from 0. "2,1,3"
    // therefore begins with positions 1, 0 and 2.
    std::string bowlingIndex;
    std::vector<int> bowlerPositions;  // 0-based list position after each over's start
};

class TManagerBowlerTest : public MatchFixture, public ::testing::WithParamInterface<BowlerCase> {};

TEST_P(TManagerBowlerTest, EachOverFollowsTheBowlingOrder) {
    const BowlerCase& c = GetParam();
    // Ten overs is more than any case plays, so the innings does not run out of overs before the
    // order has been checked.
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(10, c.bowlingIndex)), true));
    TManager* teams = TManager::getInstance();
    std::vector<int> positions;
    for (size_t over = 0; over < c.bowlerPositions.size(); ++over) {
        // Starting the over is what moves to the next bowler, so his position is read right after
        // it and before any ball.
        startOver();
        positions.push_back(teams->getCurrentBowlerId());
        EXPECT_EQ(teams->getCurrentBowler(), bowlerAt(static_cast<size_t>(teams->getCurrentBowlerId())));
        // Six dots complete the over without touching the strike in mid-over, and the next pass
        // can then start a new one.
        for (int ball = 0; ball < 6; ++ball) playBall(0);
    }
    // Repeated positions are expected in this list. A bowler who returns has bowled a larger
    // multiple of six, which is why the check below uses the remainder and not exactly six.
    EXPECT_EQ(positions, c.bowlerPositions);
    // Every ball of an over goes to that over's bowler.
    for (int position : positions)
        EXPECT_EQ(bowlerAt(static_cast<size_t>(position))->getBowlingStats()->getBallsBowled() % 6, 0);
}

// "3,0" traced: over 0 picks position 2, over 1 asks for 0 and keeps him, and over 2 wraps to 3
// and picks him again. "2,9" behaves the same way with an entry past the end. In both cases the
// invalid entry still uses up its turn in the order.
INSTANTIATE_TEST_SUITE_P(Orders, TManagerBowlerTest,
                         ::testing::Values(BowlerCase{"CyclesThroughTheOrder", "2,1,3", {1, 0, 2, 1, 0}},
                                           BowlerCase{"SingleEntry", "2", {1, 1, 1}},
                                           // Positions outside the list keep the earlier bowler.
                                           BowlerCase{"ZeroKeepsTheBowler", "3,0", {2, 2, 2}},
                                           BowlerCase{"BeyondTheListKeepsTheBowler", "2,9", {1, 1, 1}}),
                         [](const ::testing::TestParamInfo<BowlerCase>& info) { return std::string(info.param.name); });

TEST_F(MatchFixture, InvalidBowlerPositionIsLogged) {
    // Zero is the only entry, so the very first over already asks for a bowler who doesn't exist
    // and a single startOver is enough to log the error.
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(3, "0")), true));
    startOver();
    EXPECT_TRUE(
        logs->hasLine("ERROR : Trying to select a bowler with index greater than the number of bowlers in "
                      "TManager::selectNextBowler()."));
}

// ---------------------------------------------------------------------------
// Milestones

struct MilestoneCase {
    const char* name;
    const char* levelType;
    // Credited directly to the striker's figures before the ball, so one delivery is enough to
    // reach the milestone.
    int scoreBefore;
    int runs;
    // Names the single event expected. A case with an event also expects the "check50 runs" log
    // line, and a case without one expects that line to be absent.
    const char* event;  // "" for none
};

class TManagerMilestoneTest : public MatchFixture, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(TManagerMilestoneTest, FiftiesAndCenturiesAreAnnounced) {
    const MilestoneCase& c = GetParam();
    LevelShape levelShape = slogLevel(3);
    levelShape.type = c.levelType;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), true));
    startOver();
    std::vector<std::string> heard;
    auto* events = eng::Director::getInstance()->getEventDispatcher();
    // Both events are recorded in every case, so a century announced as a fifty, or both announced
    // together, fails as well.
    for (const char* name : {"BatsmanScoreFifty", "BatsmanScoredCentury"}) {
        // The name is captured by value because the callback runs after the loop variable is gone;
        // the list is captured by reference so that this test can read what was heard.
        events->addCustomEventListener(name, [&heard, name](eng::EventCustom*) { heard.push_back(name); });
    }
    // Adds runs without playing a ball, so reaching scoreBefore announces nothing by itself and
    // only the delivery below can raise an event.
    batsmanAt(0)->getBattingStats()->incrementScores(c.scoreBefore);
    playBall(c.runs);
    // The first character decides: an empty string starts with the terminator and gives an empty
    // list of expected events.
    const std::vector<std::string> expected = *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
    EXPECT_EQ(heard, expected);
    const std::string line = "check50 runs: " + std::to_string(c.scoreBefore + c.runs);
    EXPECT_EQ(logs->hasLine(line), *c.event != '\0');
}

// What matters is the ball that reaches or passes a multiple of fifty, not the total. 98 + 6 and
// 100 + 4 both end at 104, but only the first passes 100. Odd fifties use the fifty event, so 146
// + 6 = 152 raises BatsmanScoreFifty again. The last two cases would cross 50 and 100, yet their
// level types announce nothing.
INSTANTIATE_TEST_SUITE_P(
    Scores, TManagerMilestoneTest,
    ::testing::Values(MilestoneCase{"FourToFiftyTwo", "slog", 48, 4, "BatsmanScoreFifty"},
                      MilestoneCase{"SixToOneHundredAndFour", "slog", 98, 6, "BatsmanScoredCentury"},
                      MilestoneCase{"SixToOneHundredAndFiftyTwo", "chase", 146, 6, "BatsmanScoreFifty"},
                      MilestoneCase{"SingleToOneHundred", "slog", 99, 1, "BatsmanScoredCentury"},
                      MilestoneCase{"FiftyAndOneIsNothing", "slog", 50, 1, ""},
                      MilestoneCase{"HundredAndFourIsNothing", "slog", 100, 4, ""},
                      MilestoneCase{"DotIsNothing", "slog", 50, 0, ""},
                      MilestoneCase{"NothingInSixDerby", "six_derby", 48, 4, ""},
                      MilestoneCase{"NothingInLastManStanding", "last_man_standing", 98, 6, ""}),
    [](const ::testing::TestParamInfo<MilestoneCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// HUD, teams and regain

TEST_F(MatchFixture, HudOfTypeNoneIgnoresEveryCallAndIsReleasedAtTheEnd) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(2)), true));
    TManager* teams = TManager::getInstance();
    eng::Node* batting = eng::Node::create();
    eng::Node* bowling = eng::Node::create();
    teams->displayHUD(batting, bowling, HUD_TYPE_NONE);
    auto* first = dynamic_cast<KXHUDNoHud*>(teams->getHud());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getBattingPanel(), batting);
    // A boundary, a single and a wicket send different updates through the HUD; the test only
    // needs them to pass without effect.
    playBalls({4, 1, -1});
    // A rebuilt HUD replaces the earlier one; a HUD type with no class built keeps it.
    teams->displayHUD(batting, bowling, HUD_TYPE_NONE);
    KXHUDInterface* second = teams->getHud();
    ASSERT_TRUE(dynamic_cast<KXHUDNoHud*>(second));
    // 13 stands for a type that builds no HUD. The pointer comparison below shows that such a
    // request leaves the second HUD in place and does not clear it.
    teams->displayHUD(batting, bowling, static_cast<hud_type>(13));
    EXPECT_EQ(teams->getHud(), second);
    teams->matchEnded();
    EXPECT_EQ(teams->getHud(), nullptr);
    // Releases may be deferred to the pool, so it is drained before the destructor lines are
    // counted. Two lines are expected: one for the replaced HUD and one for the HUD dropped when
    // the match ended.
    eng::AutoreleasePool::drainAll();
    EXPECT_EQ(logs->count("DESTRUCTOR FINISH: KXHUDNoHud"), 2);
}

TEST_F(MatchFixture, HudNeedsBothPanels) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(2)), true));
    // Only the bowling panel is null, which shows that one missing panel is enough to refuse the
    // HUD. No HUD existed before, so the getter stays null.
    TManager::getInstance()->displayHUD(eng::Node::create(), nullptr, HUD_TYPE_NONE);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to KXHUDNoHud::create."));
    EXPECT_EQ(TManager::getInstance()->getHud(), nullptr);
}

TEST_F(MatchFixture, TeamsThatCannotBeBuiltAreReported) {
    // Called without starting a match, so no earlier teams can hide the failure. It is reported
    // both as an assertion and as a plain error line, and the getters below must then answer null
    // without going through a team.
    TManager::getInstance()->setBatBowlTeams(nullptr, nullptr, false);
    EXPECT_TRUE(
        logs->contains("Assert failed: TManager::setBatBowlTeams failed to create batting and/or bowling teams"));
    EXPECT_TRUE(logs->hasLine("ERROR: TManager::setBatBowlTeams failed to create batting and/or bowling teams"));
    EXPECT_EQ(TManager::getInstance()->getBattingTeam(), nullptr);
    EXPECT_EQ(TManager::getInstance()->getOnStrikeBatsman(), nullptr);
    EXPECT_EQ(TManager::getInstance()->getHudCurrentBolwer(), nullptr);
}

TEST_F(MatchFixture, SceneGoneDropsTheTeamsAndTheirPlayers) {
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(2)), true));
    TManager* teams = TManager::getInstance();
    // Confirms that there is a bowler before the scene goes away; otherwise the null checks after
    // it would prove nothing.
    ASSERT_TRUE(teams->getHudCurrentBolwer());
    teams->gamePlaySceneDestroyed();
    EXPECT_EQ(teams->getBattingTeam(), nullptr);
    EXPECT_EQ(teams->getBowlingTeam(), nullptr);
    EXPECT_EQ(teams->getOnStrikeBatsman(), nullptr);
    EXPECT_EQ(teams->getHudCurrentBolwer(), nullptr);
    // With no batting team to search, the lookup answers npos and not a position that a caller
    // could use as an index.
    EXPECT_EQ(teams->getIndexForBatsman(nullptr), eng::Array::npos);
}

struct RegainCase {
    const char* name;
    // Must not be empty: the test plays everything but the last entry first, takes its readings,
    // and then plays the last one.
    std::vector<int> results;  // the last one is the wicket taken back
    uint32_t counterAfterRegain;
};

class TManagerRegainTest : public MatchFixture, public ::testing::WithParamInterface<RegainCase> {};

TEST_P(TManagerRegainTest, RegainUndoesTheBowlersWicketBall) {
    const RegainCase& c = GetParam();
    ASSERT_TRUE(startMatch(makeLevel(slogLevel(5)), true));
    startOver();
    std::vector<int> before(c.results.begin(), c.results.end() - 1);
    for (int result : before) playBall(result);
    // Taken before the wicket ball, so the same bowler's figures are compared afterwards. The
    // cases are at most three balls long and stay within one over, so the bowler doesn't change.
    BowlingStats* figures = TManager::getInstance()->getCurrentBowler()->getBowlingStats();
    const int balls = figures->getBallsBowled();
    const int wickets = figures->getWickets();
    const int dots = figures->getDotBalls();
    playBall(c.results.back());
    // The ball is taken back from whoever is then on strike: here the batsman
    // who came in, who has faced none.
    Player* incoming = TManager::getInstance()->getOnStrikeBatsman();
    ASSERT_NE(incoming, nullptr);
    const int faced = incoming->getBattingStats()->getBallsFaced();
    EXPECT_EQ(faced, 0);
    // Undoes the bowler's side of the ball: the ball, the wicket and the dot that the wicket also
    // counted as all return to their earlier values.
    TManager::getInstance()->regainWicket();
    EXPECT_EQ(figures->getBallsBowled(), balls);
    EXPECT_EQ(figures->getWickets(), wickets);
    EXPECT_EQ(figures->getDotBalls(), dots);
    EXPECT_EQ(TManager::getInstance()->getHatrickCounterValue(), c.counterAfterRegain);
    Player* striker = TManager::getInstance()->getOnStrikeBatsman();
    EXPECT_EQ(striker->getBattingStats()->getBatsmanState(), BATSMAN_STATE_ON_STRIKE);
    EXPECT_EQ(striker->getBattingStats()->getStateString(), "not out");
    // The manager's regain does not bring the dismissed batsman back to the crease; the one who
    // came in stays on strike.
    EXPECT_EQ(striker, incoming);
    EXPECT_EQ(striker->getBattingStats()->getBallsFaced(), 0) << "a count of balls never goes below 0";
    // A striker who has faced balls gives one back.
    striker->getBattingStats()->setBallsFaced(3);
    TManager::getInstance()->regainWicket();
    EXPECT_EQ(striker->getBattingStats()->getBallsFaced(), 2);
}

// Counter traced for each case: FirstWicket goes 0, 1 and back to 0; SecondInARow goes 1, 2 and
// back to 1; ThirdInARow goes 2, then 0 as the hat-trick completes, and stays at 0, so the earlier
// value of 2 is not restored.
INSTANTIATE_TEST_SUITE_P(Wickets, TManagerRegainTest,
                         ::testing::Values(RegainCase{"FirstWicket", {1, 0, -1}, 0},
                                           RegainCase{"SecondInARow", {-1, -1}, 1},
                                           // The third in a row brought the counter back to 0; the
                                           // undo stops there rather than wrapping below it.
                                           RegainCase{"ThirdInARow", {-1, -1, -1}, 0}),
                         [](const ::testing::TestParamInfo<RegainCase>& info) { return std::string(info.param.name); });

}  // namespace
