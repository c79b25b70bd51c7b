// Reading a level entry, its converters, progress and run-time data.
#include <string>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

// Just the two blocks a record cannot do without. Every other key is absent, so tests built on
// this entry see the defaults.
const char* const kMinimalEntry =
    R"({"stadium": {"sky": "sky_dusk.png", "stadium": "stadium_oval.png"},
        "stars": {"one": 10, "two": 20, "three": 30, "unit": "runs"}})";

// Turns an array into plain texts for comparison. A null array gives the same empty list as an
// empty one, so tests that care about the difference check the pointer themselves. The cast is
// unchecked: every item has to be an eng::String.
std::vector<std::string> textsOf(const eng::Array* array) {
    std::vector<std::string> texts;
    if (array)
        for (eng::Ref* item : *array) texts.push_back(static_cast<eng::String*>(item)->getText());
    return texts;
}

class LevelDataTest : public GameDataTest {};

TEST_F(LevelDataTest, MinimalEntryTakesEveryDefault) {
    CLevelData* level = CLevelData::create(dict(kMinimalEntry));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevelNumber(), 0u);
    // An absent number of overs is -1 and not 0, so it can be told apart from a real count.
    EXPECT_EQ(level->getNumOversInLevel(), -1);
    // The target is unsigned, so its "not set" value has all 32 bits set, which is what -1
    // becomes: 4294967295. Code that compares scores with the target has to allow for it.
    EXPECT_EQ(level->getTargetForLevel(), 4294967295u);
    EXPECT_EQ(level->getButtonForLevel(), "BTN_T1");
    EXPECT_EQ(level->getLevelId(), "");
    EXPECT_EQ(level->getLevelName(), "");
    EXPECT_EQ(level->getLevelDescription(), "");
    EXPECT_EQ(level->getShortDescription(), "");
    EXPECT_EQ(level->getBowlingTeamID(), "");
    EXPECT_FALSE(level->isBowlerRatingEnabled());
    EXPECT_FALSE(level->isTimingBarEnabled());
    EXPECT_FALSE(level->isFlairShotEnabled());
    EXPECT_FALSE(level->isBatsmanConfidenceEnabled());
    // Absent orders are null pointers, not empty arrays, so users of these getters need a null
    // check.
    EXPECT_EQ(level->getBowlingIndices(), nullptr);
    EXPECT_EQ(level->getBowlingIndicesForEndlessLoop(), nullptr);
    EXPECT_EQ(level->getPartialScorecard(), nullptr);
    EXPECT_EQ(level->getLevelHudType(), HUD_TYPE_NONE);
    EXPECT_EQ(level->getScorecardType(), SCORECARD_NONE);
    // A missing type is not an error: the level simply counts as a tutorial.
    EXPECT_EQ(level->getLevelType(), LEVEL_TYPE_TUTORIAL);
    EXPECT_EQ(level->getStar1ThresholdValue(), 10u);
    EXPECT_EQ(level->getStar2ThresholdValue(), 20u);
    EXPECT_EQ(level->getStar3ThresholdValue(), 30u);
    EXPECT_EQ(level->getStarThresholdUnitForLevel(), STAR_UNIT_RUNS);
    EXPECT_FALSE(level->isLevelUnlocked());
    EXPECT_EQ(level->getStadiumVisualDetails().getSkyBGImageFile(), "sky_dusk.png");
    EXPECT_EQ(level->getStadiumVisualDetails().getStadiumBGImageFile(), "stadium_oval.png");
    // The other stadium pictures keep the record's defaults.
    EXPECT_EQ(level->getStadiumVisualDetails().getPitchBGImageFile(), "BG_Pitch_first_class.png");
    EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: This should never happen!"));
    // A missing bowling order is logged as an error, but the record is still created.
    EXPECT_TRUE(
        logs->hasLine("ERROR: Invalid input bowling indices CSV passed to CLevelData::createBowlingIndicesArray."));
}

