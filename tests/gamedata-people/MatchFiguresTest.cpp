/*
 * Checks the figures kept during a match: how Player and Team are built from stored records, and
 * how BattingStats and BowlingStats count, copy, reset and load. Inline JSON becomes a CPlayerData
 * or CTeamData, which goes into the create functions, and the results are read back through
 * getters. Objects are reference counted and created into an autorelease pool, so the lifetime
 * tests retain what they still need, drain the pool and compare the live object count with its
 * starting value. Refused input shows as a null result, a log line or both.
 */
#include <gtest/gtest.h>

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using namespace peoplefx;

class MatchFiguresTest : public kxtest::EngineTest {};

// The document lists the bowlers with orders 2 and 1, so the batting list has to keep document
// order while the bowling list has to be sorted. Both bowlers also bat, which gives three batsmen
// and two bowlers from three entries.
TEST_F(MatchFiguresTest, ABowlingMemberIsTwoPlayersWithSeparateFigures) {
    CTeamData* side = CTeamData::create(dict(
        teamJson("t", playerJson("A.Bat") + "," + bowlerJson("B.Second", "2") + "," + bowlerJson("C.First", "1"))));
    Team* team = Team::create(side, 5);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->getTeamDataModel(), side);
    ASSERT_EQ(team->getBatsmenList()->count(), 3u);
    ASSERT_EQ(team->getBowlersList()->count(), 2u);

    auto batsman = [&](size_t i) { return team->getBatsmenList()->at<Player>(i); };
    auto bowler = [&](size_t i) { return team->getBowlersList()->at<Player>(i); };
    EXPECT_EQ(batsman(0)->getPlayerData()->getPlayerName(), "A.Bat");
    EXPECT_EQ(batsman(2)->getPlayerData()->getPlayerName(), "C.First");
    // Bowlers come in bowling order.
    EXPECT_EQ(bowler(0)->getPlayerData()->getPlayerName(), "C.First");
    // The same person appears in both lists as two Player objects over one shared CPlayerData. The
    // figures must be separate objects too, or a change made through one role would show up in the
    // other.
    EXPECT_EQ(bowler(0)->getPlayerData(), batsman(2)->getPlayerData());
    EXPECT_NE(bowler(0), batsman(2));
    EXPECT_NE(bowler(0)->getBattingStats(), batsman(2)->getBattingStats());
    // Kind is what tells the two roles apart: 0 for an entry in the batting list, 1 for one in the
    // bowling list.
    EXPECT_EQ(batsman(0)->getPlayerKind(), 0);
    EXPECT_EQ(bowler(0)->getPlayerKind(), 1);
    EXPECT_EQ(bowler(0)->getPlayerType(), 0);
    EXPECT_EQ(bowler(0)->getPlayerRating(), 0);
}

// The level acts as a percentage of the stored rating: 40 at level 3 gives 40 * 3 / 100 = 1.2, and
// at level 200 it gives 80. Level 300 would give 120 and is held at 100. Level 0 means no scaling
// at all, and the cap is skipped with it, so a stored 150 stays 150.
TEST_F(MatchFiguresTest, TheLevelScalesTheBowlerRatingUpToAHundred) {
    struct Case {
        unsigned level;
        int stored;
        float rating;
    } cases[] = {{0, 40, 40.0f}, {3, 40, 1.2f},    {200, 40, 80.0f}, {300, 40, 100.0f},
                 {1, 0, 0.0f},   {0, 150, 150.0f}, {250, 40, 100.0f}};
    for (const Case& c : cases) {
        CPlayerData* record = CPlayerData::create(dict(bowlerJson("B.Rated", "1", "Fast", c.stored)));
        Player* player = Player::create(record, c.level);
        ASSERT_NE(player, nullptr);
        EXPECT_FLOAT_EQ(player->getBowlerRating(), c.rating) << "level " << c.level << " rating " << c.stored;
    }
}

// Confidence is a plain running number with no clamp at either end: 55 + 60 = 115, then 115 - 200
// = -85. The second change goes through the pointer returned by getBatsmanConfidenceByReference,
// so that pointer must reach the player's live value. The record still holds 55 afterwards,
// because match changes stay in the Player.
TEST_F(MatchFiguresTest, ConfidenceStartsFromTheRecordAndMovesWithoutBounds) {
    CPlayerData* record = CPlayerData::create(dict(playerJson("X.Conf", "\"confidence\":55")));
    Player* player = Player::create(record, 1);
    EXPECT_EQ(player->getBatsmanConfidence(), 55);
    player->changeConfidenceBy(60);
    EXPECT_EQ(player->getBatsmanConfidence(), 115);
    *player->getBatsmanConfidenceByReference() -= 200;
    EXPECT_EQ(player->getBatsmanConfidence(), -85);
    EXPECT_EQ(record->getBattingConfidence(), 55u);
}

