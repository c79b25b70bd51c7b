#include "Classes/ItemsDataManager/SkillModifierInfo.h"

#include "engine/Log.h"

SkillModifierInfo* SkillModifierInfo::create(eng::Dictionary* modifier) {
    if (!modifier) {
        eng::log("ERROR: Invalid input argument passed to SkillModifierInfo::create.\n");
        return nullptr;
    }
    auto* info = new SkillModifierInfo();
    if (!info->initializeModifierData(modifier)) {
        delete info;
        return nullptr;
    }
    info->autorelease();
    return info;
}

bool SkillModifierInfo::initializeModifierData(eng::Dictionary* modifier) {
    if (!modifier) {
        eng::log("ERROR: Invalid input argument passed to SkillModifierInfo::initializeModifierData.\n");
        return false;
    }
    _modifierType = modifier->textForKey("type");
    _enhancementValue = static_cast<unsigned>(eng::String::intOf(modifier->textForKey("value")));
    return true;
}
