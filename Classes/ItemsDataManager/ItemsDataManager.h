#pragma once
// The catalogue of the player's kit and cosmetic items of "itemsData.json":
// the skill items (bats, shoes, gloves, trophies), the style items (shots,
// outfits, headwear), the bundles of kit that share a bundle id, the five
// equipment slots and the skill handicap that every match start carries.
#include <string>

#include "engine/DataTree.h"

class SkillData;
class StyleData;
class ItemBundle;

// The kind of an item as its id tells it.
enum item_type {
    ITEM_TYPE_BAT = 0,
    ITEM_TYPE_SHOES = 1,
    ITEM_TYPE_GLOVES = 2,
    ITEM_TYPE_TROPHY = 3,
    ITEM_TYPE_SHOT = 4,
    ITEM_TYPE_OUTFIT = 5,
    ITEM_TYPE_HEADWEAR = 6,
};

class ItemsDataManager {
public:
    // Reads "itemsData.json" (the writable-path copy first) and builds the
    // catalogue; the bundles follow with initializeItemBundlesMap once the
    // catalogue is installed in the shell controller.
    ItemsDataManager();
    ~ItemsDataManager();
    ItemsDataManager(const ItemsDataManager&) = delete;
    ItemsDataManager& operator=(const ItemsDataManager&) = delete;

    // The document's root with one reference for the caller, or null.
    eng::Dictionary* parseItemsDataJSON(const char* fileName);
    void initializeItemsDataManager(eng::Dictionary* document);
    bool initializePowerSkillsArray(eng::Array* items);
    bool initializeSpeedSkillsArray(eng::Array* items);
    bool initializeTimingSkillsArray(eng::Array* items);
    bool initializeTrophySkillsArray(eng::Array* items);
    bool initializeShotStylesArray(eng::Array* items);
    bool initializeOutfitStylesArray(eng::Array* items);
    bool initializeHeadWearStylesArray(eng::Array* items);
    bool initializeItemBundlesMap();

    float getSkillHandicapValue() const { return _skillHandicap; }

    unsigned getNumberOfPowerSkills() const { return countOf(_bats); }
    unsigned getNumberOfSpeedSkills() const { return countOf(_shoes); }
    unsigned getNumberOfTimingSkills() const { return countOf(_gloves); }
    unsigned getNumberOfTrophiesItem() const { return countOf(_trophies); }
    unsigned getNumberOfShotStyles() const { return countOf(_shots); }
    unsigned getNumberOfOutfitStyles() const { return countOf(_outfits); }
    unsigned getNumberOfHeadWearStyles() const { return countOf(_headwear); }

    // By index in document order.
    SkillData* getPowerSkillObject(unsigned index) const;
    SkillData* getSpeedSkillObject(unsigned index) const;
    SkillData* getTimingSkillObject(unsigned index) const;
    SkillData* getTrophySkillObject(unsigned index) const;
    StyleData* getShotStyleObject(unsigned index) const;
    StyleData* getOutfitStyleObject(unsigned index) const;
    StyleData* getHeadWearStyleObject(unsigned index) const;
    // By bundle id (not item id): the first item carrying it.
    SkillData* getPowerSkillObject(const std::string& bundleId) const;
    SkillData* getSpeedSkillObject(const std::string& bundleId) const;
    SkillData* getTimingSkillObject(const std::string& bundleId) const;
    StyleData* getOutfitStyleObject(const std::string& bundleId) const;
    StyleData* getHeadWearStyleObject(const std::string& bundleId) const;

    // The first bat, shoes or gloves (trophies are not searched) of that id.
    SkillData* getSkillItemObject(const std::string& itemId) const;
    // The first shot, outfit or headwear of that id.
    StyleData* getStyleItemObject(const std::string& itemId) const;
    ItemBundle* getItemBundleObject(const std::string& bundleId) const;

    SkillData* getEquippedPowerSkill() const { return _equippedPowerSkill; }
    SkillData* getEquippedSpeedSkill() const { return _equippedSpeedSkill; }
    SkillData* getEquippedTimingSkill() const { return _equippedTimingSkill; }
    StyleData* getEquippedOutfit() const { return _equippedOutfit; }
    StyleData* getEquippedHeadWear() const { return _equippedHeadWear; }
    // Kit numbers of the equipped items; 0 for an empty slot.
    int getEquippedBatId() const;
    int getEquippedShoeId() const;
    int getEquippedGloveId() const;
    int getEquippedKitId() const;
    int getEquippedHeadWearId() const;

    bool isNewBatUnlocked() const { return anyNewSkill(_bats); }
    bool isNewShoeUnlocked() const { return anyNewSkill(_shoes); }
    bool isNewGloveUnlocked() const { return anyNewSkill(_gloves); }
    bool isNewTrophyUnlocked() const { return anyNewSkill(_trophies); }
    bool isNewShotUnlocked() const { return anyNewStyle(_shots); }
    bool isNewOutfitUnlocked() const { return anyNewStyle(_outfits); }
    bool isNewHeadWearUnlocked() const { return anyNewStyle(_headwear); }

    item_type getItemType(const std::string& itemId) const;

    void equipPowerSkill(SkillData* item);
    void equipSpeedSkill(SkillData* item);
    void equipTimingSkill(SkillData* item);
    void equipOutfitStyle(StyleData* item);
    void equipHeadWearStyle(StyleData* item);
    void equipItem(const std::string& itemId);
    void equipSkillItem(const std::string& itemId);
    void equipStyleItem(const std::string& itemId);
    void setAvailabilityOfItem(const std::string& itemId);
    void setNewFlagOfItem(const std::string& itemId);
    void clearNewFlagOfItem(const std::string& itemId);
    void markItemAsUsed(const std::string& itemId);
    SkillData* skillToUnlockOnLevelCompletion(const std::string& levelId) const;

private:
    static unsigned countOf(const eng::Array* list) { return list ? static_cast<unsigned>(list->count()) : 0; }
    static bool anyNewSkill(const eng::Array* list);
    static bool anyNewStyle(const eng::Array* list);
    bool buildSkillList(eng::Array* items, eng::Array*& list, const char* operation);
    bool buildStyleList(eng::Array* items, eng::Array*& list, const char* operation);
    // The record of an id in the styles map, else the skills map, with the
    // invalid-argument and unknown-id log lines of the named operation.
    eng::Ref* findItemForOperation(const std::string& itemId, const char* operation) const;
    void emptySlots();
    void releaseCatalogue();

    float _skillHandicap = 1.0f;
    eng::Dictionary* _stylesById = nullptr;
    eng::Dictionary* _skillsById = nullptr;
    eng::Dictionary* _bundlesById = nullptr;
    eng::Array* _shots = nullptr;
    eng::Array* _outfits = nullptr;
    eng::Array* _headwear = nullptr;
    eng::Array* _bats = nullptr;
    eng::Array* _gloves = nullptr;
    eng::Array* _shoes = nullptr;
    eng::Array* _trophies = nullptr;
    StyleData* _equippedOutfit = nullptr;
    StyleData* _equippedHeadWear = nullptr;
    SkillData* _equippedPowerSkill = nullptr;
    SkillData* _equippedSpeedSkill = nullptr;
    SkillData* _equippedTimingSkill = nullptr;
};
