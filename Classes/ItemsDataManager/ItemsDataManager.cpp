/*
 * Holds the catalogue of skill and style items, answers lookups in it and keeps one equipped item
 * per slot. The document is turned into one list per kind, which serves index and bundle lookups,
 * and into two maps by item id, which serve equipping and flag changes. Both share the same item
 * objects, so a flag set through a map shows in the list too. Slots are plain pointers into the
 * catalogue and must be emptied before it is released. Bundles are built in a separate step,
 * initializeItemBundlesMap(), once the shell can hand out this manager.
 */
#include "Classes/ItemsDataManager/ItemsDataManager.h"

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserDataManager.h"

#include <memory>

#include "Classes/ItemsDataManager/ItemBundle.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/SkillUnlockInfo.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

// The equip rule: the slot's previous item gives up its flag, the new item
// takes the slot and the flag. Equipping the item already there changes nothing.
template <typename Item>
void equipInto(Item*& slot, Item* item, std::string (*idOf)(const Item*)) {
    // A null item leaves the slot as it is; this is no way to unequip.
    if (!item) return;
    // Null while the save is first loaded at start-up, before the shell installs it.
    CUserDataManager* save = KXShellController::getInstance()->getUserDataControllerObject();
    if (slot) {
        // The flags are toggled, not set, so this relies on the slot's item having its flag on.
        // Replacing A by B turns A off here and in the save, then B on below. Changing an item's
        // equipped flag elsewhere would reverse the result.
        slot->toggleEquipped();
        if (save) save->toggleItemState(idOf(slot));
    }
    slot = item;
    // If the item was already in the slot, its flag was turned off above and this turns it on
    // again.
    item->toggleEquipped();
    // Equipping the item already in the slot flips its record twice: restore it.
    if (save && !save->isItemEquipped(idOf(item))) save->toggleItemState(idOf(item));
}

// Skill and style items name their id getter differently; these two functions give equipInto() a
// common way to ask.
std::string skillIdOf(const SkillData* item) { return item->getSkillId(); }
std::string styleIdOf(const StyleData* item) { return item->getStyleId(); }

// The part of a spine asset name after its first "_", read as a number.
int kitNumberOf(const std::string& spineAssetName) {
    // "bat_12" gives 12. Only the first underscore counts, and a name without one is read as a
    // number from its start.
    const size_t underscore = spineAssetName.find('_');
    return eng::String::intOf(underscore == std::string::npos ? spineAssetName : spineAssetName.substr(underscore + 1));
}

template <typename Item, typename BundleOf>
Item* firstWithBundleId(const eng::Array* list, const std::string& bundleId, BundleOf bundleOf) {
    // Items outside a bundle have an empty bundle id, so without this check an empty argument
    // would return the first such item.
    if (!list || bundleId.empty()) return nullptr;
    for (eng::Ref* object : *list) {
        // The cast is unchecked: it holds because each list is filled by buildSkillList() or
        // buildStyleList() with one item class.
        auto* item = static_cast<Item*>(object);
        if ((item->*bundleOf)() == bundleId) return item;
    }
    return nullptr;
}

template <typename Item, typename IdOf>
Item* firstWithId(const eng::Array* list, const std::string& itemId, IdOf idOf) {
    // An empty id is not caught here; the public lookups by item id reject it first.
    if (!list) return nullptr;
    for (eng::Ref* object : *list) {
        auto* item = static_cast<Item*>(object);
        if ((item->*idOf)() == itemId) return item;
    }
    return nullptr;
}

template <typename Item>
Item* atIndex(const eng::Array* list, unsigned index) {
    // With three items, indexes 0 to 2 give an item and 3 gives null, as does any index while the
    // list does not exist.
    return list && index < list->count() ? static_cast<Item*>(list->getObjectAtIndex(index)) : nullptr;
}

}  // namespace

ItemsDataManager::ItemsDataManager() {
    eng::Dictionary* document = parseItemsDataJSON("itemsData.json");
    if (!document) ENG_ASSERT(false, "FATAL ERROR: Failed to parse itemsData.json");
    emptySlots();
    // The bundle map is still empty after this. ItemBundle looks the catalogue up through the
    // shell, which must therefore already hold this manager when bundles are built.
    initializeItemsDataManager(document);
    // Gives back the reference that parseItemsDataJSON() took for its caller.
    eng::safeRelease(document);
}

