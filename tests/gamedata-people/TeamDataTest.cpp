/*
 * Checks the team model: how a team entry becomes players and lists, how it is written back, and
 * how a finished match changes the records. Teams and statistics are created from small JSON
 * dictionaries, changed through their public methods, and then read through getters or through
 * toDictionary. Week-dependent results rest on the engine clock, which the tests concerned set
 * before they read or update the statistics. Reference counts matter too: some list getters hand
 * the caller an array to release, while others lend the team's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CStadiumEx.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "engine/Clock.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using namespace peoplefx;

namespace {

// The cast is unchecked, so this may be given only arrays that hold CPlayerData objects.
std::vector<std::string> namesOf(eng::Array* players) {
    std::vector<std::string> names;
    for (eng::Ref* object : *players) names.push_back(static_cast<CPlayerData*>(object)->getPlayerName());
    return names;
}

// 2026-03-10 12:00 UTC, a Tuesday of week 10 (weeks starting on Monday).
constexpr int64_t kWeekTenTuesday = 1773144000;

}  // namespace

class TeamDataTest : public kxtest::EngineTest {};

// In the second case B1 and B2 share order 2 and must stay as the document has them. In the last,
// "12th" reads as 12, "spare" as 0 and "3" as 3, giving Y, Z, X; comparing the texts would put
// "12th" before "3".
TEST_F(TeamDataTest, BowlersAreSortedStablyByTheirOrderValue) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> bowlers;  // name, bowlOrder, in document order
        std::vector<std::string> sorted;
    } cases[] = {
        {{{"C", "3"}, {"A", "1"}, {"B", "2"}}, {"A", "B", "C"}},
        {{{"B1", "2"}, {"A", "1"}, {"B2", "2"}}, {"A", "B1", "B2"}},
        {{{"E", "5"}, {"D", "4"}, {"C", "3"}, {"B", "2"}, {"A", "1"}}, {"A", "B", "C", "D", "E"}},
        // Leading digits only; no digits reads as 0.
        {{{"X", "12th"}, {"Y", "spare"}, {"Z", "3"}}, {"Y", "Z", "X"}},
    };
    for (const Case& c : cases) {
        // The opener has no part in the bowling order. It leads the document so that the bowler
        // list has someone to leave out and the batsman list someone to keep.
        std::string players = playerJson("Opener");
        for (const auto& [name, order] : c.bowlers) players += "," + bowlerJson(name, order);
        CTeamData* team = CTeamData::create(dict(teamJson("t", players)));
        ASSERT_NE(team, nullptr);
        eng::Array* bowlers = team->getBowlers();
        EXPECT_EQ(namesOf(bowlers), c.sorted);
        // getBowlers returns an array that the caller owns, as getBatsmen does below, so both are
        // released here. getPlayersArray lends the team's own array and must not be released.
        bowlers->release();
        // The members keep the document order; the batsmen are the others.
        std::vector<std::string> documentOrder{"Opener"};
        for (const auto& bowler : c.bowlers) documentOrder.push_back(bowler.first);
        EXPECT_EQ(namesOf(team->getPlayersArray()), documentOrder);
        eng::Array* batsmen = team->getBatsmen();
        EXPECT_EQ(namesOf(batsmen), std::vector<std::string>{"Opener"});
        batsmen->release();
    }
}

TEST_F(TeamDataTest, PlayerListsAreNewArraysOwnedByTheCaller) {
    CTeamData* team = CTeamData::create(dict(teamJson("t", playerJson("A") + "," + bowlerJson("B", "1"))));
    eng::Array* all = team->getAllPlayers();
    // The team comes from create autoreleased, so it needs a reference of its own to outlive the
    // draining of the pool.
    team->retain();
    eng::AutoreleasePool::drainAll();
    // With the pools drained, one remaining reference means that the caller is the sole owner of
    // the list and that no autorelease is still pending on it.
    ASSERT_EQ(all->getReferenceCount(), 1u);
    EXPECT_NE(all, team->getPlayersArray());
    ASSERT_EQ(all->count(), 2u);
    // The array is new but the players in it are shared: both arrays hold the same object at index
    // 1.
    EXPECT_EQ(all->getObjectAtIndex(1), team->getPlayersArray()->getObjectAtIndex(1));
    all->release();
    // Still the team's players after the caller let go.
    EXPECT_EQ(team->getPlayersArray()->count(), 2u);
    // This gives back the reference taken above. The live object count then returns to its
    // starting value, which would fail if the list, the team or its players were still held.
    team->release();
    EXPECT_EQ(eng::Ref::liveObjectCount(), _liveAtStart);
}

TEST_F(TeamDataTest, TheTeamOwnsACopyOfItsEntry) {
    eng::Dictionary* entry = dict(teamJson("t", playerJson("O.Quarne", R"("unlocked_shots":{"bouncer_ramp":"true"})")));
    CTeamData* team = CTeamData::create(entry);
    auto* source = entry->get<eng::Array>("players")->at<eng::Dictionary>(0)->get<eng::Dictionary>("unlocked_shots");
    // The source dictionary is changed after the team was built. Had the team kept a reference to
    // it, the player would now show two unlocked shots instead of one.
    source->setObject(eng::String::create("true"), "scoop");
    eng::Dictionary* shots = team->getPlayersArray()->at<CPlayerData>(0)->getUnlockedShots();
    ASSERT_NE(shots, nullptr);
    EXPECT_NE(shots, source);
    EXPECT_EQ(shots->count(), 1u);
}

TEST_F(TeamDataTest, AnEntryThatYieldsNoPlayerIsSkippedAndReported) {
    // The string stands between A and B, so B's presence shows that reading goes on after the
    // entry that failed. The team is still returned, although the failure is logged.
    CTeamData* team = CTeamData::create(dict(teamJson("t", playerJson("A") + R"(,"not a player",)" + playerJson("B"))));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(namesOf(team->getPlayersArray()), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to initialize TeamData object."));
    EXPECT_EQ(CTeamData::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CTeamData::create."));
}

TEST_F(TeamDataTest, ToDictionaryWritesTheWholeEntry) {
    // The players are listed in reverse alphabetical order and the second has a bowling order, so
    // sorting by name or by bowling order would show in the result.
    CTeamData* team = CTeamData::create(dict(R"({"id":"aus","short":"AUS","name":"AUSTRALIA","cap":"FFCD00",
        "pads":"FFFFFF","pants":"006341","pants_side":"FFCD00","torso":"FFCD00","torso_top":"006341",
        "torso_side":"006341","sleeves":"FFCD00","skin":"FFDBAC","hair":"C2A878",
        "players":[{"name":"Z.Last"},{"name":"A.First","bowlOrder":"1"}]})"));
    ASSERT_NE(team, nullptr);
    eng::Dictionary* back = team->toDictionary();
    const std::pair<const char*, const char*> texts[] = {
        {"id", "aus"},           {"short", "AUS"},         {"name", "AUSTRALIA"},    {"cap", "FFCD00"},
        {"pads", "FFFFFF"},      {"pants", "006341"},      {"pants_side", "FFCD00"}, {"torso", "FFCD00"},
        {"torso_top", "006341"}, {"torso_side", "006341"}, {"sleeves", "FFCD00"},    {"skin", "FFDBAC"},
        {"hair", "C2A878"},
    };
    for (const auto& text : texts) EXPECT_EQ(back->textForKey(text.first), text.second) << text.first;
    // The torso and its top have different values here, so a getter that read the wrong one of the
    // two would be noticed.
    EXPECT_EQ(team->getTorsoTop(), "006341");
    eng::Array* players = back->get<eng::Array>("players");
    ASSERT_EQ(players->count(), 2u);
    EXPECT_EQ(players->at<eng::Dictionary>(0)->textForKey("name"), "Z.Last");
    // Without "team_stats" in the entry all five records are written as "0".
    eng::Dictionary* stats = back->get<eng::Dictionary>("team_stats");
    ASSERT_NE(stats, nullptr);
    for (const char* key :
         {"week_number", "infinite_high_score_all_time", "infinite_high_score_weekly", "latest_score", "longest_run"})
        EXPECT_EQ(stats->textForKey(key), "0") << key;
    // The count guards against extra keys, which the loop over the expected ones would not reveal.
    EXPECT_EQ(stats->count(), 5u);
}

// Columns run from what is stored, through the match, to what is expected. A later week discards
// the old weekly best: 150 replaces 180 when the stored week is 9. The all-time best must be
// beaten, not equalled, for the new high score flag: 200 against 200 leaves it false, 201 sets it.
// The longest run is a maximum of balls, so 25 leaves 30 in place. A match that is not endless
// changes nothing, not even the stored week.
TEST_F(TeamDataTest, EndlessRecordsFollowTheWeekAndTheBest) {
    struct Case {
        const char* what;
        level_type type;
        unsigned storedWeek, allTime, weekly, longest;
        unsigned score, balls;
        unsigned expWeek, expAllTime, expWeekly, expLatest, expLongest;
        bool newHighScore;
    } cases[] = {
        {"below both bests in the same week", LEVEL_TYPE_INFINITE_PARTNERSHIP, 10, 200, 180, 30, 150, 20, 10, 200, 180,
         150, 30, false},
        {"below both bests in a later week", LEVEL_TYPE_INFINITE_PARTNERSHIP, 9, 200, 180, 30, 150, 20, 10, 200, 150,
         150, 30, false},
        {"above the weekly best only", LEVEL_TYPE_INFINITE_PARTNERSHIP, 10, 200, 180, 30, 190, 44, 10, 200, 190, 190,
         44, false},
        {"equal to the all-time best", LEVEL_TYPE_INFINITE_PARTNERSHIP, 10, 200, 180, 30, 200, 30, 10, 200, 200, 200,
         30, false},
        {"a new all-time best", LEVEL_TYPE_INFINITE_PARTNERSHIP, 3, 200, 180, 30, 201, 25, 10, 201, 201, 201, 30, true},
        {"a challenge match", LEVEL_TYPE_SLOG, 9, 200, 180, 30, 500, 90, 9, 200, 180, 7, 30, false},
    };
    // This is week 10 when the first Monday of the year, 5 January 2026, opens week 1. ISO 8601
    // would number the same day week 11, so the two schemes cannot be swapped.
    eng::clock::setTime(kWeekTenTuesday);
    for (const Case& c : cases) {
        // The latest score starts at 7, a value no match in the table has, so it survives only
        // where the update leaves the record alone.
        CTeamStats* stats =
            CTeamStats::create(dict("{\"week_number\":" + std::to_string(c.storedWeek) +
                                    ",\"infinite_high_score_all_time\":" + std::to_string(c.allTime) +
                                    ",\"infinite_high_score_weekly\":" + std::to_string(c.weekly) +
                                    ",\"latest_score\":7,\"longest_run\":" + std::to_string(c.longest) + "}"));
        ASSERT_NE(stats, nullptr);
        MatchEndData* end = MatchEndData::create();
        end->setLevelType(c.type);
        end->setMatchScore(c.score);
        end->setBallsPlayed(c.balls);
        stats->updateTeamStatsAtMatchEnd(end);
        eng::Dictionary* back = stats->toDictionary();
        EXPECT_EQ(back->textForKey("week_number"), std::to_string(c.expWeek)) << c.what;
        EXPECT_EQ(stats->getInfiniteHighScoreAllTime(), c.expAllTime) << c.what;
        // The weekly best is read from the written dictionary because the getter gives 0 once the
        // stored week has passed. In the challenge case the stored week stays 9, and the getter
        // would hide the 180 that is still kept.
        EXPECT_EQ(back->textForKey("infinite_high_score_weekly"), std::to_string(c.expWeekly)) << c.what;
        EXPECT_EQ(stats->getScoreInLastMatch(), c.expLatest) << c.what;
        EXPECT_EQ(stats->getLongestRunBalls(), c.expLongest) << c.what;
        // The update writes its verdict into the match data it was given, so the flag is read from
        // there and not from the statistics.
        EXPECT_EQ(end->getIsNewHighScoreAchieved(), c.newHighScore) << c.what;
    }
}

TEST_F(TeamDataTest, TheWeeklyBestLapsesWithTheWeekButIsStillWrittenBack) {
    eng::clock::setTime(kWeekTenTuesday);
    // The values are texts here and plain numbers in the table test above; both forms are read.
    CTeamStats* stats = CTeamStats::create(dict(R"({"week_number":"10","infinite_high_score_weekly":"180"})"));
    EXPECT_EQ(stats->getInfiniteHighScoreWeekly(), 180u);
    // Six days after Tuesday is the first day of week 11. Five days would give Sunday, still in
    // week 10, and the best would stand.
    eng::clock::setTime(kWeekTenTuesday + 6 * 86400);  // the next Monday
    EXPECT_EQ(stats->getInfiniteHighScoreWeekly(), 0u);
    // Only the getter applies the week. The stored 180 is not cleared by reading it, so saving in
    // a later week still writes it.
    EXPECT_EQ(stats->toDictionary()->textForKey("infinite_high_score_weekly"), "180");
    EXPECT_EQ(CTeamStats::create(nullptr), nullptr);
}

TEST_F(TeamDataTest, AMatchEndAddsFiguresOnlyToTheVeryPlayersWhoBatted) {
    const std::string entry = teamJson("user", playerJson("O.Quarne") + "," + playerJson("T.Mentry"));
    CTeamData* team = CTeamData::create(dict(entry));
    CTeamData* lookalike = CTeamData::create(dict(entry));
    CPlayerData* orsel = team->getPlayersArray()->at<CPlayerData>(0);
    CPlayerData* tavin = team->getPlayersArray()->at<CPlayerData>(1);

    Player* batted = Player::create(orsel, 1);
    batted->getBattingStats()->incrementScores(30);
    batted->getBattingStats()->setBallsFaced(18);
    // An equal record that is not the team's own object must not count.
    Player* stranger = Player::create(lookalike->getPlayersArray()->at<CPlayerData>(1), 1);
    stranger->getBattingStats()->incrementScores(99);
    eng::Array* batsmen = eng::Array::create();
    batsmen->addObject(batted);
    batsmen->addObject(stranger);

    MatchEndData* end = MatchEndData::create();
    end->setLevelType(LEVEL_TYPE_CHASE);
    end->setMatchScore(129);
    end->setBatsmenList(batsmen);
    team->updateTeamStatsAtMatchEnd(end);
    EXPECT_EQ(orsel->getRuns(), 30u);
    EXPECT_EQ(orsel->getBallsFaced(), 18u);
    EXPECT_EQ(tavin->getRuns(), 0u);
    // The chase score of 129 is not taken as the latest score, since only the endless type reaches
    // these records. The career figures above are updated regardless of that.
    EXPECT_EQ(team->getTeamStats()->getScoreInLastMatch(), 0u);

    // No batsmen list: the statistics still update, no career changes.
    MatchEndData* endless = MatchEndData::create();
    endless->setLevelType(LEVEL_TYPE_INFINITE_PARTNERSHIP);
    endless->setMatchScore(64);
    team->updateTeamStatsAtMatchEnd(endless);
    EXPECT_EQ(team->getTeamStats()->getScoreInLastMatch(), 64u);
    EXPECT_EQ(orsel->getRuns(), 30u);
}

TEST_F(TeamDataTest, StadiumsKeepTheirDefaultsAndCopyByValue) {
    CStadiumEx stadium;
    stadium.setSkyBGImageFileEx("BG_Sky_dusk.png");
    stadium.setStadiumBGImageFileEx("BG_Stadium_large.png");
    // The copy takes the values as they stand, including the two set through the Ex setters. The
    // later change to the original must not reach it.
    CStadium copy = stadium;
    stadium.setSkyBGImageFile("BG_Sky_day.png");
    EXPECT_EQ(copy.getSkyBGImageFile(), "BG_Sky_dusk.png");
    EXPECT_EQ(copy.getStadiumBGImageFile(), "BG_Stadium_large.png");
    // From here on the values are ones this test never set, so they pin the defaults, which other
    // code may rely on by name.
    EXPECT_EQ(copy.getSightScreenBGImageFile(), "BG_SightScreen_white.png");
    EXPECT_EQ(copy.getFieldBGImageFile(), "BG_Field_first_class_green.png");
    EXPECT_EQ(copy.getPitchBGImageFile(), "BG_Pitch_first_class.png");
    EXPECT_EQ(copy.getFenceBGImageFile(), "BG_Fence_first_class.png");
    EXPECT_EQ(copy.getStumpsBGImageFile(), "STUMPS_05.png");
    EXPECT_EQ(copy.getBallColorString(), "white");
    EXPECT_EQ(copy.getAmbientSoundName(), "ambient_large");
    EXPECT_EQ(copy.getCheerSoundName(), "cheering_large");
    EXPECT_EQ(copy.getCheerFourSoundName(), "cheering_large");
    EXPECT_EQ(copy.getCheerSixSoundName(), "cheering_large");
}
