#pragma once
// The currency of a reward or a cost.
#include <string>

enum RewardUnit {
    REWARD_UNIT_NONE = 0,
    REWARD_UNIT_DOLLARS = 1,
};

// "dollars" gives dollars, any other text none; an empty text also logs.
RewardUnit stringToRewardUnit(const std::string& text);
