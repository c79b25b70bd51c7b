#pragma once
// The unlock rule of a skill item: from the start, or by a level.
#include <string>

#include "engine/DataTree.h"

enum skill_unlock_type {
    SKILL_UNLOCK_TYPE_UNLOCKED = 0,
    SKILL_UNLOCK_TYPE_LEVEL_BASED = 1,
};

// A null text logs a warning; "unlocked" gives 0, anything else the level rule.
skill_unlock_type stringToSkillUnlockType(const char* text);
// Only the level rule has a text; any other value gives "" and logs.
std::string skillUnlockTypeToString(skill_unlock_type type);

class SkillUnlockInfo : public eng::Ref {
public:
    static SkillUnlockInfo* create(eng::Dictionary* unlock);
    bool initializeSkillUnlockInfo(eng::Dictionary* unlock);

    skill_unlock_type getSkillUnlockType() const { return _unlockType; }
    // For the level rule, a level id.
    std::string getSkillUnlockThreshold() const { return _threshold; }

private:
    friend struct eng::Construction;
    SkillUnlockInfo() = default;

    skill_unlock_type _unlockType = SKILL_UNLOCK_TYPE_LEVEL_BASED;
    std::string _threshold;
};
