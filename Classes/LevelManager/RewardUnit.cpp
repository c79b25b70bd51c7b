#include "Classes/LevelManager/RewardUnit.h"

#include "engine/Log.h"

RewardUnit stringToRewardUnit(const std::string& text) {
    if (text.empty()) {
        eng::log("ERROR: Invalid input argument passed to stringToRewardUnit");
        return REWARD_UNIT_NONE;
    }
    return text == "dollars" ? REWARD_UNIT_DOLLARS : REWARD_UNIT_NONE;
}
