/*
 * Builds a style item from its dictionary. create turns null away and passes the rest to
 * initializeStyleData, which reads the shared fields through readItem, then the style's own, and
 * last the nested unlock rule. The item holds that rule retained until its destructor.
 */
#include "Classes/ItemsDataManager/StyleData.h"

#include "Classes/ItemsDataManager/StyleUnlockInfo.h"
#include "engine/Log.h"

bool isStyleId(const std::string& itemId) {
    return itemId.find("shot") != std::string::npos || itemId.find("outfit") != std::string::npos ||
           itemId.find("headwear") != std::string::npos;
}

StyleData* StyleData::create(eng::Dictionary* item) {
    if (!item) {
        eng::log("ERROR: Invalid input argument passed to StyleData::create.\n");
        return nullptr;
    }
    return eng::create<StyleData>(&StyleData::initializeStyleData, item);
}

StyleData::~StyleData() { eng::safeRelease(_unlockInfo); }

bool StyleData::initializeStyleData(eng::Dictionary* item) {
    if (!item) {
        eng::log("ERROR: Invalid input argument passed to StyleData::initializeStyleData.\n");
        return false;
    }
    // Without these the item can be neither found, equipped nor owned.
    if (!readItem(item, "StyleData::initializeStyleData", {"id", "type", "unlock"})) return false;
    _styleName = item->textForKey("style_name");
    // Without "game_center" the flag keeps its default, false.
    if (auto* gameCenter = item->get<eng::String>("game_center")) _achievementOnUnlock = gameCenter->boolValue();

    _unlockInfo = StyleUnlockInfo::create(item->get<eng::Dictionary>("unlock"));
    // The rule is autoreleased like the item itself, so without this retain the stored pointer
    // would dangle.
    eng::safeRetain(_unlockInfo);
    // Any other rule type leaves _available untouched here.
    if (_unlockInfo && _unlockInfo->getStyleUnlockType() == STYLE_UNLOCK_TYPE_UNLOCKED) _available = true;
    return _unlockInfo != nullptr;
}
