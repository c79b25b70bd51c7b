/*
 * Turns the "modifier" object of a skill item into a type text and an unsigned amount; only a null
 * dictionary is refused, as neither field is checked.
 */
#include "Classes/ItemsDataManager/SkillModifierInfo.h"

#include "engine/Log.h"

SkillModifierInfo* SkillModifierInfo::create(eng::Dictionary* modifier) {
    if (!modifier) {
        eng::log("ERROR: Invalid input argument passed to SkillModifierInfo::create.\n");
        return nullptr;
    }
    return eng::create<SkillModifierInfo>(&SkillModifierInfo::initializeModifierData, modifier);
}

bool SkillModifierInfo::initializeModifierData(eng::Dictionary* modifier) {
    if (!modifier) {
        eng::log("ERROR: Invalid input argument passed to SkillModifierInfo::initializeModifierData.\n");
        return false;
    }
    _modifierType = modifier->textForKey("type");
    // The amount is parsed from text, so "15" becomes 15; a negative number would wrap to a huge
    // unsigned value.
    _enhancementValue = static_cast<unsigned>(eng::String::intOf(modifier->textForKey("value")));
    return true;
}