TEST_F(MatchFiguresTest, SwitchingStrikeOnlyTurnsTheTwoBattingStates) {
    const std::pair<BatsmanState, BatsmanState> cases[] = {
        {BATSMAN_STATE_ON_STRIKE, BATSMAN_STATE_NOT_ON_STRIKE},
        {BATSMAN_STATE_NOT_ON_STRIKE, BATSMAN_STATE_ON_STRIKE},
        {BATSMAN_STATE_OUT, BATSMAN_STATE_OUT},
        {BATSMAN_STATE_YET_TO_BAT, BATSMAN_STATE_YET_TO_BAT},
    };
    for (const auto& [before, after] : cases) {
        // Without clearing, the assertion line logged by one case would still be found in a later
        // one.
        logs->clear();
        BattingStats* stats = BattingStats::create();
        stats->setBatsmanState(before);
        stats->switchStriker();
        EXPECT_EQ(stats->getBatsmanState(), after) << before;
        // The table encodes refusal as an unchanged state, so the log line is expected exactly for
        // the out and yet-to-bat rows. The searched text has to match the logged message letter
        // for letter, its spelling included.
        const bool refused = before == after;
        EXPECT_EQ(logs->hasLine("Assert failed: swictchState has been called on a batsman with invalid state"),
                  refused);
    }
}

// A regain takes back one ball, one wicket and one dot ball, the three counters a wicket ball
// raises. Here the bowler goes from 1 ball to 2 and back to 1, while the 4 runs conceded earlier
// must survive.
TEST_F(MatchFiguresTest, RegainUndoesTheWicketBall) {
    BowlingStats* bowler = BowlingStats::create();
    bowler->incrementBallsBowled();
    bowler->incrementRunsConceded(4);
    // The snapshot has to be a copy; a second pointer to the same object would make the later
    // comparisons pass whatever happened.
    BowlingStats* before = BowlingStats::create(bowler);
    // The wicket ball as the team manager books it.
    bowler->incrementWickets();
    bowler->incrementDotBalls();
    bowler->incrementBallsBowled();
    bowler->reverseStatsForRegain();
    EXPECT_EQ(bowler->getBallsBowled(), before->getBallsBowled());
    EXPECT_EQ(bowler->getWickets(), before->getWickets());
    EXPECT_EQ(bowler->getDotBalls(), before->getDotBalls());
    EXPECT_EQ(bowler->getRunsConceded(), 4);
}

TEST_F(MatchFiguresTest, FiguresResetAndCopyWhole) {
    BattingStats* batting = BattingStats::create();
    batting->incrementScores(12);
    batting->incrementFoursHit();
    batting->incrementSixesHit();
    batting->setBallsFaced(9);
    batting->setStateString("not out");
    batting->setBatsmanState(BATSMAN_STATE_ON_STRIKE);
    BattingStats* copy = BattingStats::create(batting);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getScore(), 12);
    EXPECT_EQ(copy->getFoursHit(), 1);
    EXPECT_EQ(copy->getSixesHit(), 1);
    EXPECT_EQ(copy->getBallsFaced(), 9);
    EXPECT_EQ(copy->getStateString(), "not out");
    EXPECT_EQ(copy->getBatsmanState(), BATSMAN_STATE_ON_STRIKE);
    batting->resetBattingStats();
    // One sum covers the four counters, each of which was made non-zero above.
    EXPECT_EQ(batting->getScore() + batting->getFoursHit() + batting->getSixesHit() + batting->getBallsFaced(), 0);
    EXPECT_EQ(batting->getStateString(), "");
    EXPECT_EQ(batting->getBatsmanState(), BATSMAN_STATE_YET_TO_BAT);
    // The copy still reads 12 after its source was reset, so the two share no figures.
    EXPECT_EQ(copy->getScore(), 12);

    BowlingStats* bowling = BowlingStats::create();
    bowling->incrementBallsBowled();
    bowling->incrementWickets();
    bowling->incrementDotBalls();
    bowling->incrementRunsConceded(6);
    bowling->resetBowlingStats();
    EXPECT_EQ(bowling->getBallsBowled() + bowling->getWickets() + bowling->getDotBalls() + bowling->getRunsConceded(),
              0);

    // The casts pick the overload: create also takes a dictionary pointer, and a bare nullptr
    // would fit both.
    EXPECT_EQ(BattingStats::create(static_cast<BattingStats*>(nullptr)), nullptr);
    EXPECT_EQ(BowlingStats::create(static_cast<BowlingStats*>(nullptr)), nullptr);
}

