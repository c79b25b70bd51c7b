// Reward rules and endless-partnership rules.
#include <string>

#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

// Joins the sections that are not empty with commas and wraps them in braces. Passing "" leaves a
// section out and still gives valid JSON, which is how the refusal cases remove one.
std::string rewardDocument(const std::string& baseRate, const std::string& bonus, const std::string& firstTime) {
    std::string parts;
    for (const std::string& part : {baseRate, bonus, firstTime})
        if (!part.empty()) parts += (parts.empty() ? "" : ", ") + part;
    return "{" + parts + "}";
}

// The two factors multiply to 1, so the expected base rewards are easy to work out: 10 x (level +
// 1).
const std::string kBaseRate =
    R"("base_rate": {"nominal_base": 10, "multiplying_factor": 2, "diminishing_factor": 0.5})";
const std::string kBonus = R"("performance_bonus": {"0_stars": 0, "1_stars": 0.25, "2_stars": 0.5, "3_stars": 1.0})";
const std::string kFirstTime = R"("firsttime_bonus": {"factor": 0.2})";

class RewardsDataTest : public GameDataTest {};

TEST_F(RewardsDataTest, RewardFormulas) {
    CRewardsData* rewards = CRewardsData::create(dict(rewardDocument(kBaseRate, kBonus, kFirstTime)));
    ASSERT_NE(rewards, nullptr);
    // The document names no unit; dollars are what the record reports without one.
    EXPECT_EQ(rewards->getRewardAmountUnit(), REWARD_UNIT_DOLLARS);
    // The expected values follow 10 x (level + 2 x 0.5): level 1 gives 20, level 4 gives 50 and
    // level 10 gives 110.
    EXPECT_EQ(rewards->getBaseRewardValue(1), 20u);
    EXPECT_EQ(rewards->getBaseRewardValue(4), 50u);
    EXPECT_EQ(rewards->getBaseRewardValue(10), 110u);
    // The base reward times the factor for the stars: 50 x 0.5 is 25, and 50 x 1.0 is 50. Four
    // stars have no factor in the document, so the reward is 0 and not that of three stars.
    EXPECT_EQ(rewards->getPerformanceRewardValue(50, 2), 25u);
    EXPECT_EQ(rewards->getPerformanceRewardValue(50, 3), 50u);
    EXPECT_EQ(rewards->getPerformanceRewardValue(50, 4), 0u);
    // The factor applies to the base and the performance reward together: (50 + 25) x 0.2 is 15.
    EXPECT_EQ(rewards->getFirstTimeRewardValue(50, 25), 15u);
}

TEST_F(RewardsDataTest, ResultsStayInRangeForLevelZeroAndExtremeFactors) {
    CRewardsData* rewards = CRewardsData::create(dict(rewardDocument(kBaseRate, kBonus, kFirstTime)));
    ASSERT_NE(rewards, nullptr);
    // Level 0 does not follow the formula, which would give 10 here; it pays nothing.
    EXPECT_EQ(rewards->getBaseRewardValue(0), 0u);
    // The sum of the two arguments must not wrap at 32 bits, which would roughly halve the result.
    // The exact product is 1717986918; the expected number is 2 to the power 33 times 0.2 in
    // single precision, so a change to double would alter it.
    EXPECT_EQ(rewards->getFirstTimeRewardValue(4294967295u, 4294967295u), 1717986944u);

    // Negative factors such as -2 and -0.5 are accepted when the record is created, so it is the
    // results that have to be held in range. The refusal cases below show that -1 is treated
    // differently.
    CRewardsData* negative = CRewardsData::create(dict(
        rewardDocument(R"("base_rate": {"nominal_base": 10, "multiplying_factor": 4, "diminishing_factor": -2})",
                       R"("performance_bonus": {"0_stars": -0.5, "1_stars": 0.25, "2_stars": 0.5, "3_stars": 1e30})",
                       R"("firsttime_bonus": {"factor": -2})")));
    ASSERT_NE(negative, nullptr);
    EXPECT_EQ(negative->getBaseRewardValue(1), 0u);    // 10 x (1 - 8) is below 0
    EXPECT_EQ(negative->getBaseRewardValue(16), 80u);  // 10 x (16 - 8)
    // 50 x -0.5 is -25, which is held at 0; converted straight to unsigned it could not be
    // represented.
    EXPECT_EQ(negative->getPerformanceRewardValue(50, 0), 0u);
    // 50 x 1e30 is far above the range, so the result stops at the largest 32-bit value.
    EXPECT_EQ(negative->getPerformanceRewardValue(50, 3), 4294967295u);
    EXPECT_EQ(negative->getFirstTimeRewardValue(50, 25), 0u);
}

