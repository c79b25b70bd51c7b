#pragma once
// A style item of the item catalogue: a shot, an outfit or a headwear, with
// its unlock rule.
#include <string>

#include "Classes/ItemsDataManager/ItemRecord.h"

class StyleUnlockInfo;

// True when the id contains "shot", "outfit" or "headwear".
bool isStyleId(const std::string& itemId);

class StyleData : public ItemRecord {
public:
    // A new autoreleased item; null for a null dictionary or an item object
    // without "id", "type" or "unlock".
    static StyleData* create(eng::Dictionary* item);
    ~StyleData() override;
    bool initializeStyleData(eng::Dictionary* item);

    std::string getStyleId() const { return _id; }
    std::string getStyleAsset() const { return _assetName; }
    std::string getStyleTitle() const { return _title; }
    std::string getStyleType() const { return _type; }
    // The shot's name as the match knows it.
    std::string getStyleName() const { return _styleName; }
    std::string getStyleDescription() const { return _description; }
    std::string getStyleUnlockedDescription() const { return _unlockedDescription; }
    StyleUnlockInfo* getStyleUnlockInfo() const { return _unlockInfo; }

    bool isStyleEquipped() const { return _equipped; }
    bool isStyleAvailable() const { return _available; }
    bool isNewStyleItem() const { return _newItem; }
    bool isStyleUnused() const { return _unused; }
    bool fireGameCenterAcheivementOnUnlock() const { return _achievementOnUnlock; }

    bool isShot() const { return _type == "shots"; }
    bool isOutfit() const { return _type == "outfits"; }
    bool isHeadWear() const { return _type == "headwear"; }

private:
    friend struct eng::Construction;
    StyleData() = default;

    bool _achievementOnUnlock = false;
    std::string _styleName;
    StyleUnlockInfo* _unlockInfo = nullptr;
};
