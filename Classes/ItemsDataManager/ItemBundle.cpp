/*
 * Gathers the five pieces of a bundle from the item catalogue and counts those still locked.
 * Creation succeeds only if every piece is found. The pieces are held as plain pointers without a
 * retain, so a bundle must not be used after the catalogue has released its items.
 */
#include "Classes/ItemsDataManager/ItemBundle.h"

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "Classes/KXShellController.h"
#include "engine/Log.h"

// A case-sensitive search anywhere in the id: both "bundle_2" and "bat_bundle" match.
bool isBundleId(const std::string& itemId) { return itemId.find("bundle") != std::string::npos; }

ItemBundle* ItemBundle::create(const std::string& bundleId) {
    auto* bundle = eng::create<ItemBundle>(&ItemBundle::initializeItemBundle, bundleId);
    if (!bundle) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the ItemBundle object.");
    return bundle;
}

bool ItemBundle::initializeItemBundle(const std::string& bundleId) {
    if (bundleId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemBundle::initializeItemBundle");
        return false;
    }
    _bundleId = bundleId;
    // The catalogue is reached through the shell, so it has to be installed there before a bundle
    // is created.
    ItemsDataManager* items = KXShellController::getInstance()->getItemsDataControllerObject();
    if (!items) {
        eng::log("ERROR: ItemBundle::initializeItemBundle found no item catalogue.");
        return false;
    }
    // Each lookup gives the first item of its list with this bundle id, or null.
    _bat = items->getPowerSkillObject(bundleId);
    _shoes = items->getSpeedSkillObject(bundleId);
    _gloves = items->getTimingSkillObject(bundleId);
    _outfit = items->getOutfitStyleObject(bundleId);
    _headwear = items->getHeadWearStyleObject(bundleId);

    struct Part {
        bool found;
        bool available;
        const char* missing;
    };
    // The null test in front of each availability call keeps a missing piece from being
    // dereferenced.
    const Part parts[] = {
        {_bat != nullptr, _bat && _bat->isSkillAvailable(),
         "ERROR: ItemBundle::initialize failed to get the bat for this bundle."},
        {_shoes != nullptr, _shoes && _shoes->isSkillAvailable(),
         "ERROR: ItemBundle::initialize failed to get the shoes for this bundle."},
        {_gloves != nullptr, _gloves && _gloves->isSkillAvailable(),
         "ERROR: ItemBundle::initialize failed to get the gloves for this bundle."},
        {_outfit != nullptr, _outfit && _outfit->isStyleAvailable(),
         "ERROR: ItemBundle::initialize failed to get the outfit for this bundle."},
        {_headwear != nullptr, _headwear && _headwear->isStyleAvailable(),
         "ERROR: ItemBundle::initialize failed to get the headwear for this bundle."},
    };
    bool complete = true;
    // The loop goes on after a missing piece, so one run logs all of them.
    for (const Part& part : parts) {
        if (!part.found) {
            eng::log("%s", part.missing);
            complete = false;
        } else if (!part.available) {
            // With the bat and shoes available and the other three pieces not, the count ends at
            // 3.
            ++_lockedItemsCount;
        }
    }
    return complete;
}
