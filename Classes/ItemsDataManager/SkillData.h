#pragma once
// A skill item of the item catalogue: a bat, shoes, gloves or a trophy, with
// its unlock rule and the modifier it gives when equipped.
#include <string>

#include "Classes/ItemsDataManager/ItemRecord.h"

class SkillUnlockInfo;
class SkillModifierInfo;

// True when the id contains "bat", "shoes" or "gloves".
bool isSkillId(const std::string& itemId);

class SkillData : public ItemRecord {
public:
    // A new autoreleased item; null for a null dictionary or an item object
    // without "id", "type", "unlock" or "modifier".
    static SkillData* create(eng::Dictionary* item);
    ~SkillData() override;
    bool initializeSkillData(eng::Dictionary* item);

    std::string getSkillId() const { return _id; }
    std::string getSkillAsset() const { return _assetName; }
    std::string getSkillTitle() const { return _title; }
    std::string getSkillType() const { return _type; }
    std::string getSkillDescription() const { return _description; }
    std::string getSkillUnlockedDescription() const { return _unlockedDescription; }
    SkillUnlockInfo* getSkillUnlockInfo() const { return _unlockInfo; }
    SkillModifierInfo* getSkillModifierInfo() const { return _modifierInfo; }

    bool isSkillEquipped() const { return _equipped; }
    bool isSkillAvailable() const { return _available; }
    bool isNewSkillItem() const { return _newItem; }
    bool isSkillUnused() const { return _unused; }

    bool isBat() const { return _type == "bat"; }
    bool isShoe() const { return _type == "shoes"; }
    bool isGlove() const { return _type == "gloves"; }
    bool isTrophy() const { return _type == "trophies"; }

private:
    friend struct eng::Construction;
    SkillData() = default;

    SkillUnlockInfo* _unlockInfo = nullptr;
    SkillModifierInfo* _modifierInfo = nullptr;
};