TEST_F(LevelDataTest, FullEntryReadsEveryKey) {
    // The flags come in both forms, "true" as a text and true as a JSON value, and both have to be
    // read as set. The key the reader does not know must not disturb the others.
    CLevelData* level = CLevelData::create(dict(R"({
        "bowler_rating": "true", "number": 7, "overs": 3, "target": 45, "id": "7", "name": "Powerplay",
        "buttons": "BTN_T2", "description": "Score 45 in 3 overs.", "short_description": "45 off 3",
        "bowling_team": "AUS", "free_regains": 2, "timing_bar": true,
        "bowling_index": "3,1,2", "bowling_index_endless": "4,5",
        "scorecard": "SCORECARD_T2_standard", "hud": "HUD_T2_score_plus_timer", "type": "chase",
        "stadium": {"sky": "s", "stadium": "t"},
        "stars": {"one": 45, "two": 55, "three": 65, "unit": "runs"}, "unknown_key": "ignored"})"));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isBowlerRatingEnabled());
    EXPECT_TRUE(level->isTimingBarEnabled());
    EXPECT_EQ(level->getLevelNumber(), 7u);
    EXPECT_EQ(level->getNumOversInLevel(), 3);
    EXPECT_EQ(level->getTargetForLevel(), 45u);
    EXPECT_EQ(level->getLevelId(), "7");
    EXPECT_EQ(level->getLevelName(), "Powerplay");
    EXPECT_EQ(level->getButtonForLevel(), "BTN_T2");
    EXPECT_EQ(level->getLevelDescription(), "Score 45 in 3 overs.");
    EXPECT_EQ(level->getShortDescription(), "45 off 3");
    EXPECT_EQ(level->getBowlingTeamID(), "AUS");
    EXPECT_EQ(level->getFreeRegains(), 2u);
    // The order 3, 1, 2 is deliberately unsorted: the position in the list decides who bowls which
    // over.
    EXPECT_EQ(textsOf(level->getBowlingIndices()), (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(textsOf(level->getBowlingIndicesForEndlessLoop()), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(level->getScorecardType(), SCORECARD_T2_STANDARD);
    EXPECT_EQ(level->getLevelHudType(), HUD_T2_SCORE_PLUS_TIMER);
    EXPECT_EQ(level->getLevelType(), LEVEL_TYPE_CHASE);
    EXPECT_EQ(logs->count("FATAL ERROR"), 0);
}

TEST_F(LevelDataTest, BowlingPiecesKeepEmptyOnesAndEmptyEndlessOrderIsSilent) {
    // An empty stadium block is accepted, unlike a missing one.
    CLevelData* level = CLevelData::create(dict(R"({"bowling_index": "2,,1", "bowling_index_endless": "",
        "stadium": {}, "stars": {"one": 1, "two": 2, "three": 3, "unit": "sixes"}})"));
    ASSERT_NE(level, nullptr);
    // The empty piece between the two commas is kept as an entry, so "2,,1" has three positions.
    // Dropping it would move every later bowler forward by one over.
    EXPECT_EQ(textsOf(level->getBowlingIndices()), (std::vector<std::string>{"2", "", "1"}));
    // An empty text for the endless order gives null, just as an absent key does.
    EXPECT_EQ(level->getBowlingIndicesForEndlessLoop(), nullptr);
    // The keys for type, HUD and scorecard are absent here as well, and they take their defaults
    // without a log line.
    EXPECT_TRUE(logs->lines().empty());
}

TEST_F(LevelDataTest, UnreadableEntriesGiveNoRecord) {
    const std::string stadium = R"("stadium": {"sky": "a", "stadium": "b"})";
    // Each case breaks one requirement and keeps the rest readable. The unit has to match exactly,
    // so "Runs" is refused. A threshold of -1 becomes 4294967295 when read as unsigned, and that
    // value is not accepted as a threshold.
    const struct {
        const char* name;
        std::string json;
    } cases[] = {
        {"no stadium", R"({"stars": {"one": 1, "two": 2, "three": 3, "unit": "runs"}})"},
        {"no stars", "{" + stadium + "}"},
        {"no three", "{" + stadium + R"(, "stars": {"one": 1, "two": 2, "unit": "runs"}})"},
        {"unit in capitals", "{" + stadium + R"(, "stars": {"one": 1, "two": 2, "three": 3, "unit": "Runs"}})"},
        {"no unit", "{" + stadium + R"(, "stars": {"one": 1, "two": 2, "three": 3}})"},
        {"threshold of all bits", "{" + stadium + R"(, "stars": {"one": -1, "two": 2, "three": 3, "unit": "runs"}})"},
    };
    for (const auto& c : cases) {
        // Without this the message of the first case would satisfy the check in all the later
        // ones.
        logs->clear();
        EXPECT_EQ(CLevelData::create(dict(c.json)), nullptr) << c.name;
        EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize LevelData object.")) << c.name;
    }
    logs->clear();
    // A null dictionary also gives no record, but it is reported with a message of its own.
    EXPECT_EQ(CLevelData::create(nullptr), nullptr);
    EXPECT_TRUE(logs->contains(
        "Assert failed: FATAL ERROR: Invalid input argument passed to CLevelData::initializeLevelData."));
}

TEST_F(LevelDataTest, ConvertersMatchExactTextsOnly) {
    // Goes from value to text and back for the whole range, so a text that differs between the two
    // directions is noticed. The upper bound is the last enumerator tested, so a type added after
    // it needs a new bound here; the same holds for the three loops below.
    for (int value = 1; value <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER; ++value) {
        EXPECT_EQ(CLevelData::stringToLevelType(levelTypeText(static_cast<level_type>(value))), value);
    }
    for (int value = 1; value <= HUD_T2_LEADERBOARD_LMS; ++value) {
        EXPECT_EQ(CLevelData::stringToHudType(hudTypeText(static_cast<hud_type>(value))), value);
    }
    for (int value = 1; value <= SCORECARD_T2_STANDARD; ++value) {
        EXPECT_EQ(CLevelData::stringToScorecardType(scorecardTypeText(static_cast<ScorecardType>(value))), value);
    }
    for (int value = 1; value <= STAR_UNIT_POSITION; ++value) {
        EXPECT_EQ(CLevelData::stringToStarThresholdUnit(starThresholdUnitText(static_cast<StarThresholdUnit>(value))),
                  value);
    }
    // An unknown or empty text, including one that differs just in upper and lower case, takes the
    // default. The check at the end shows that this happens silently, so a misspelt type in a
    // document leaves no trace in the log.
    EXPECT_EQ(CLevelData::stringToLevelType("Slog"), LEVEL_TYPE_TUTORIAL);
    EXPECT_EQ(CLevelData::stringToLevelType(""), LEVEL_TYPE_TUTORIAL);
    EXPECT_EQ(CLevelData::stringToHudType("hud_t1_standard"), HUD_TYPE_NONE);
    EXPECT_EQ(CLevelData::stringToScorecardType("SCORECARD_T3_standard"), SCORECARD_NONE);
    // An unknown unit becomes STAR_UNIT_NONE, which is why an entry with "Runs" gives no record.
    EXPECT_EQ(CLevelData::stringToStarThresholdUnit("Runs"), STAR_UNIT_NONE);
    EXPECT_TRUE(logs->lines().empty());
}

TEST_F(LevelDataTest, ConvertersWithoutTextWarnAndTakeTheirDefault) {
    EXPECT_EQ(CLevelData::stringToLevelType(nullptr), LEVEL_TYPE_TUTORIAL);
    EXPECT_EQ(CLevelData::stringToHudType(nullptr), HUD_TYPE_NONE);
    EXPECT_EQ(CLevelData::stringToScorecardType(nullptr), SCORECARD_NONE);
    // A null pointer gives runs, whereas an unknown text gives STAR_UNIT_NONE. The two must be
    // kept apart: an entry without a unit is still refused.
    EXPECT_EQ(CLevelData::stringToStarThresholdUnit(nullptr), STAR_UNIT_RUNS);
    EXPECT_TRUE(
        logs->hasLine("WARNING: Invalid input argument passed to CLevelData::stringToLevelType.\nLevelType set "
                      "to \"LEVEL_TYPE_TUTORIAL\"."));
    EXPECT_TRUE(
        logs->hasLine("WARNING: Invalid input argument passed to CLevelData::stringToHudType.\nHudType set to "
                      "\"HUD_TYPE_NO_HUD\"."));
    EXPECT_TRUE(
        logs->hasLine("WARNING: Invalid input argument passed to CLevelData::stringToScorecardType.\n"
                      "ScorecardType set to \"SCORECARD_TYPE_NO_SCORECARD\"."));
    EXPECT_TRUE(
        logs->hasLine("WARNING: Invalid input argument passed to CLevelData::stringToStarThresholdUnit.\nStar "
                      "unit set to \"UNIT_RUNS\"."));
}

TEST_F(LevelDataTest, StarsProgressKeepsTheHigherPreviousValue) {
    CLevelData* level = CLevelData::create(dict(kMinimalEntry));
    ASSERT_NE(level, nullptr);
    level->updateStarsEarned(3);
    // The new value replaces the old one even when it is lower, and the old one moves into the
    // previous value: earned goes from 3 to 2 while previous becomes 3.
    level->updateStarsEarned(2);
    EXPECT_EQ(level->getStarsEarned(), 2u);
    EXPECT_EQ(level->getPreviousStarsEarned(), 3u);
    // The previous value can only rise: 1 is below 3 and is ignored, while the 4 that follows is
    // taken.
    level->updateStarsPreviousEarned(1);
    EXPECT_EQ(level->getPreviousStarsEarned(), 3u);
    level->updateStarsPreviousEarned(4);
    EXPECT_EQ(level->getPreviousStarsEarned(), 4u);
    level->updateBestPerformance(12);
    level->updatePlayedCount(5);
    level->setUnlockFlagOfLevel();
    EXPECT_EQ(level->getPersonalBest(), 12u);
    EXPECT_EQ(level->getPlayedCount(), 5u);
    EXPECT_TRUE(level->isLevelUnlocked());
}

TEST_F(LevelDataTest, LoopingCopyShiftsNumberAndId) {
    CLevelData* level = CLevelData::create(
        dict(R"({"number": 3, "id": "3", "stadium": {}, "stars": {"one": 1, "two": 2, "three": 3, "unit": "runs"}})"));
    ASSERT_NE(level, nullptr);
    // The shift is added to the number and the id is made again from the sum: 3 + 40 gives 43 and
    // "43". Both have to change together because the level map is searched by id.
    level->modifyLevelForInfiniteLoop(40);
    EXPECT_EQ(level->getLevelNumber(), 43u);
    EXPECT_EQ(level->getLevelId(), "43");
}

TEST_F(LevelDataTest, NarrativesAreTheBitsOfTheNamesTheEntryLists) {
    // The mask combines one bit per name: 1 for the objective and 2 for the bowler rating, so both
    // together give 3. The other two share the remaining 12. A repeated name sets the same bit
    // again and gives 2, not 4. An unknown name is skipped with a warning while the known ones
    // still count, and upper and lower case matter.
    const struct {
        const char* text;
        uint8_t mask;
        bool warned;
    } cases[] = {
        {"", 0, false},
        {"level_objective", 1, false},
        {"level_objective,bowler_rating", 3, false},
        {"batsman_confidence,batsman_flair", 12, false},
        {"bowler_rating,bowler_rating", 2, false},
        {"level_objective,pace", 1, true},
        {"Level_Objective", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Needed for the unwarned cases, so that a warning from an earlier one cannot be mistaken
        // for theirs.
        logs->clear();
        EXPECT_EQ(CLevelData::narrativeMaskFromText(c.text), c.mask);
        EXPECT_EQ(logs->contains("WARNING: CLevelData: the level narrative"), c.warned);
    }
    CLevelData* level = CLevelData::create(dict(
        R"({"narratives": "bowler_rating", "stadium": {}, "stars": {"one": 1, "two": 2, "three": 3, "unit": "runs"}})"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getNarrativeMask(), 2u);
    // An entry without the narratives key gives the same mask as an empty text.
    EXPECT_EQ(CLevelData::create(dict(kMinimalEntry))->getNarrativeMask(), 0u);
}

TEST_F(LevelDataTest, OpponentTableSplitsRunsAndReplacesRepeatedNames) {
    CLevelData* level = CLevelData::create(dict(kMinimalEntry));
    ASSERT_NE(level, nullptr);
    // There is no table until the first call that sets one, so a reader has to allow for null.
    EXPECT_EQ(level->getLastManStandingOpponentScores(), nullptr);
    // Ravi appears twice and the last entry has no name. The later Ravi replaces the earlier one
    // instead of adding to it, and the nameless entry leaves no row.
    level->setLastManStandingOpponentScores(dict(R"({"opponents": [
        {"name": "Ravi", "ballByBall": "6,0,-1,4"}, {"name": "Ann", "ballByBall": "1,-5"},
        {"name": "Ravi", "ballByBall": "2"}, {"ballByBall": "4"}]})"));
    eng::Dictionary* table = level->getLastManStandingOpponentScores();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->textKeys(), (std::vector<std::string>{"Ann", "Ravi"}));
    // The pieces are kept as texts, sign included, and are not turned into numbers here.
    EXPECT_EQ(textsOf(table->get<eng::Array>("Ann")), (std::vector<std::string>{"1", "-5"}));
    EXPECT_EQ(textsOf(table->get<eng::Array>("Ravi")), (std::vector<std::string>{"2"}));

    level->setLastManStandingOpponentScores(dict(R"({"opponents": [{"name": "Ravi", "ballByBall": "6,0,-1,4"}]})"));
    EXPECT_EQ(textsOf(level->getLastManStandingOpponentScores()->get<eng::Array>("Ravi")),
              (std::vector<std::string>{"6", "0", "-1", "4"}));

    // A reply without an opponents list still replaces the table, now with an empty one. The
    // earlier Ravi row is gone, so the rows of two replies are not merged.
    level->setLastManStandingOpponentScores(dict(R"({"status": "ok"})"));
    ASSERT_NE(level->getLastManStandingOpponentScores(), nullptr);
    EXPECT_EQ(level->getLastManStandingOpponentScores()->count(), 0u);

    // Null is refused with an error and the table set before stays in place.
    level->setLastManStandingOpponentScores(nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelData::setLastManStadingOpponentScores"));
    EXPECT_NE(level->getLastManStandingOpponentScores(), nullptr);
}

TEST_F(LevelDataTest, LeaderboardAndCrownHolderRefuseEmptyInputAndKeepThePrevious) {
    CLevelData* level = CLevelData::create(dict(kMinimalEntry));
    ASSERT_NE(level, nullptr);
    eng::Array* board = eng::Array::create();
    board->addObject(eng::String::create("first"));
    level->setLevelLeaderboards(board);
    // Both an empty list and null are refused. The first board stays and each attempt writes one
    // error line, which makes the count 2.
    level->setLevelLeaderboards(eng::Array::create());
    level->setLevelLeaderboards(nullptr);
    EXPECT_EQ(level->getLevelLeaderboardsList(), board);
    EXPECT_EQ(logs->count("ERROR: Invalid input argument passed to CLevelData::setLevelLeaderboards"), 2);

    eng::Dictionary* crown = dict(R"({"name": "Ann"})");
    level->setCrownHolderInfo(crown);
    level->setCrownHolderInfo(nullptr);
    // Compares pointers: the refused null neither cleared nor replaced the dictionary stored
    // before.
    EXPECT_EQ(level->getCrownHolderInfo(), crown);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CLevelData::setCrownHolderInfo"));
}

// Builds a bowling order from texts. order({}) gives an array without entries, which differs from
// a null pointer; the table below needs both forms.
eng::Array* order(std::initializer_list<const char*> texts) {
    eng::Array* array = eng::Array::create();
    for (const char* text : texts) array->addObject(eng::String::create(text));
    return array;
}

TEST_F(LevelDataTest, BowlerOfAnOverCyclesAndSurvivesAnEmptyOrder) {
    // The first order is used once from its start, then the endless order repeats; without a
    // usable endless order the first one repeats instead. With 1, 2, 3 and then 4, 5, over 3 is
    // the first endless over and gives 4, over 4 gives 5, and over 5 starts again with 4.
    const struct {
        eng::Array* first;
        eng::Array* endless;
        std::vector<unsigned> expected;  // overs 0, 1, 2, ...
    } cases[] = {
        {order({"1", "2", "3"}), nullptr, {1, 2, 3, 1, 2, 3, 1}},
        {order({"1", "2", "3"}), order({"4", "5"}), {1, 2, 3, 4, 5, 4, 5}},
        {order({"2"}), order({}), {2, 2, 2}},
        {nullptr, nullptr, {1, 1}},
        {order({}), nullptr, {1, 1}},
        {nullptr, order({"6", "7"}), {6, 7, 6}},
    };
    for (size_t c = 0; c < sizeof cases / sizeof cases[0]; ++c) {
        // The index in the expected list is the over itself, counted from 0.
        for (unsigned over = 0; over < cases[c].expected.size(); ++over) {
            EXPECT_EQ(CLevelData::bowlerPositionForOver(cases[c].first, cases[c].endless, over),
                      cases[c].expected[over])
                << "case " << c << ", over " << over;
        }
    }
    // Comes from the cases in which neither order has an entry. The answer there is bowler 1,
    // which avoids dividing by a length of zero, and the log names the over.
    EXPECT_TRUE(logs->contains("No bowling order for over 1"));
}

TEST_F(LevelDataTest, LevelWithoutBowlingOrderStillNamesTheFirstBowler) {
    CLevelData* level = CLevelData::create(dict(kMinimalEntry));
    ASSERT_NE(level, nullptr);
    // The same fallback reached through a level. Bowler positions count from 1, so 1 names the
    // first bowler, whatever the over.
    EXPECT_EQ(level->getBowlerPositionForOver(5), 1u);
    EXPECT_TRUE(logs->contains("the first bowler of the team bowls it"));
}

TEST_F(LevelDataTest, TeamsStayEmptyWithoutTeamCatalogue) {
    CLevelData* level = CLevelData::create(dict(kMinimalEntry));
    ASSERT_NE(level, nullptr);
    // Without a catalogue the call must return normally, leave both teams null and write a log
    // line. Code that uses the teams afterwards has to check for null.
    level->setBattingAndBowlingTeamObjects(true);
    EXPECT_EQ(level->getBattingTeam(), nullptr);
    EXPECT_EQ(level->getBowlingTeam(), nullptr);
    EXPECT_TRUE(logs->contains("found no team catalogue"));
}

}  // namespace
