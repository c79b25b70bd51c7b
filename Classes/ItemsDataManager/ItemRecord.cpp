/*
 * Reads the texts common to skill and style items, after checking the keys the caller demands.
 */
#include "Classes/ItemsDataManager/ItemRecord.h"

#include "engine/Log.h"

bool ItemRecord::readItem(eng::Dictionary* item, const char* reader, std::initializer_list<const char*> required) {
    // All keys are checked before any field is written, so a failed read leaves the record as it
    // was.
    for (const char* key : required) {
        if (!item->hasKey(key)) {
            eng::log("ERROR: %s: the item object has no \"%s\".", reader, key);
            return false;
        }
    }
    _id = item->textForKey("id");
    _type = item->textForKey("type");
    _assetName = item->textForKey("asset_name");
    _title = item->textForKey("title");
    _description = item->textForKey("description");
    _unlockedDescription = item->textForKey("unlocked_description");
    _spineAssetName = item->textForKey("spine_asset");
    _bundleId = item->textForKey("bundle_id");
    return true;
}