// The counts are required but the batsman's State text is optional and reads as an empty string
// when absent. Refused batting entries must also log a fatal error.
TEST_F(MatchFiguresTest, PartialInningsFiguresNeedEveryCount) {
    struct Case {
        const char* json;
        bool made;
    } batting[] = {
        {R"({"Runs":"34","Balls":"20","Fours":"3","Sixes":"1","State":"not out"})", true},
        {R"({"Runs":"34","Balls":"20","Fours":"3","Sixes":"1"})", true},
        {R"({"Runs":"34","Balls":"20","Fours":"3"})", false},
        {R"({"Balls":"20","Fours":"3","Sixes":"1"})", false},
    };
    for (const Case& c : batting) {
        logs->clear();
        BattingStats* stats = BattingStats::create(dict(c.json));
        EXPECT_EQ(stats != nullptr, c.made) << c.json;
        EXPECT_EQ(logs->contains("FATAL ERROR: "), !c.made) << c.json;
    }
    // The checks below rely on row order: row 0 is the complete entry and row 1 the one without
    // State.
    BattingStats* full = BattingStats::create(dict(batting[0].json));
    EXPECT_EQ(full->getScore(), 34);
    EXPECT_EQ(full->getBallsFaced(), 20);
    EXPECT_EQ(full->getFoursHit(), 3);
    EXPECT_EQ(full->getSixesHit(), 1);
    EXPECT_EQ(full->getStateString(), "not out");
    // The text "not out" is kept only as text; the state value still starts at yet to bat.
    EXPECT_EQ(full->getBatsmanState(), BATSMAN_STATE_YET_TO_BAT);
    EXPECT_EQ(BattingStats::create(dict(batting[1].json))->getStateString(), "");

    Case bowling[] = {
        {R"({"wickets":"2","dots":"9","runs":"21","overs":"3"})", true},
        {R"({"wickets":"2","dots":"9","overs":"3"})", false},
        {R"({"wickets":"2","dots":"9","runs":"21"})", false},
    };
    for (const Case& c : bowling) EXPECT_EQ(BowlingStats::create(dict(c.json)) != nullptr, c.made) << c.json;
    BowlingStats* spell = BowlingStats::create(dict(bowling[0].json));
    // Overs are stored but balls are counted, so 3 overs become 3 * 6 = 18.
    EXPECT_EQ(spell->getBallsBowled(), 18);
    EXPECT_EQ(spell->getWickets(), 2);
    EXPECT_EQ(spell->getDotBalls(), 9);
    EXPECT_EQ(spell->getRunsConceded(), 21);
}

TEST_F(MatchFiguresTest, ReplacingFiguresForAPartialInningsKeepsTheNewObjects) {
    CPlayerData* record = CPlayerData::create(dict(playerJson("X.Part")));
    Player* player = Player::create(record, 1);
    // Both objects are still owned by the pool here. Without these references the drain below
    // would free them and the checks would read freed memory.
    record->retain();
    player->retain();
    BattingStats* batting = BattingStats::create();
    BowlingStats* bowling = BowlingStats::create();
    player->replaceBatsmanStatsForPartialInnings(batting);
    player->replaceBowlerStatsForPartialInnings(bowling);
    eng::AutoreleasePool::drainAll();
    EXPECT_EQ(player->getBattingStats(), batting);
    EXPECT_EQ(player->getBowlingStats(), bowling);
    // After the drain the player's reference is the only one left. A count of 1 shows that the
    // player retained the new figures itself.
    EXPECT_EQ(batting->getReferenceCount(), 1u);

    // Null is refused and logged, and the figures already in place stay, so the player is never
    // left without any.
    player->replaceBatsmanStatsForPartialInnings(nullptr);
    player->replaceBowlerStatsForPartialInnings(nullptr);
    EXPECT_EQ(player->getBattingStats(), batting);
    EXPECT_EQ(player->getBowlingStats(), bowling);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to Player::replaceBatsmanStatsForPartialInnings"));
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to Player::replaceBowlerStatsForPartialInnings"));
    // The last references go here, and the live count then shows that the player also let go of
    // the replaced figures and their replacements.
    player->release();
    record->release();
    EXPECT_EQ(eng::Ref::liveObjectCount(), _liveAtStart);
}

TEST_F(MatchFiguresTest, MissingRecordsGiveNoPlayerOrTeam) {
    EXPECT_EQ(Player::create(nullptr, 1), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid argument passed to Player::init(CPlayerData *a_ptrPlayerData)"));
    EXPECT_EQ(Team::create(nullptr, 1), nullptr);
    EXPECT_TRUE(logs->hasLine("Invalid input argument passed to Team::initialize"));
}

// A team record without a players key is valid: it gives two empty lists, not null ones, so
// callers can read their counts directly.
TEST_F(MatchFiguresTest, ASideWithoutPlayersIsAnEmptyTeamThatCleansUp) {
    CTeamData* side = CTeamData::create(dict(R"({"id":"empty"})"));
    {
        Team* team = Team::create(side, 1);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->getBatsmenList()->count(), 0u);
        EXPECT_EQ(team->getBowlersList()->count(), 0u);
    }
    // The team was never retained, so the drain runs its destructor. The inner block ends first,
    // which keeps the dangling pointer out of reach.
    eng::AutoreleasePool::drainAll();
    EXPECT_TRUE(logs->hasLine("DESTRUCTOR FINISH: Team"));
    EXPECT_EQ(eng::Ref::liveObjectCount(), _liveAtStart);
}
