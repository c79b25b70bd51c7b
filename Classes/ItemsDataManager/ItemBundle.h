#pragma once
// The bat, shoes, gloves, outfit and headwear that share a bundle id, and how
// many of them the player does not own yet.
#include <string>

#include "engine/Ref.h"

class SkillData;
class StyleData;

// True when the id contains "bundle".
bool isBundleId(const std::string& itemId);

class ItemBundle : public eng::Ref {
public:
    // A new autoreleased bundle gathered from the installed item catalogue;
    // null unless all five items carry the bundle id.
    static ItemBundle* create(const std::string& bundleId);
    bool initializeItemBundle(const std::string& bundleId);

    std::string getBundleId() const { return _bundleId; }
    SkillData* getBatInBundle() const { return _bat; }
    SkillData* getShoesInBundle() const { return _shoes; }
    SkillData* getGlovesInBundle() const { return _gloves; }
    StyleData* getOutfitInBundle() const { return _outfit; }
    StyleData* getHeadwearInBundle() const { return _headwear; }
    unsigned getLockedItemsCountInBundle() const { return _lockedItemsCount; }
    void decrementLockedItemsCount() {
        if (_lockedItemsCount > 0) --_lockedItemsCount;
    }

private:
    friend struct eng::Construction;
    ItemBundle() = default;

    std::string _bundleId;
    unsigned _lockedItemsCount = 0;
    SkillData* _bat = nullptr;
    SkillData* _shoes = nullptr;
    SkillData* _gloves = nullptr;
    StyleData* _outfit = nullptr;
    StyleData* _headwear = nullptr;
};