// Each case spoils one section and leaves the others valid, so the logged line can only come from
// that section.
TEST_F(RewardsDataTest, RefusedRewardDocuments) {
    const struct {
        const char* name;
        std::string json;
        const char* line;
    } cases[] = {
        {"no base rate", rewardDocument("", kBonus, kFirstTime),
         "FATAL ERROR: Failed to parse 'base_rate' dictionary in CRewardsData::parseRewardsInfo"},
        {"no nominal base",
         rewardDocument(R"("base_rate": {"multiplying_factor": 2, "diminishing_factor": 0.5})", kBonus, kFirstTime),
         "FATAL ERROR: Failed to parse valid values in 'base_rate' dictionary in CRewardsData::parseRewardsInfo"},
        {"factor of -1",
         rewardDocument(R"("base_rate": {"nominal_base": 10, "multiplying_factor": -1, "diminishing_factor": 0.5})",
                        kBonus, kFirstTime),
         "FATAL ERROR: Failed to parse valid values in 'base_rate' dictionary in CRewardsData::parseRewardsInfo"},
        {"no performance bonus", rewardDocument(kBaseRate, "", kFirstTime),
         "FATAL ERROR: Failed to parse 'performance_bonus' dictionary in CRewardsData::parseRewardsInfo"},
        {"no 3-star bonus",
         rewardDocument(kBaseRate, R"("performance_bonus": {"0_stars": 0, "1_stars": 0.25, "2_stars": 0.5})",
                        kFirstTime),
         "FATAL ERROR: Failed to parse valid values in 'performance_bonus' dictionary in "
         "CRewardsData::parseRewardsInfo"},
        {"no first-time bonus", rewardDocument(kBaseRate, kBonus, ""),
         "FATAL ERROR: Failed to parse 'firsttime_bonus' dictionary in CRewardsData::parseRewardsInfo"},
        {"first-time factor -1", rewardDocument(kBaseRate, kBonus, R"("firsttime_bonus": {"factor": -1.0})"),
         "FATAL ERROR: Failed to initialize RewardsData object."},
    };
    for (const auto& c : cases) {
        // The log is shared by all cases; without clearing it, a line from an earlier case could
        // satisfy the checks of a later one.
        logs->clear();
        EXPECT_EQ(CRewardsData::create(dict(c.json)), nullptr) << c.name;
        EXPECT_TRUE(logs->contains(std::string("Assert failed: ") + c.line)) << c.name;
        // Each refusal ends with this general line after the specific one. For the first-time
        // factor of -1 the two are the same line, so that case has no message of its own.
        EXPECT_TRUE(logs->contains("Assert failed: FATAL ERROR: Failed to initialize RewardsData object.")) << c.name;
    }
    logs->clear();
    EXPECT_EQ(CRewardsData::create(nullptr), nullptr);
    EXPECT_TRUE(
        logs->contains("Assert failed: FATAL ERROR: Invalid argument passed to CRewardsData::parseRewardsInfo"));
}

// The costs are texts under word keys, and the reader must return them in the order one to five.
const char* const kCosts = R"("one": "100", "two": "200", "three": "350", "four": "500", "five": "800")";
const char* const kRewards = R"("rewards": {"oversFaced": {"dollars": 10, "per": 2}, "runsScored": {"dollars": 1,
    "per": 10}, "sixesHit": {"dollars": 5, "per": 1}})";

// Works like rewardDocument, with a last argument for further top-level entries such as the unlock
// challenge or the timing bar.
std::string partnershipDocument(const std::string& regain, const std::string& rewards, const std::string& rest = "") {
    std::string parts;
    for (const std::string& part : {regain, rewards, rest})
        if (!part.empty()) parts += (parts.empty() ? "" : ", ") + part;
    return "{" + parts + "}";
}

TEST_F(RewardsDataTest, PartnershipRulesAndTheirReward) {
    EndlessPartnershipData* rules = EndlessPartnershipData::create(
        dict(partnershipDocument(std::string(R"("regainWicketCost": {"unit": "dollars", )") + kCosts + "}", kRewards,
                                 R"("partnership_unlock_challenge_no": 6, "timing_bar": true)")));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getRegainWicketCostUnit(), REWARD_UNIT_DOLLARS);
    ASSERT_EQ(rules->getRegainWicketCostsArray()->count(), 5u);
    // Index 2 is the third cost, which shows that the order of the keys is kept and that the
    // values stay texts.
    EXPECT_EQ(rules->getRegainWicketCostsArray()->at<eng::String>(2)->getText(), "350");
    EXPECT_EQ(rules->getRewardOversAmount(), 10u);
    EXPECT_EQ(rules->getRewardOversUnitCount(), 2u);
    EXPECT_EQ(rules->getRewardScoreAmount(), 1u);
    EXPECT_EQ(rules->getRewardScoreUnitCount(), 10u);
    EXPECT_EQ(rules->getRewardSixesAmount(), 5u);
    EXPECT_EQ(rules->getRewardSixesUnitCount(), 1u);
    EXPECT_EQ(rules->getPartnershipUnlockChallengeNo(), 6u);
    EXPECT_TRUE(rules->getIsTimingBarEnabledForInfiniteMode());
    // 45 balls are 7 overs: 3 x 10; 73 runs: 7 x 1; 4 sixes: 4 x 5.
    EXPECT_EQ(rules->getEndlessRewardValue(45, 73, 4), 57u);
}

