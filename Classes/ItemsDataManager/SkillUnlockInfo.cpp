/*
 * Reads the "unlock" object of a skill item into a rule and a threshold text. SkillData consults
 * the rule while it is being built, to make items available from the start.
 */
#include "Classes/ItemsDataManager/SkillUnlockInfo.h"

#include <cstring>

#include "engine/Log.h"

skill_unlock_type stringToSkillUnlockType(const char* text) {
    if (!text) {
        eng::log(
            "WARNING: Invalid input argument passed to stringToSkillUnlockType.\nUnlockType set to "
            "\"UNLOCK_TYPE_LEVEL_BASED\".\n");
        return SKILL_UNLOCK_TYPE_LEVEL_BASED;
    }
    // The match is exact and case-sensitive: "unlocked" gives 0, while "Unlocked" or "level" gives
    // 1.
    return std::strcmp(text, "unlocked") == 0 ? SKILL_UNLOCK_TYPE_UNLOCKED : SKILL_UNLOCK_TYPE_LEVEL_BASED;
}

std::string skillUnlockTypeToString(skill_unlock_type type) {
    if (type == SKILL_UNLOCK_TYPE_LEVEL_BASED) return "level";
    eng::log("ERROR: Unknown value of SkillUnlockType passed to skillUnlockTypeToString.\n");
    return "";
}

SkillUnlockInfo* SkillUnlockInfo::create(eng::Dictionary* unlock) {
    if (!unlock) {
        eng::log("ERROR: Invalid input argument passed to SkillUnlockInfo::create.\n");
        return nullptr;
    }
    return eng::create<SkillUnlockInfo>(&SkillUnlockInfo::initializeSkillUnlockInfo, unlock);
}

bool SkillUnlockInfo::initializeSkillUnlockInfo(eng::Dictionary* unlock) {
    if (!unlock) {
        eng::log("ERROR: Invalid input argument passed to SkillUnlockInfo::initializeItemUnlockInfo.\n");
        return false;
    }
    // Fetched as an object, not as text, so that a null result reaches the converter, which logs
    // it and falls back to the level rule.
    auto* type = unlock->get<eng::String>("type");
    _unlockType = stringToSkillUnlockType(type ? type->getCString() : nullptr);
    // Stored for either rule and not validated here.
    _threshold = unlock->textForKey("value");
    return true;
}
