#pragma once
// A skill item of the item catalogue: a bat, shoes, gloves or a trophy, with
// its unlock rule and the modifier it gives when equipped.
#include <string>

#include "engine/DataTree.h"

class SkillUnlockInfo;
class SkillModifierInfo;

// True when the id contains "bat", "shoes" or "gloves".
bool isSkillId(const std::string& itemId);

class SkillData : public eng::Ref {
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
    std::string getSpineAssetName() const { return _spineAssetName; }
    std::string getBundleId() const { return _bundleId; }
    SkillUnlockInfo* getSkillUnlockInfo() const { return _unlockInfo; }
    SkillModifierInfo* getSkillModifierInfo() const { return _modifierInfo; }

    bool isSkillEquipped() const { return _equipped; }
    bool isSkillAvailable() const { return _available; }
    bool isNewSkillItem() const { return _newItem; }
    bool isSkillUnused() const { return _unused; }
    void toggleEquipped() { _equipped = !_equipped; }
    void toggleNewFlag() { _newItem = !_newItem; }
    void setAvailability() { _available = true; }
    void markAsUsed() { _unused = false; }

    bool isBundleItem() const { return !_bundleId.empty(); }
    bool isBat() const { return _type == "bat"; }
    bool isShoe() const { return _type == "shoes"; }
    bool isGlove() const { return _type == "gloves"; }
    bool isTrophy() const { return _type == "trophies"; }

private:
    friend struct eng::Construction;
    SkillData() = default;

    bool _newItem = false;
    bool _equipped = false;
    bool _available = false;
    bool _unused = true;
    std::string _id;
    std::string _assetName;
    std::string _title;
    std::string _description;
    std::string _unlockedDescription;
    std::string _type;
    SkillUnlockInfo* _unlockInfo = nullptr;
    SkillModifierInfo* _modifierInfo = nullptr;
    std::string _spineAssetName;
    std::string _bundleId;
};