// Leaves out the optional entries and sets two unit counts to 0, neither of which makes the
// document invalid.
TEST_F(RewardsDataTest, PartnershipDefaultsAndAZeroPer) {
    EndlessPartnershipData* rules = EndlessPartnershipData::create(dict(partnershipDocument(
        std::string(R"("regainWicketCost": {)") + kCosts + "}",
        R"("rewards": {"oversFaced": {"dollars": 10, "per": 0}, "runsScored": {"dollars": 1, "per": 10},
            "sixesHit": {"dollars": 5, "per": 0}})")));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getRegainWicketCostUnit(), REWARD_UNIT_NONE);
    EXPECT_EQ(rules->getPartnershipUnlockChallengeNo(), 0u);
    EXPECT_FALSE(rules->getIsTimingBarEnabledForInfiniteMode());
    // The overs and the sixes have a unit count of 0 and add nothing instead of dividing by zero;
    // the 7 comes from the 73 runs alone.
    EXPECT_EQ(rules->getEndlessRewardValue(45, 73, 4), 7u);
    // A missing unit is silent, unlike a unit that is present but empty, which logs an error in
    // the next test.
    EXPECT_TRUE(logs->lines().empty());
}

// The unit is matched exactly, including case, so "Dollars" is not recognised.
TEST_F(RewardsDataTest, CostUnitTexts) {
    const struct {
        const char* unit;
        RewardUnit expected;
        bool logs;
    } cases[] = {{"dollars", REWARD_UNIT_DOLLARS, false},
                 {"Dollars", REWARD_UNIT_NONE, false},
                 {"coins", REWARD_UNIT_NONE, false},
                 {"", REWARD_UNIT_NONE, true}};
    for (const auto& c : cases) {
        logs->clear();
        EndlessPartnershipData* rules = EndlessPartnershipData::create(dict(partnershipDocument(
            std::string(R"("regainWicketCost": {"unit": ")") + c.unit + "\", " + kCosts + "}", kRewards)));
        // An unknown unit does not refuse the document; the record is created with no unit.
        ASSERT_NE(rules, nullptr) << c.unit;
        EXPECT_EQ(rules->getRegainWicketCostUnit(), c.expected) << c.unit;
        // Compares presence with expectation, so it also checks that an unrecognised text such as
        // "coins" is accepted without this error line.
        EXPECT_EQ(logs->hasLine("ERROR: Invalid input argument passed to stringToRewardUnit"), c.logs) << c.unit;
    }
}

TEST_F(RewardsDataTest, RefusedPartnershipDocuments) {
    // A valid cost section, shared by the cases that spoil the rewards instead.
    const std::string regain = std::string(R"("regainWicketCost": {"unit": "dollars", )") + kCosts + "}";
    const struct {
        const char* name;
        std::string json;
        const char* line;  // null: refused without a line of its own
    } cases[] = {
        {"no regain costs", partnershipDocument("", kRewards),
         "FATAL ERROR: Failed to parse regainWicketCost dictionary in endlessPartnershipData.json in "
         "EndlessPartnershipData::init"},
        {"four costs",
         partnershipDocument(R"("regainWicketCost": {"one": "1", "two": "2", "three": "3", "four": "4"})", kRewards),
         "FATAL ERROR: Failed to parse regain wickets costs in endlessPartnershipData.json in "
         "EndlessPartnershipData::init"},
        {"no rewards", partnershipDocument(regain, ""),
         "FATAL ERROR: Failed to parse rewards dictionary in endlessPartnershipData.json in "
         "EndlessPartnershipData::init"},
        {"no sixes", partnershipDocument(regain, R"("rewards": {"oversFaced": {"dollars": 1, "per": 1},
            "runsScored": {"dollars": 1, "per": 1}})"),
         "FATAL ERROR: Failed to parse rewards dictionaries in endlessPartnershipData.json in "
         "EndlessPartnershipData::init"},
        {"no per under sixes", partnershipDocument(regain, R"("rewards": {"oversFaced": {"dollars": 1, "per": 1},
            "runsScored": {"dollars": 1, "per": 1}, "sixesHit": {"dollars": 5}})"),
         nullptr},
    };
    for (const auto& c : cases) {
        logs->clear();
        EXPECT_EQ(EndlessPartnershipData::create(dict(c.json)), nullptr) << c.name;
        // Skipped for the case that is refused without a specific message; the general line below
        // is still required for it.
        if (c.line) {
            EXPECT_TRUE(logs->contains(std::string("Assert failed: ") + c.line)) << c.name;
        }
        EXPECT_TRUE(logs->hasLine("EndlessPartnershipData: Failed to initiate class object")) << c.name;
    }
    logs->clear();
    // No dictionary at all has its own message, different from that of a dictionary with a missing
    // section.
    EXPECT_EQ(EndlessPartnershipData::create(nullptr), nullptr);
    EXPECT_TRUE(
        logs->contains("Assert failed: FATAL ERROR: Failed to parse endlessPartnershipData.json file in "
                       "EndlessPartnershipData::init"));
}

}  // namespace