ItemsDataManager::~ItemsDataManager() {
    // The slots point at items which the catalogue owns, so they are cleared first.
    emptySlots();
    releaseCatalogue();
}

eng::Dictionary* ItemsDataManager::parseItemsDataJSON(const char* fileName) {
    if (!fileName) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::parseItemsDataJSON.\n");
        return nullptr;
    }
    auto* tree = static_cast<eng::Dictionary*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJson failed to read the file "
                                          "%s.\nItemsDataManager::parseItemsDataJSON has failed.\n"))
            .ifUnparsable(
                KX_DOCUMENT_LOG("ERROR: ItemsDataManager::parseItemsDataJSON failed to parse the JSON object.\n%s\n"))
            .readFile(fileName, fileName));
    if (!tree) return nullptr;
    // The caller receives a retained copy and has to release it, unlike the autoreleased array of
    // HelpDataManager::parseHelpDataJSON(). The copy is shallow: the nested groups are shared with
    // the tree that was read.
    eng::Dictionary* copy = tree->shallowCopy();
    copy->retain();
    return copy;
}

void ItemsDataManager::initializeItemsDataManager(eng::Dictionary* document) {
    // Done before the null check, so even a refused document leaves every slot empty, while the
    // old catalogue stays.
    emptySlots();
    if (!document) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::initializeItemsDataManager.\n");
        return;
    }
    // Item pointers fetched earlier without a retain must not be used after this point.
    releaseCatalogue();
    auto* handicap = document->get<eng::String>("skill_handicap");
    // Without a "skill_handicap" text the factor is 1.
    _skillHandicap = handicap ? handicap->floatValue() : 1.0f;

    auto* skill = document->get<eng::Dictionary>("skill");
    auto* style = document->get<eng::Dictionary>("style");
    // A missing group gives a null array just as a missing key does; the list builder then returns
    // false and the assertion for that list fires.
    auto arrayIn = [](eng::Dictionary* group, const char* key) {
        return group ? group->get<eng::Array>(key) : nullptr;
    };

    // The map has to exist before the four skill lists are built, because buildSkillList() fills
    // it along the way and skips it when null. The style map below follows the same rule.
    _skillsById = eng::Dictionary::create();
    _skillsById->retain();
    if (!initializePowerSkillsArray(arrayIn(skill, "bat")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize PowerSkillsArray");
    if (!initializeSpeedSkillsArray(arrayIn(skill, "shoes")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize SpeedSkillsArray");
    if (!initializeTimingSkillsArray(arrayIn(skill, "gloves")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize TimingSkillsArray");
    if (!initializeTrophySkillsArray(arrayIn(skill, "trophies")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize TrophySkillsArray");

    _stylesById = eng::Dictionary::create();
    _stylesById->retain();
    if (!initializeShotStylesArray(arrayIn(style, "shots")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize ShotStylesArray");
    if (!initializeOutfitStylesArray(arrayIn(style, "outfits")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize OutfitStylesArray");
    if (!initializeHeadWearStylesArray(arrayIn(style, "headwear")))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize HeadwearStylesArray");

    // Starts empty, so no bundle of an earlier catalogue can be found by id.
    _bundlesById = eng::Dictionary::create();
    _bundlesById->retain();
}

// Builds one list in document order and enters its items in the shared id map. The list parameter
// is a reference to the member itself, so the old list is released and the new one put in its
// place. A null array returns before that and keeps the old list.
bool ItemsDataManager::buildSkillList(eng::Array* items, eng::Array*& list, const char* operation) {
    if (!items) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::%s.\n", operation);
        return false;
    }
    eng::safeRelease(list);
    list = eng::Array::createWithCapacity(items->count());
    list->retain();
    for (eng::Ref* element : *items) {
        SkillData* item = SkillData::create(dynamic_cast<eng::Dictionary*>(element));
        // An element that yields no item is skipped, which shifts the indexes of those after it.
        if (!item) continue;
        list->addObject(item);
        // The map has one entry per id across all four skill lists, so ids should differ between
        // bats, shoes, gloves and trophies.
        if (_skillsById) _skillsById->setObject(item, item->getSkillId());
    }
    // Eight elements and seven items give false, though the seven stay usable.
    return list->count() == items->count();
}

// The counterpart of buildSkillList() for style items, with the same rules for null input, skipped
// elements and the return value.
bool ItemsDataManager::buildStyleList(eng::Array* items, eng::Array*& list, const char* operation) {
    if (!items) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::%s.\n", operation);
        return false;
    }
    eng::safeRelease(list);
    list = eng::Array::createWithCapacity(items->count());
    list->retain();
    for (eng::Ref* element : *items) {
        StyleData* item = StyleData::create(dynamic_cast<eng::Dictionary*>(element));
        if (!item) continue;
        list->addObject(item);
        // Shots, outfits and headwear share this map, so their ids have to differ from one
        // another.
        if (_stylesById) _stylesById->setObject(item, item->getStyleId());
    }
    return list->count() == items->count();
}

bool ItemsDataManager::initializePowerSkillsArray(eng::Array* items) {
    return buildSkillList(items, _bats, "initializePowerSkillsArray");
}
bool ItemsDataManager::initializeSpeedSkillsArray(eng::Array* items) {
    return buildSkillList(items, _shoes, "initializeSpeedSkillsArray");
}
bool ItemsDataManager::initializeTimingSkillsArray(eng::Array* items) {
    return buildSkillList(items, _gloves, "initializeTimingSkillsArray");
}
bool ItemsDataManager::initializeTrophySkillsArray(eng::Array* items) {
    return buildSkillList(items, _trophies, "initializeTrophySkillsArray");
}
bool ItemsDataManager::initializeShotStylesArray(eng::Array* items) {
    return buildStyleList(items, _shots, "initializeShotStylesArray");
}
bool ItemsDataManager::initializeOutfitStylesArray(eng::Array* items) {
    return buildStyleList(items, _outfits, "initializeOutfitStylesArray");
}
bool ItemsDataManager::initializeHeadWearStylesArray(eng::Array* items) {
    return buildStyleList(items, _headwear, "initializeHeadWearStylesArray");
}

// Finds the bundles by way of the bats: a bundle without a bat is not discovered. Each bundle
// takes its locked count from the items' availability at this moment, so the player's owned items
// should be marked first. False means that the map is missing or no bundle could be built.
bool ItemsDataManager::initializeItemBundlesMap() {
    if (!_bundlesById) return false;
    if (_bats) {
        for (eng::Ref* object : *_bats) {
            auto* bat = static_cast<SkillData*>(object);
            if (!bat->isBundleItem()) continue;
            // Two bats with the same bundle id build the bundle twice, but the map holds it under
            // one key.
            if (ItemBundle* bundle = ItemBundle::create(bat->getBundleId()))
                _bundlesById->setObject(bundle, bat->getBundleId());
        }
    }
    return _bundlesById->count() > 0;
}

// The index overloads count in document order within one kind and give null past the end.
SkillData* ItemsDataManager::getPowerSkillObject(unsigned index) const { return atIndex<SkillData>(_bats, index); }
SkillData* ItemsDataManager::getSpeedSkillObject(unsigned index) const { return atIndex<SkillData>(_shoes, index); }
SkillData* ItemsDataManager::getTimingSkillObject(unsigned index) const { return atIndex<SkillData>(_gloves, index); }
SkillData* ItemsDataManager::getTrophySkillObject(unsigned index) const { return atIndex<SkillData>(_trophies, index); }
StyleData* ItemsDataManager::getShotStyleObject(unsigned index) const { return atIndex<StyleData>(_shots, index); }
StyleData* ItemsDataManager::getOutfitStyleObject(unsigned index) const { return atIndex<StyleData>(_outfits, index); }
StyleData* ItemsDataManager::getHeadWearStyleObject(unsigned index) const {
    return atIndex<StyleData>(_headwear, index);
}

// The text overloads take a bundle id, not an item id; use getSkillItemObject() or
// getStyleItemObject() for the latter.
SkillData* ItemsDataManager::getPowerSkillObject(const std::string& bundleId) const {
    return firstWithBundleId<SkillData>(_bats, bundleId, &SkillData::getBundleId);
}
SkillData* ItemsDataManager::getSpeedSkillObject(const std::string& bundleId) const {
    return firstWithBundleId<SkillData>(_shoes, bundleId, &SkillData::getBundleId);
}
SkillData* ItemsDataManager::getTimingSkillObject(const std::string& bundleId) const {
    return firstWithBundleId<SkillData>(_gloves, bundleId, &SkillData::getBundleId);
}
StyleData* ItemsDataManager::getOutfitStyleObject(const std::string& bundleId) const {
    return firstWithBundleId<StyleData>(_outfits, bundleId, &StyleData::getBundleId);
}
StyleData* ItemsDataManager::getHeadWearStyleObject(const std::string& bundleId) const {
    return firstWithBundleId<StyleData>(_headwear, bundleId, &StyleData::getBundleId);
}

SkillData* ItemsDataManager::getSkillItemObject(const std::string& itemId) const {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsData::getSkillItemObject.");
        return nullptr;
    }
    // Trophies are not searched, so a trophy's id gives null here although the id map knows it.
    for (const eng::Array* list : {_bats, _shoes, _gloves}) {
        if (SkillData* item = firstWithId<SkillData>(list, itemId, &SkillData::getSkillId)) return item;
    }
    return nullptr;
}

StyleData* ItemsDataManager::getStyleItemObject(const std::string& itemId) const {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsData::getStyleItemObject.");
        return nullptr;
    }
    // All three style kinds are searched, shots included.
    for (const eng::Array* list : {_shots, _outfits, _headwear}) {
        if (StyleData* item = firstWithId<StyleData>(list, itemId, &StyleData::getStyleId)) return item;
    }
    return nullptr;
}

ItemBundle* ItemsDataManager::getItemBundleObject(const std::string& bundleId) const {
    // Gives null for every id until initializeItemBundlesMap() has filled the map.
    return _bundlesById && !bundleId.empty() ? _bundlesById->get<ItemBundle>(bundleId) : nullptr;
}

// The number comes from the spine asset name, not from the item id: an equipped bat with the asset
// "bat_4" gives 4. An empty slot gives 0. The four methods below work the same way for their
// slots.
int ItemsDataManager::getEquippedBatId() const {
    return _equippedPowerSkill ? kitNumberOf(_equippedPowerSkill->getSpineAssetName()) : 0;
}
int ItemsDataManager::getEquippedShoeId() const {
    return _equippedSpeedSkill ? kitNumberOf(_equippedSpeedSkill->getSpineAssetName()) : 0;
}
int ItemsDataManager::getEquippedGloveId() const {
    return _equippedTimingSkill ? kitNumberOf(_equippedTimingSkill->getSpineAssetName()) : 0;
}
int ItemsDataManager::getEquippedKitId() const {
    return _equippedOutfit ? kitNumberOf(_equippedOutfit->getSpineAssetName()) : 0;
}
int ItemsDataManager::getEquippedHeadWearId() const {
    return _equippedHeadWear ? kitNumberOf(_equippedHeadWear->getSpineAssetName()) : 0;
}

// Stops at the first item flagged as new; a missing or empty list counts as having none.
bool ItemsDataManager::anyNewSkill(const eng::Array* list) {
    if (!list) return false;
    for (eng::Ref* object : *list) {
        if (static_cast<SkillData*>(object)->isNewSkillItem()) return true;
    }
    return false;
}

bool ItemsDataManager::anyNewStyle(const eng::Array* list) {
    if (!list) return false;
    for (eng::Ref* object : *list) {
        if (static_cast<StyleData*>(object)->isNewStyleItem()) return true;
    }
    return false;
}

item_type ItemsDataManager::getItemType(const std::string& itemId) const {
    static const struct {
        const char* text;
        item_type type;
    } kKinds[] = {
        {"bat", ITEM_TYPE_BAT},           {"gloves", ITEM_TYPE_GLOVES}, {"shoes", ITEM_TYPE_SHOES},
        {"headwear", ITEM_TYPE_HEADWEAR}, {"trophy", ITEM_TYPE_TROPHY}, {"outfit", ITEM_TYPE_OUTFIT},
        {"shot", ITEM_TYPE_SHOT},
    };
    for (const auto& kind : kKinds) {
        // The kind is found by searching the id for a word, and the order of the table decides:
        // "bat_gloves_1" is a bat because "bat" is tried first. A new row must not be a word
        // contained in the ids of another kind.
        if (itemId.find(kind.text) != std::string::npos) return kind.type;
    }
    ENG_ASSERT(false, "This should never happen!");
    return ITEM_TYPE_BAT;
}

// The direct equip methods change the slot, the flags and the save, but do not mark the item as
// used; equipSkillItem() and equipStyleItem() add that.
void ItemsDataManager::equipPowerSkill(SkillData* item) { equipInto(_equippedPowerSkill, item, skillIdOf); }
void ItemsDataManager::equipSpeedSkill(SkillData* item) { equipInto(_equippedSpeedSkill, item, skillIdOf); }
void ItemsDataManager::equipTimingSkill(SkillData* item) { equipInto(_equippedTimingSkill, item, skillIdOf); }
void ItemsDataManager::equipOutfitStyle(StyleData* item) { equipInto(_equippedOutfit, item, styleIdOf); }
void ItemsDataManager::equipHeadWearStyle(StyleData* item) { equipInto(_equippedHeadWear, item, styleIdOf); }

void ItemsDataManager::equipItem(const std::string& itemId) {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::equipItem.");
        return;
    }
    // Styles are tried before skills, the same order as in findItemForOperation(), so both treat
    // an id in the same way.
    if (_stylesById && _stylesById->hasKey(itemId)) {
        equipStyleItem(itemId);
    } else if (_skillsById && _skillsById->hasKey(itemId)) {
        equipSkillItem(itemId);
    } else {
        eng::log("ERROR: Unknown item id passed to ItemsDataManager::equipItem.\nNo such item exists.");
    }
}

void ItemsDataManager::equipSkillItem(const std::string& itemId) {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::equipSkillItem.");
        return;
    }
    // An id missing from the map ends the method silently; equipItem() is the entry that logs it.
    SkillData* item = _skillsById ? _skillsById->get<SkillData>(itemId) : nullptr;
    if (!item) return;
    // The kind picks the slot. A skill that is none of the three, such as a trophy, has no slot
    // and returns before it is marked as used.
    if (item->isBat()) {
        equipPowerSkill(item);
    } else if (item->isShoe()) {
        equipSpeedSkill(item);
    } else if (item->isGlove()) {
        equipTimingSkill(item);
    } else {
        return;
    }
    item->markAsUsed();
}

void ItemsDataManager::equipStyleItem(const std::string& itemId) {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::equipStyleItem.");
        return;
    }
    StyleData* item = _stylesById ? _stylesById->get<StyleData>(itemId) : nullptr;
    if (!item) return;
    // Outfits and headwear have a slot; another style, such as a shot, changes nothing here.
    if (item->isOutfit()) {
        equipOutfitStyle(item);
    } else if (item->isHeadWear()) {
        equipHeadWearStyle(item);
    } else {
        return;
    }
    item->markAsUsed();
}

// Finds an item of either class by id and logs a failure under the name of the calling operation.
// Skills and styles are separate classes, so the result is a plain Ref and callers find out the
// class with dynamic_cast, which gives null for a null item as well.
eng::Ref* ItemsDataManager::findItemForOperation(const std::string& itemId, const char* operation) const {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsDataManager::%s.", operation);
        return nullptr;
    }
    eng::Ref* item = _stylesById ? _stylesById->objectForKey(itemId) : nullptr;
    if (!item && _skillsById) item = _skillsById->objectForKey(itemId);
    if (!item) eng::log("ERROR: Unknown item id passed to ItemsDataManager::%s.\nNo such item exists.", operation);
    return item;
}

void ItemsDataManager::setAvailabilityOfItem(const std::string& itemId) {
    eng::Ref* item = findItemForOperation(itemId, "setAvailabilityOfItem");
    // Stays empty if the item is unknown or belongs to no bundle, and getItemBundleObject()
    // answers an empty id with null.
    std::string bundleId;
    if (auto* style = dynamic_cast<StyleData*>(item)) {
        style->setAvailability();
        bundleId = style->getBundleId();
    } else if (auto* skill = dynamic_cast<SkillData*>(item)) {
        skill->setAvailability();
        bundleId = skill->getBundleId();
    }
    // Keeps the bundle's count in step with its pieces: from three locked pieces, unlocking one
    // leaves two.
    if (ItemBundle* bundle = getItemBundleObject(bundleId)) bundle->decrementLockedItemsCount();
}

void ItemsDataManager::setNewFlagOfItem(const std::string& itemId) {
    eng::Ref* item = findItemForOperation(itemId, "setNewFlagOfItem");
    if (auto* style = dynamic_cast<StyleData*>(item)) {
        // The item offers just a toggle, so the flag is tested first; otherwise a second call
        // would switch it off.
        if (!style->isNewStyleItem()) style->toggleNewFlag();
    } else if (auto* skill = dynamic_cast<SkillData*>(item)) {
        if (!skill->isNewSkillItem()) skill->toggleNewFlag();
    }
}

void ItemsDataManager::clearNewFlagOfItem(const std::string& itemId) {
    eng::Ref* item = findItemForOperation(itemId, "clearNewFlagOfItem");
    // Remembers whether the flag really went from on to off, which decides if the save is touched.
    bool cleared = false;
    if (auto* style = dynamic_cast<StyleData*>(item)) {
        if (style->isNewStyleItem()) {
            style->toggleNewFlag();
            cleared = true;
        }
    } else if (auto* skill = dynamic_cast<SkillData*>(item)) {
        if (skill->isNewSkillItem()) {
            skill->toggleNewFlag();
            cleared = true;
        }
    }
    // The save's flag is a toggle too. Passing on a call that changed nothing would flip the saved
    // flag out of step with the item.
    if (!cleared) return;
    if (CUserDataManager* save = KXShellController::getInstance()->getUserDataControllerObject())
        save->toggleNewFlagOfItem(itemId);
}

void ItemsDataManager::markItemAsUsed(const std::string& itemId) {
    eng::Ref* item = findItemForOperation(itemId, "markItemAsUsed");
    if (auto* style = dynamic_cast<StyleData*>(item)) {
        style->markAsUsed();
    } else if (auto* skill = dynamic_cast<SkillData*>(item)) {
        skill->markAsUsed();
    }
}

SkillData* ItemsDataManager::skillToUnlockOnLevelCompletion(const std::string& levelId) const {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to ItemsData::skillToUnlockOnLevelCompletion.");
        return nullptr;
    }
    // The order of the lists settles ties: if a bat and a trophy both unlock on the same level,
    // the bat is returned.
    for (const eng::Array* list : {_bats, _shoes, _gloves, _trophies}) {
        if (!list) continue;
        for (eng::Ref* object : *list) {
            auto* skill = static_cast<SkillData*>(object);
            SkillUnlockInfo* unlock = skill->getSkillUnlockInfo();
            // The threshold is compared with the level id as text, so "7" and "07" differ. Skills
            // without unlock information are passed over.
            if (unlock && unlock->getSkillUnlockThreshold() == levelId) return skill;
        }
    }
    return nullptr;
}

// Forgets the equipped items without releasing them, as the slots own nothing. The items' own
// flags and the save are left alone, so this is not the same as unequipping.
void ItemsDataManager::emptySlots() {
    _equippedOutfit = nullptr;
    _equippedHeadWear = nullptr;
    _equippedPowerSkill = nullptr;
    _equippedSpeedSkill = nullptr;
    _equippedTimingSkill = nullptr;
}

// Drops the maps and lists that keep the items alive. Callers run emptySlots() first, so no slot
// is left pointing at a released item.
void ItemsDataManager::releaseCatalogue() {
    eng::safeRelease(_stylesById);
    eng::safeRelease(_skillsById);
    eng::safeRelease(_bundlesById);
    eng::safeRelease(_shots);
    eng::safeRelease(_outfits);
    eng::safeRelease(_headwear);
    eng::safeRelease(_bats);
    eng::safeRelease(_gloves);
    eng::safeRelease(_shoes);
    eng::safeRelease(_trophies);
}
