/*
 * Builds one skill item from its JSON object: the shared record fields are read first, then the
 * unlock rule and the modifier are created as child objects that the item retains. A failure in
 * any of these steps makes initialization return false.
 */
#include "Classes/ItemsDataManager/SkillData.h"

#include "Classes/ItemsDataManager/SkillModifierInfo.h"
#include "Classes/ItemsDataManager/SkillUnlockInfo.h"
#include "engine/Log.h"

bool isSkillId(const std::string& itemId) {
    return itemId.find("bat") != std::string::npos || itemId.find("shoes") != std::string::npos ||
           itemId.find("gloves") != std::string::npos;
}

SkillData* SkillData::create(eng::Dictionary* item) {
    if (!item) {
        eng::log("ERROR: Invalid input argument passed to SkillData::create.\n");
        return nullptr;
    }
    return eng::create<SkillData>(&SkillData::initializeSkillData, item);
}

SkillData::~SkillData() {
    // Balances the retains of initializeSkillData; either pointer is still null if initialization
    // stopped before setting it.
    eng::safeRelease(_unlockInfo);
    eng::safeRelease(_modifierInfo);
}

bool SkillData::initializeSkillData(eng::Dictionary* item) {
    if (!item) {
        eng::log("ERROR: Invalid input argument passed to SkillData::initializeSkillData.\n");
        return false;
    }
    // Without these the item can be neither found, equipped nor valued.
    if (!readItem(item, "SkillData::initializeSkillData", {"id", "type", "unlock", "modifier"})) return false;

    _unlockInfo = SkillUnlockInfo::create(item->get<eng::Dictionary>("unlock"));
    eng::safeRetain(_unlockInfo);
    // Only ever raises the flag: a level-based item keeps the availability it already had.
    if (_unlockInfo && _unlockInfo->getSkillUnlockType() == SKILL_UNLOCK_TYPE_UNLOCKED) _available = true;
    _modifierInfo = SkillModifierInfo::create(item->get<eng::Dictionary>("modifier"));
    eng::safeRetain(_modifierInfo);
    // Both children are required, so one that could not be created fails the whole item.
    return _unlockInfo && _modifierInfo;
}
