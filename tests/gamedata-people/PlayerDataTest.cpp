/*
 * Exercises CPlayerData, the stored record of one player, from JSON entry to object and back
 * through toDictionary. The tests cover which keys are optional, what stands in for absent ones,
 * how attributes and career figures are limited and derived, and how stylish shots are unlocked
 * and kept. Keys come in groups decided by one member, so loading and writing back are tested
 * together. Most tests create a player through the fixture's helper and let the autorelease pool
 * own it; one that drains the pool retains the player first.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <tuple>
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using peoplefx::dict;
using peoplefx::playerJson;

class PlayerDataTest : public kxtest::EngineTest {
protected:
    // Parses the text and creates the player in one step. The result belongs to the pool, so a
    // test that drains it must retain the player before.
    CPlayerData* player(const std::string& json) { return CPlayerData::create(dict(json)); }
};

// Covers the full round trip. The entry mixes numbers, booleans and strings, but the written
// dictionary is compared as text, so 60 is expected back as "60".
TEST_F(PlayerDataTest, AFullEntryReadsAndWritesBackEveryKey) {
    CPlayerData* p = player(R"({
        "flair": true, "hair": "2B1B0E", "skin": "E0AC69", "name": "O.Quarne", "firstname": "Orsel",
        "lastname": "Quarne", "batHand": "right", "batOrder": "1", "confidence": 60, "is_last_upgraded": true,
        "unlocked_shots": {"bouncer_ramp": "true"}, "bat": 3, "gloves": 7, "shoes": 9,
        "power": 20, "speed": 16, "timing": 12, "style": 8,
        "player_runsScored": 120, "player_ballsFaced": 90, "player_sixesHit": 4, "player_foursHit": 11,
        "fours_submitted": 10, "sixes_submitted": 3, "runs_submitted": 100,
        "bowlOrder": "2", "bowlHand": "left", "bowlStyle": "FingerSpin_T20", "bowlRating": 45})");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPlayerType(), USER_PLAYER_TYPE_ORSEL);
    EXPECT_TRUE(p->isBowler());
    EXPECT_TRUE(p->hasFlair());
    EXPECT_TRUE(p->getIsPlayerUpgradedLast());
    // Owning a shot that is already marked "true" does not leave a celebration pending after
    // loading.
    EXPECT_FALSE(p->getIsAchievementUnlockPending());
    EXPECT_EQ(p->getBatID(), 3u);
    EXPECT_EQ(p->getPlayerAttributeValue(ATTRIBUTE_TYPE_TIMING), 12);
    EXPECT_EQ(p->getPlayerAttributeValue(ATTRIBUTE_TYPE_POWER), 20);
    EXPECT_EQ(p->getPlayerAttributeValue(ATTRIBUTE_TYPE_SPEED), 16);
    EXPECT_EQ(p->getPlayerAttributeValue(ATTRIBUTE_TYPE_STYLE), 8);
    // A type outside the four attributes reads as 0.
    EXPECT_EQ(p->getPlayerAttributeValue(static_cast<AttributeType>(0)), 0);
    ASSERT_NE(p->getUnlockedShots(), nullptr);

    eng::Dictionary* back = p->toDictionary();
    const std::pair<const char*, const char*> expected[] = {
        {"flair", "true"},
        {"hair", "2B1B0E"},
        {"skin", "E0AC69"},
        {"name", "O.Quarne"},
        {"firstname", "Orsel"},
        {"lastname", "Quarne"},
        {"batHand", "right"},
        {"batOrder", "1"},
        {"confidence", "60"},
        {"is_last_upgraded", "true"},
        {"bat", "3"},
        {"gloves", "7"},
        {"shoes", "9"},
        {"power", "20"},
        {"timing", "12"},
        {"speed", "16"},
        {"style", "8"},
        {"bowlHand", "left"},
        {"bowlOrder", "2"},
        {"bowlStyle", "FingerSpin_T20"},
        {"bowlRating", "45"},
        {"player_runsScored", "120"},
        {"player_ballsFaced", "90"},
        {"player_sixesHit", "4"},
        {"player_foursHit", "11"},
        {"runs_submitted", "100"},
        {"fours_submitted", "10"},
        {"sixes_submitted", "3"},
    };
    for (const auto& entry : expected) EXPECT_EQ(back->textForKey(entry.first), entry.second) << entry.first;
    // The player's own dictionary is written, not a copy.
    EXPECT_EQ(back->objectForKey("unlocked_shots"), p->getUnlockedShots());
    // The extra one is unlocked_shots, which holds a dictionary and so cannot be in the text
    // table. An exact count also catches a key that is written but not listed here.
    EXPECT_EQ(back->count(), std::size(expected) + 1);
}

// Three groups hang on one key each: power for the attributes, bat for the kit and bowlOrder for
// the bowling members. Without the deciding key the rest of the group is ignored, even if present.
// With it the whole group is written, defaults included, so an entry with only a bat comes back
// with gloves and shoes.
TEST_F(PlayerDataTest, OptionalGroupsAreWrittenBackOnlyWhenTheirDecidingKeyIsPresent) {
    struct Case {
        const char* what;
        std::string extra;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    } cases[] = {
        {"power decides the attributes",
         R"("speed":8,"timing":8,"style":8)",
         {},
         {"power", "speed", "timing", "style"}},
        {"the bat decides the kit", R"("gloves":4,"shoes":5)", {}, {"bat", "gloves", "shoes"}},
        {"a bat brings the whole kit", R"("bat":2)", {"bat", "gloves", "shoes"}, {}},
        {"a bowler needs only bowlOrder",
         R"("bowlOrder":"1")",
         {"bowlHand", "bowlOrder", "bowlStyle", "bowlRating"},
         {}},
        {"bowling keys without bowlOrder are ignored",
         R"("bowlHand":"left","bowlStyle":"Fast","bowlRating":70)",
         {},
         {"bowlHand", "bowlOrder", "bowlStyle", "bowlRating"}},
        {"no shots, no shot key", "", {"player_runsScored"}, {"unlocked_shots"}},
    };
    for (const Case& c : cases) {
        CPlayerData* p = player(playerJson("X.Any", c.extra));
        ASSERT_NE(p, nullptr) << c.what;
        eng::Dictionary* back = p->toDictionary();
        for (const char* key : c.present) EXPECT_TRUE(back->hasKey(key)) << c.what << ": " << key;
        for (const char* key : c.absent) EXPECT_FALSE(back->hasKey(key)) << c.what << ": " << key;
    }
    // Without kit or attributes the "none" values stay.
    CPlayerData* bare = player(playerJson("X.Bare"));
    // Kit and attributes have their own "none" constants, while bowling rating and confidence
    // simply fall back to 0.
    EXPECT_EQ(bare->getBatID(), CPlayerData::kNoKit);
    EXPECT_EQ(bare->getGlovesID(), CPlayerData::kNoKit);
    EXPECT_EQ(bare->getPowerAttribute(), CPlayerData::kNoAttribute);
    EXPECT_EQ(bare->getBowlRating(), 0u);
    EXPECT_EQ(bare->getBattingConfidence(), 0u);
}

// The order alone makes a player a bowler, so readers of the other bowling members must cope with
// empty text and a zero rating.
TEST_F(PlayerDataTest, ABowlerWithOnlyItsOrderGetsEmptyBowlingDefaults) {
    CPlayerData* p = player(playerJson("B.Bowler", R"("bowlOrder":"4")"));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isBowler());
    EXPECT_EQ(p->getBowlOrder(), "4");
    EXPECT_EQ(p->getBowlHand(), "");
    EXPECT_EQ(p->getBowlStyle(false), "");
    EXPECT_EQ(p->getBowlRating(), 0u);
}

// The comparison is exact: a change of case or a space at either end makes the player an ordinary
// one.
TEST_F(PlayerDataTest, PlayerTypeComesFromTheExactName) {
    const std::pair<const char*, UserPlayerType> cases[] = {
        {"O.Quarne", USER_PLAYER_TYPE_ORSEL},  {"T.Mentry", USER_PLAYER_TYPE_TAVIN},
        {"o.quarne", USER_PLAYER_TYPE_OTHER},  {" O.Quarne", USER_PLAYER_TYPE_OTHER},
        {"O.Quarne ", USER_PLAYER_TYPE_OTHER}, {"T.MENTRY", USER_PLAYER_TYPE_OTHER},
        {"A.Nother", USER_PLAYER_TYPE_OTHER},
    };
    for (const auto& c : cases) EXPECT_EQ(CPlayerData::stringToUserPlayerType(c.first), c.second) << c.first;
    // An unknown name is a normal result and logs nothing. This must be checked before the empty
    // name below, which is the one that logs an error.
    EXPECT_FALSE(logs->contains("stringToUserPlayerType"));
    EXPECT_EQ(CPlayerData::stringToUserPlayerType(""), USER_PLAYER_TYPE_OTHER);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CPlayerData::stringToUserPlayerType"));
}

// Stripping removes both suffixes when both are present, and a style without one passes through
// unchanged. With the flag off the stored text comes back whole.
TEST_F(PlayerDataTest, BowlStyleStripsTheFormatSuffixesOnlyWhenAsked) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"FingerSpin_TEST_T20", true, "FingerSpin"},
        {"FastSwing_TEST", true, "FastSwing"},
        {"Medium_T20", true, "Medium"},
        {"WristSpin", true, "WristSpin"},
        {"FingerSpin_TEST_T20", false, "FingerSpin_TEST_T20"},
    };
    for (const auto& [stored, strip, shown] : cases) {
        // The raw string ends just after the opening quote of the style value, so the stored style
        // follows and the final piece closes the quote.
        CPlayerData* p = player(playerJson("B.Style", std::string(R"("bowlOrder":"1","bowlStyle":")") + stored + "\""));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getBowlStyle(strip), shown) << stored << " strip=" << strip;
    }
}

// Two ranges are in play. The general setter takes at most 80 and logs an error above that, while
// the setters for single attributes accept values down to -100.
TEST_F(PlayerDataTest, AttributeSettersKeepValuesInTheirRanges) {
    CPlayerData* p = player(playerJson("T.Mentry", peoplefx::attributesJson(8, 12, 4, 8)));
    ASSERT_NE(p, nullptr);
    p->setPlayerAttributeValue(ATTRIBUTE_TYPE_POWER, 80);
    EXPECT_EQ(p->getPowerAttribute(), 80);
    p->setPlayerAttributeValue(ATTRIBUTE_TYPE_POWER, 81);
    EXPECT_EQ(p->getPowerAttribute(), 80);
    EXPECT_TRUE(logs->hasLine("ERROR: Trying to set an attribute value greater than maximum."));
    // An unknown type must change none of the four attributes; the three untouched so far still
    // have the values from the entry.
    p->setPlayerAttributeValue(static_cast<AttributeType>(5), 40);
    EXPECT_EQ(p->getTimingAttribute(), 8);
    EXPECT_EQ(p->getPowerAttribute(), 80);
    EXPECT_EQ(p->getSpeedAttribute(), 4);
    EXPECT_EQ(p->getStyleAttribute(), 8);

    // A value out of range is dropped, not clamped: 101 leaves 4 and, further down, -101 leaves 8.
    p->setSpeedAttribute(101);
    EXPECT_EQ(p->getSpeedAttribute(), 4);
    p->setSpeedAttribute(-100);
    EXPECT_EQ(p->getSpeedAttribute(), -100);
    p->setStyleAttribute(-101);
    EXPECT_EQ(p->getStyleAttribute(), 8);
}

// Each attribute is divided by 4 and truncated before adding: 80, 79, 4 and 3 give 20 + 19 + 1 + 0
// = 40, whereas dividing the total of 166 would give 41. Truncation goes towards zero, so -7
// counts as -1 and cancels the 1 from a power of 4.
TEST_F(PlayerDataTest, OverallPointsAddTheFourTruncatedLevels) {
    struct Case {
        int timing, power, speed, style, points;
    } cases[] = {{80, 79, 4, 3, 40}, {0, 0, 0, 0, 0}, {20, 20, 20, 20, 20}, {-7, 4, 0, 0, 0}};
    for (const Case& c : cases) {
        CPlayerData* p = player(playerJson("X.Points", peoplefx::attributesJson(c.timing, c.power, c.speed, c.style)));
        EXPECT_EQ(p->getOverallAttributePoints(), c.points)
            << c.timing << "," << c.power << "," << c.speed << "," << c.style;
    }
}

// The rate is runs per hundred balls, cut after two decimals. 2 runs from 3 balls are 66.666...,
// which must show as 66.66 and not 66.67.
TEST_F(PlayerDataTest, StrikeRateRoundsDownToTwoDecimals) {
    struct Case {
        int runs, balls;
        float rate;
    } cases[] = {{7, 3, 233.33f},
                 {0, 12, 0.0f},
                 {1, 3, 33.33f},
                 {100, 100, 100.0f},
                 {2, 3, 66.66f},
                 // Runs without balls only come from a damaged file: no rate rather than infinity.
                 {5, 0, 0.0f}};
    for (const Case& c : cases) {
        CPlayerData* p = player(playerJson("X.Rate", "\"player_runsScored\":" + std::to_string(c.runs) +
                                                         ",\"player_ballsFaced\":" + std::to_string(c.balls)));
        EXPECT_FLOAT_EQ(p->getStrikeRate(), c.rate) << c.runs << "/" << c.balls;
    }
}

// The dictionary does not exist until the first shot is unlocked, so null is the normal state
// before that. A new shot is stored as "false" and sets the pending mark, which reporting the
// animation as played clears again.
TEST_F(PlayerDataTest, UnlockingAShotCreatesTheDictionaryAndMarksTheCelebrationPending) {
    CPlayerData* p = player(playerJson("T.Mentry"));
    ASSERT_EQ(p->getUnlockedShots(), nullptr);
    p->unlockStylishShot("straight_pull");
    ASSERT_NE(p->getUnlockedShots(), nullptr);
    EXPECT_EQ(p->getUnlockedShots()->textForKey("straight_pull"), "false");
    EXPECT_TRUE(p->getIsAchievementUnlockPending());
    eng::Dictionary* back = p->toDictionary();
    EXPECT_EQ(back->objectForKey("unlocked_shots"), p->getUnlockedShots());
    p->achievementUnlockAnimationPlayed();
    EXPECT_FALSE(p->getIsAchievementUnlockPending());
    // The shots survive the frame: the player holds its own reference.
    p->retain();
    eng::AutoreleasePool::drainAll();
    p->unlockStylishShot("pirouette");
    // The second unlock adds to the dictionary made by the first, giving 2 entries. A new
    // dictionary would hold only one, and one not retained would be gone after the drain.
    EXPECT_EQ(p->getUnlockedShots()->count(), 2u);
    p->release();
}

// An earlier id is replaced by its current one while loading. Ids that need no change are carried
// over, and so is one the table of shots may not know, with its value intact.
TEST_F(PlayerDataTest, ShotsSavedUnderTheEarlierStylishIdsAreOwnedUnderTheCurrentOnes) {
    CPlayerData* p = player(playerJson(
        "T.Mentry",
        R"("unlocked_shots": {"stylish_tavin_pull": "false", "pirouette": "false", "custom_shot": "true"})"));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->getUnlockedShots(), nullptr);
    // Comparing the complete key list also shows that the earlier id is gone, not merely joined by
    // the new one. The vectors compare in order, so the keys are listed alphabetically.
    EXPECT_EQ(p->getUnlockedShots()->textKeys(),
              (std::vector<std::string>{"custom_shot", "pirouette", "straight_pull"}));
    EXPECT_EQ(p->getUnlockedShots()->textForKey("custom_shot"), "true");
    // Written back under the current ids, so the next save holds those.
    eng::Dictionary* back = p->toDictionary();
    EXPECT_EQ(back->get<eng::Dictionary>("unlocked_shots")->textKeys(),
              (std::vector<std::string>{"custom_shot", "pirouette", "straight_pull"}));
}

// Innings figures are added to the stored totals, not put in their place: 10 + 23 = 33 runs, 8 +
// 14 = 22 balls, 1 + 1 sixes and 2 + 2 fours.
TEST_F(PlayerDataTest, MatchFiguresAddToTheCareer) {
    CPlayerData* p = player(playerJson(
        "X.Career", R"("player_runsScored":10,"player_ballsFaced":8,"player_sixesHit":1,"player_foursHit":2)"));
    BattingStats* innings = BattingStats::create();
    innings->incrementScores(23);
    // Balls faced go up by one per call, unlike the score, which takes an amount.
    for (int i = 0; i < 14; ++i) innings->incrementBallsFaced();
    innings->incrementSixesHit();
    innings->incrementFoursHit();
    innings->incrementFoursHit();
    p->updatePlayerStatsAtMatchEnd(innings);
    EXPECT_EQ(p->getRuns(), 33u);
    EXPECT_EQ(p->getBallsFaced(), 22u);
    EXPECT_EQ(p->getSixes(), 2u);
    EXPECT_EQ(p->getFours(), 4u);
    // No figures means nothing to add, and the career stays as it was.
    p->updatePlayerStatsAtMatchEnd(nullptr);
    EXPECT_EQ(p->getRuns(), 33u);
}

// A missing entry gives null and a logged error, so callers have to check the result before using
// it.
TEST_F(PlayerDataTest, NoEntryGivesNoPlayer) {
    EXPECT_EQ(CPlayerData::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CPlayerData::create."));
}
