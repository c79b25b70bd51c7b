/*
 * Parses the reward settings and computes match rewards from them. Parsing marks absent values
 * with sentinel numbers and fails if a required one is found. The calculations build on each
 * other: the base value feeds the performance reward, and both feed the first-time reward. Each
 * result is cut to a whole number before it is passed on.
 */
#include "Classes/LevelManager/CRewardsData.h"

#include <cstdint>

#include "engine/Log.h"

namespace {

// These values stand for an absent entry, so a document that really contains 4294967295 or -1 in
// such a field is refused as well.
constexpr unsigned kRefusedUnsigned = 4294967295u;
constexpr float kRefusedFloat = -1.0f;

unsigned readUnsigned(const eng::Dictionary* node, const char* key) {
    auto* text = node->get<eng::String>(key);
    return text ? text->uintValue() : kRefusedUnsigned;
}

float readFloat(const eng::Dictionary* node, const char* key) {
    auto* text = node->get<eng::String>(key);
    return text ? text->floatValue() : kRefusedFloat;
}

// Cuts the fraction off and keeps the value within the unsigned range; a NaN
// (or anything not above 0) gives 0.
unsigned toClampedUnsigned(float value) {
    if (!(value > 0.0f)) return 0;
    // 4294967296 is exactly representable as a float, while UINT32_MAX is not. Converting a float
    // at or above this bound to unsigned would be undefined behaviour, so it is capped first.
    if (value >= 4294967296.0f) return UINT32_MAX;
    return static_cast<unsigned>(value);
}

}  // namespace

CRewardsData* CRewardsData::create(eng::Dictionary* document) {
    auto* model = eng::create<CRewardsData>(&CRewardsData::initializeRewardsData, document);
    if (!model) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize RewardsData object.");
    return model;
}

bool CRewardsData::parseRewardsInfo(eng::Dictionary* document) {
    _rewardAmountUnit = REWARD_UNIT_DOLLARS;
    if (!document) {
        ENG_ASSERT(false, "FATAL ERROR: Invalid argument passed to CRewardsData::parseRewardsInfo");
        return false;
    }

    auto* baseRate = document->get<eng::Dictionary>("base_rate");
    if (!baseRate) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse 'base_rate' dictionary in CRewardsData::parseRewardsInfo");
        return false;
    }
    // Values go straight into the members before they are checked, so a failed parse can leave
    // some of them filled.
    _nominalBase = readUnsigned(baseRate, "nominal_base");
    _multiplyingFactor = readUnsigned(baseRate, "multiplying_factor");
    _diminishingFactor = readFloat(baseRate, "diminishing_factor");
    if (_nominalBase == kRefusedUnsigned || _multiplyingFactor == kRefusedUnsigned ||
        _diminishingFactor == kRefusedFloat) {
        ENG_ASSERT(
            false,
            "FATAL ERROR: Failed to parse valid values in 'base_rate' dictionary in CRewardsData::parseRewardsInfo");
        return false;
    }

    auto* performance = document->get<eng::Dictionary>("performance_bonus");
    if (!performance) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse 'performance_bonus' dictionary in CRewardsData::parseRewardsInfo");
        return false;
    }
    static const char* const kStarKeys[4] = {"0_stars", "1_stars", "2_stars", "3_stars"};
    bool performanceValid = true;
    // The index is the star count, and getPerformanceRewardValue uses the same one. All four
    // entries are read even after one is missing.
    for (int stars = 0; stars < 4; ++stars) {
        _performanceBonus[stars] = readFloat(performance, kStarKeys[stars]);
        if (_performanceBonus[stars] == kRefusedFloat) performanceValid = false;
    }
    if (!performanceValid) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse valid values in 'performance_bonus' dictionary in "
                   "CRewardsData::parseRewardsInfo");
        return false;
    }

    auto* firstTime = document->get<eng::Dictionary>("firsttime_bonus");
    if (!firstTime) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Failed to parse 'firsttime_bonus' dictionary in CRewardsData::parseRewardsInfo");
        return false;
    }
    _firstTimeFactor = readFloat(firstTime, "factor");
    // A missing factor fails the parse without an assertion of its own, unlike the checks above.
    return _firstTimeFactor != kRefusedFloat;
}

unsigned CRewardsData::getBaseRewardValue(unsigned levelNumber) const {
    // A level without a number would divide by zero.
    if (levelNumber == 0) return 0;
    const float n = static_cast<float>(levelNumber);
    // The steps amount to nominal base * (level + diminishing * multiplying). With 0.5, 4 and a
    // base of 100, level 2 runs 0.25, 1, 2, 4, 400, and level 4 gives 600. Reordering them can
    // change float rounding and thus the truncated result.
    float t = _diminishingFactor / n;
    t = t * static_cast<float>(_multiplyingFactor);
    t = t + 1.0f;
    t = t * n;
    t = t * static_cast<float>(_nominalBase);
    return toClampedUnsigned(t);
}

unsigned CRewardsData::getPerformanceRewardValue(unsigned base, unsigned stars) const {
    // Keeps the index inside the four-entry bonus table. A base of 400 with a bonus of 1.5 gives
    // 600.
    if (stars > 3) return 0;
    return toClampedUnsigned(static_cast<float>(base) * _performanceBonus[stars]);
}

unsigned CRewardsData::getFirstTimeRewardValue(unsigned base, unsigned performance) const {
    // Summed wide so a large pair cannot wrap around to a small reward.
    const uint64_t sum = static_cast<uint64_t>(base) + performance;
    // With a base of 400, a performance reward of 600 and a factor of 0.5, the result is 500.
    return toClampedUnsigned(_firstTimeFactor * static_cast<float>(sum));
}
