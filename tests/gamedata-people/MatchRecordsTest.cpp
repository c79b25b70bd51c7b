/*
 * Covers the records that outlive a single ball: the end-of-match data, the saved state of an
 * unfinished innings and the lifetime statistics. A helper builds a complete innings document,
 * optionally without one member, and tests pass it through PartialInningsData::create to look at
 * reading, copying and refusal. An innings owns arrays of BattingStats and BowlingStats, so its
 * validity depends on theirs. Lifetime figures are more lenient, taking absent keys as zero. The
 * ownership test retains its record, drains the autorelease pool and then counts references and
 * live objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KX-Common/DataModels/CStatsInfo.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "gamedata-people/PeopleFixtures.h"
#include "support/EngineTest.h"

using namespace peoplefx;

namespace {

// Builds a complete innings document, leaving out the member named by leaveOut. The default empty
// name matches no key, so nothing is dropped. The values are ready JSON text with their own
// quotes, since the numbers are stored as strings and the two figure lists are arrays.
std::string inningsJson(const std::string& leaveOut = "") {
    const std::pair<const char*, const char*> members[] = {
        {"oversBowled", "\"12\""},
        {"totalOvers", "\"20\""},
        {"runsScored", "\"96\""},
        {"wicketsFallen", "\"3\""},
        {"batIndex", "\"4\""},
        {"nonstrikerIndex", "\"5\""},
        {"bowlerIndex", "\"2\""},
        {"target", "\"150\""},
        {"batsmanStats", R"([{"Runs":"40","Balls":"30","Fours":"4","Sixes":"1","State":"out"},
                             {"Runs":"22","Balls":"19","Fours":"2","Sixes":"0","State":"out"},
                             {"Runs":"31","Balls":"20","Fours":"1","Sixes":"2","State":"not out"}])"},
        {"bowlerStats", R"([{"wickets":"2","dots":"20","runs":"40","overs":"4"},
                            {"wickets":"1","dots":"12","runs":"30","overs":"4"}])"},
    };
    std::string json = "{";
    for (const auto& [key, value] : members) {
        if (leaveOut == key) continue;
        // A comma is needed only once something follows the opening brace, hence the size check;
        // it also works when the first member is the one left out. The std::string in the middle
        // makes the plus signs join text, as two character pointers cannot be added.
        json += (json.size() > 1 ? "," : "") + std::string("\"") + key + "\":" + value;
    }
    return json + "}";
}

}  // namespace

class MatchRecordsTest : public kxtest::EngineTest {};

// A new record holds zero counters and null containers, so readers must expect null until a setter
// has run. The setters take a reference of their own, and that is what the second half measures.
TEST_F(MatchRecordsTest, AFreshEndRecordIsEmptyAndKeepsItsObjectsAlive) {
    MatchEndData* end = MatchEndData::create();
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->getIsNewHighScoreAchieved());
    EXPECT_EQ(end->getMatchScore() + end->getWicketsFallen() + end->getBallsPlayed() + end->getDotBalls() +
                  end->getTimePlayedInSeconds() + end->getRegainWicketAdCount() + end->getRegainWicketDollarsCount(),
              0u);
    EXPECT_EQ(end->getBatsmenList(), nullptr);
    EXPECT_EQ(end->getUnlockedShots(), nullptr);
    EXPECT_EQ(end->getBallByBallSlogData(), nullptr);

    eng::Dictionary* shots = eng::Dictionary::create();
    eng::Array* slog = eng::Array::create();
    // Keeps the record alive through the drain; the two containers are left to the references the
    // record took.
    end->retain();
    end->setUnlockedShots(shots);
    end->setBallByBallSlogData(slog);
    end->setUnlockedShots(shots);  // setting the same object again keeps it
    eng::AutoreleasePool::drainAll();
    EXPECT_EQ(end->getUnlockedShots(), shots);
    // A count of 1 after the drain means one reference held by the record. Setting shots twice
    // must neither add a second reference nor free the object on the way.
    EXPECT_EQ(shots->getReferenceCount(), 1u);
    EXPECT_EQ(slog->getReferenceCount(), 1u);
    // Setting null has to drop the old array, and releasing the record has to drop the dictionary.
    // If either were kept, the live count would end too high.
    end->setBallByBallSlogData(nullptr);
    end->release();
    EXPECT_EQ(eng::Ref::liveObjectCount(), _liveAtStart);
}

// The members have distinct values, so a getter reading the wrong key would be noticed. The array
// positions matter as well: the third batsman is the one not out, and the second bowler's 4 overs
// become 24 balls.
TEST_F(MatchRecordsTest, APartialInningsReadsItsNumbersAndBothSidesFigures) {
    PartialInningsData* innings = PartialInningsData::create(dict(inningsJson()));
    ASSERT_NE(innings, nullptr);
    EXPECT_EQ(innings->getNumOversBowled(), 12u);
    EXPECT_EQ(innings->getTotalOvers(), 20u);
    EXPECT_EQ(innings->getRunsScored(), 96u);
    EXPECT_EQ(innings->getWicketsFallen(), 3u);
    EXPECT_EQ(innings->getBatsmanIndex(), 4u);
    EXPECT_EQ(innings->getNonStrikerIndex(), 5u);
    EXPECT_EQ(innings->getBowlerIndex(), 2u);
    EXPECT_EQ(innings->getTargetScore(), 150);
    ASSERT_EQ(innings->getBattingTeamStats()->count(), 3u);
    ASSERT_EQ(innings->getBowlingTeamStats()->count(), 2u);
    EXPECT_EQ(innings->getBattingTeamStats()->at<BattingStats>(2)->getStateString(), "not out");
    EXPECT_EQ(innings->getBowlingTeamStats()->at<BowlingStats>(1)->getBallsBowled(), 24);
}

TEST_F(MatchRecordsTest, ACopyOfAPartialInningsHasFiguresOfItsOwn) {
    PartialInningsData* source = PartialInningsData::create(dict(inningsJson()));
    ASSERT_NE(source, nullptr);
    // This copy is made with new and never enters the pool, so the test owns it. The deleter calls
    // release because a reference-counted object must not be deleted directly, and the pointer
    // also covers an early return from a failed ASSERT.
    std::unique_ptr<PartialInningsData, void (*)(PartialInningsData*)> copy(
        new PartialInningsData(*source), [](PartialInningsData* p) { p->release(); });
    EXPECT_EQ(copy->getTargetScore(), 150);
    EXPECT_EQ(copy->getBowlerIndex(), 2u);
    ASSERT_EQ(copy->getBattingTeamStats()->count(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        auto* original = source->getBattingTeamStats()->at<BattingStats>(i);
        auto* copied = copy->getBattingTeamStats()->at<BattingStats>(i);
        // Different addresses with equal contents show a deep copy. Sharing the figure objects
        // would let play continued on one innings change the other.
        EXPECT_NE(original, copied);
        EXPECT_EQ(copied->getScore(), original->getScore());
        EXPECT_EQ(copied->getBallsFaced(), original->getBallsFaced());
        EXPECT_EQ(copied->getStateString(), original->getStateString());
    }
    copy->getBattingTeamStats()->at<BattingStats>(0)->incrementScores(6);
    copy->getBowlingTeamStats()->at<BowlingStats>(0)->incrementWickets();
    // The source keeps 40 runs and 2 wickets although its copy now has 46 and 3.
    EXPECT_EQ(source->getBattingTeamStats()->at<BattingStats>(0)->getScore(), 40);
    EXPECT_EQ(source->getBowlingTeamStats()->at<BowlingStats>(0)->getWickets(), 2);

    PartialInningsData* autoreleased = PartialInningsData::create(source);
    ASSERT_NE(autoreleased, nullptr);
    EXPECT_EQ(autoreleased->getBowlingTeamStats()->count(), 2u);
}

// The record is refused as a whole when a member is missing, and the same final error is logged
// each time. The difference is in the cause: a missing number also logs a fatal error, a missing
// figure list does not.
TEST_F(MatchRecordsTest, APartialInningsWithSomethingMissingIsRefused) {
    struct Case {
        const char* leftOut;
        bool fatal;
    } cases[] = {{"bowlerStats", false}, {"batsmanStats", false}, {"target", true}, {"batIndex", true}};
    for (const Case& c : cases) {
        logs->clear();
        EXPECT_EQ(PartialInningsData::create(dict(inningsJson(c.leftOut))), nullptr) << c.leftOut;
        EXPECT_TRUE(logs->hasLine(
            "ERROR: PartialInningsData::create failed to create and initialize a PartialInningsData object"))
            << c.leftOut;
        EXPECT_EQ(logs->contains("FATAL ERROR: "), c.fatal) << c.leftOut;
    }
    // A figures entry without a required count spoils the whole record.
    std::string broken = inningsJson();
    // Only the second batsman has zero sixes, so this hits one entry. The length 12 covers the
    // key, the colon, the value and the trailing comma, which leaves valid JSON behind. If the
    // fixture text changes and the search fails, replace throws.
    broken.replace(broken.find("\"Sixes\":\"0\","), 12, "");
    EXPECT_EQ(PartialInningsData::create(dict(broken)), nullptr);
    EXPECT_EQ(PartialInningsData::create(static_cast<eng::Dictionary*>(nullptr)), nullptr);
    EXPECT_TRUE(logs->hasLine(
        "ERROR: Invalid input argument passed to PartialInningsData::initializePartialInningsDataObject"));
}

// Absent keys read as 0 and are still written back, so a source with five keys returns twelve.
TEST_F(MatchRecordsTest, LifetimeFiguresReadAbsentKeysAsZeroAndWriteAllTwelve) {
    eng::Dictionary* source = dict(R"({"tier":"2","runs":"1500","balls":"1100","sixes":"40","dots":"300"})");
    CStatsInfo* info = CStatsInfo::create(source);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getTierNum(), 2u);
    EXPECT_EQ(info->getRunsScored(), 1500u);
    EXPECT_EQ(info->getBallsPlayed(), 1100u);
    EXPECT_EQ(info->getTimePlayed(), 0u);
    EXPECT_EQ(info->getFoursHit(), 0u);
    // These two were absent from the source, so their values can reach the output only through the
    // setters. Singles are stored under the key "ones".
    info->setFoursHit(120);
    info->setSinglesTaken(400);
    eng::Dictionary* back = info->toDictionary();
    const std::pair<const char*, const char*> expected[] = {
        {"tier", "2"},    {"timePlayed", "0"},   {"runs", "1500"}, {"balls", "1100"},
        {"wickets", "0"}, {"perfectOvers", "0"}, {"sixes", "40"},  {"fours", "120"},
        {"threes", "0"},  {"twos", "0"},         {"ones", "400"},  {"dots", "300"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(back->textForKey(key), text) << key;
    // Together with the loop above, the count rules out any extra key.
    EXPECT_EQ(back->count(), 12u);
    EXPECT_EQ(CStatsInfo::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to CStatsInfo::create."));
}
