#pragma once
// The reward rules of "rewardData.json": a base reward that grows with the
// level number, a performance bonus by stars and a first-time bonus.
#include "Classes/LevelManager/RewardUnit.h"
#include "engine/DataTree.h"

class CRewardsData : public eng::Ref {
public:
    // A new autoreleased model, or null when the document is refused.
    static CRewardsData* create(eng::Dictionary* document);

    bool initializeRewardsData(eng::Dictionary* document) { return parseRewardsInfo(document); }
    bool parseRewardsInfo(eng::Dictionary* document);

    // Every result is cut to a whole number and kept within 0 and the largest
    // unsigned value; level 0 earns nothing.
    unsigned getBaseRewardValue(unsigned levelNumber) const;
    unsigned getPerformanceRewardValue(unsigned base, unsigned stars) const;
    unsigned getFirstTimeRewardValue(unsigned base, unsigned performance) const;
    virtual RewardUnit getRewardAmountUnit() const { return _rewardAmountUnit; }

private:
    friend struct eng::Construction;
    CRewardsData() = default;

    unsigned _nominalBase = 0;
    unsigned _multiplyingFactor = 0;
    float _diminishingFactor = 0.0f;
    float _performanceBonus[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float _firstTimeFactor = 0.0f;
    RewardUnit _rewardAmountUnit = REWARD_UNIT_DOLLARS;
};
