/*
 * Turns the save's object for one owned item into a record and back again, using the same five
 * keys in both directions.
 */
#include "Classes/UserDataManager/CItemInfo.h"

#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

CItemInfo* CItemInfo::create(eng::Dictionary* itemObject) {
    if (!itemObject) {
        eng::log("ERROR: Invalid input argument passed to CItemInfo::create.\n");
        return nullptr;
    }
    // Null was ruled out above, so the clone has a source; reading from a copy leaves the caller's
    // tree untouched.
    return eng::create<CItemInfo>([itemObject](CItemInfo* record) { record->initializeItemInfo(itemObject->clone()); });
}

bool CItemInfo::initializeItemInfo(eng::Dictionary* itemObject) {
    if (!itemObject) {
        eng::log("ERROR: Invalid input argument passed to CItemInfo::initializeItemInfo.\n");
        return false;
    }
    _new = eng::String::boolOf(itemObject->textForKey("new"));
    _unused = eng::String::boolOf(itemObject->textForKey("unused"));
    _equipped = eng::String::boolOf(itemObject->textForKey("equipped"));
    _itemId = itemObject->textForKey("id");
    _unlockType = itemObject->textForKey("unlocked");
    return true;
}

eng::Dictionary* CItemInfo::toDictionary() const {
    eng::Dictionary* object = eng::Dictionary::create();
    object->setObject(eng::String::create(_itemId), "id");
    object->setObject(eng::String::create(_unlockType), "unlocked");
    // The flags are written as text because initializeItemInfo reads them back with boolOf on the
    // text. A key renamed here has to be renamed there too, or the value is lost at the next load.
    object->setObject(eng::String::create(boolToString(_equipped)), "equipped");
    object->setObject(eng::String::create(boolToString(_unused)), "unused");
    object->setObject(eng::String::create(boolToString(_new)), "new");
    return object;
}
