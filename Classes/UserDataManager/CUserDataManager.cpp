/*
 * Turns the save file into a model, books results, items and money in it, and hands its tree back
 * to the writer thread. The constructor loads the file; later calls change _userData in memory.
 * The currency calls ask for a write themselves, while the level and item calls leave that to
 * their caller. Match results and used items go to the save model and to the level or item
 * catalogue, as both hold such state. Skill values come from the catalogue, not from the save.
 * Writes finish later, in completions that use this object, so the destructor drains the writer
 * before it lets the model go.
 */
#include "Classes/UserDataManager/CUserDataManager.h"

#include <cerrno>
#include <limits>

#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/SkillModifierInfo.h"
#include "Classes/ItemsDataManager/StyleData.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CItemInfo.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "Classes/UserDataManager/CUserData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileWriter.h"
#include "engine/Log.h"

namespace {

// Pairs an equipment kind with the id of the item a player falls back on. The row number in the
// table below also serves as the index of the kind's category in validateUserItemsList.
struct EquipmentSlot {
    item_type kind;
    const char* defaultId;
};

// The five equipment categories in the order the repair works through them.
const EquipmentSlot kEquipmentSlots[] = {
    {ITEM_TYPE_BAT, "com.glentworks.bramlow2.bat00"},           {ITEM_TYPE_SHOES, "com.glentworks.bramlow2.shoes00"},
    {ITEM_TYPE_GLOVES, "com.glentworks.bramlow2.gloves00"},     {ITEM_TYPE_OUTFIT, "com.glentworks.bramlow2.outfit00"},
    {ITEM_TYPE_HEADWEAR, "com.glentworks.bramlow2.headwear00"},
};
// Derived from the table, so the category array in validateUserItemsList grows with it when a row
// is added.
constexpr size_t kSlotCount = sizeof kEquipmentSlots / sizeof kEquipmentSlots[0];

// Answers a pointer into the table itself, not a copy: the caller subtracts kEquipmentSlots from
// it to get the row number. Null means a kind that has no row, such as a shot or a trophy.
const EquipmentSlot* slotOf(item_type kind) {
    for (const EquipmentSlot& slot : kEquipmentSlots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

// A missing skill and a skill without a modifier both count as 0, so callers can pass on whatever
// the catalogue answers.
unsigned enhancementOf(const SkillData* skill) {
    const SkillModifierInfo* modifier = skill ? skill->getSkillModifierInfo() : nullptr;
    return modifier ? modifier->getSkillEnhacementValue() : 0;
}

// Both catalogues are asked for anew at each use instead of being kept, and the callers test the
// answer for null.
ItemsDataManager* itemCatalogue() { return KXShellController::getInstance()->getItemsDataControllerObject(); }
CLevelDataManager* levelCatalogue() { return KXShellController::getInstance()->getLevelDataControllerObject(); }

}  // namespace

CUserDataManager::CUserDataManager() { loadSaveFile(); }

CUserDataManager::~CUserDataManager() {
    // The completions of its writes speak of this manager: they run first.
    eng::FileWriter* writer = eng::FileWriter::getInstance();
    while (writer->pendingCount() > 0) writer->flush();
    writer->deliverCompletions();
    // Released last because a completion delivered just above may still announce the balance or
    // take a change back, and both read the model.
    eng::safeRelease(_userData);
}

// Tries the saved file, then falls back on the new player's save, but the fallback is taken only
// after the damaged file has been moved aside. If it cannot be moved, save stays null and no model
// exists, which makes writeToUserDataJSON refuse to write over the file.
void CUserDataManager::loadSaveFile() {
    eng::Dictionary* save = parseJSONFileAsDict(kSaveFileName, kSaveFileName);
    // Without a level list that reads whole a save builds no model, or one
    // that writes back less than it holds: as good as unreadable.
    if (save && !CUserData::levelListOf(save)) save = nullptr;
    // Reached with a null save either because parsing failed or because the level list did not
    // read whole. The existence test keeps the move to a file that is really on the writable path.
    if (!save && doesFileExist(kSaveFileName, true)) {
        // A save on the writable path that does not read: move its bytes out
        // of the way, so that the next write cannot destroy them, and start
        // from the new player's save.
        const std::string sideName = keepDamagedFileAside(kSaveFileName);
        if (!sideName.empty()) {
            eng::log(
                "ERROR: CUserDataManager: the saved \"%s\" could not be read. It is kept as \"%s\" and the new "
                "player's save is used.\n",
                kSaveFileName, sideName.c_str());
            save = parseJSONFileAsDict(kSaveFileName, "");
        } else {
            eng::log(
                "ERROR: CUserDataManager: the saved \"%s\" could not be read, nor be kept aside. No save model is "
                "built, so that the file is not overwritten.\n",
                kSaveFileName);
        }
    }
    if (!save) ENG_ASSERT(false, "FATAL ERROR: Failed to parse userData.json");
    if (!initializeUserDataManager(save)) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize UserDataManager.");
    readPayments(save);
}

// Builds the new model completely before touching the old one, so a null or unusable save leaves
// _userData as it was.
bool CUserDataManager::initializeUserDataManager(eng::Dictionary* save) {
    if (!save) {
        eng::log("ERROR: No data available to create an array. CUserDataManager::initializeUserDataManager failed!\n");
        return false;
    }
    CUserData* model = CUserData::create(save);
    if (!model) {
        eng::log("ERROR: CUserDataManager::initializeUserDataManager failed to initialize the UserData object.\n");
        return false;
    }
    // The new model is retained before the old one is released; create hands over no lasting
    // reference, and the matching release is in the destructor or in the next swap.
    model->retain();
    eng::safeRelease(_userData);
    _userData = model;
    // Has to follow the assignment, since announceBalance reads the amount from _userData.
    announceBalance();
    setUnlockedFlagOfUnlockedLevels();
    return true;
}

// Differs from initializeUserDataManager in repairing the items first and in sending no balance
// event. _owed and _bonusCollection are not touched here, so this device's payments carry over to
// the new model.
bool CUserDataManager::recreateUserData(eng::Dictionary* save) {
    if (!save) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::recreateUserData.\n");
        return false;
    }
    eng::Array* repaired = validateUserItemsList(save->get<eng::Array>("items"));
    if (!repaired) return false;
    // The repaired list replaces the caller's before the model is built, so the dictionary stays
    // changed even when the build then fails.
    save->setObject(repaired, "items");
    CUserData* model = CUserData::create(save);
    if (!model) {
        eng::log("ERROR: CUserDataManager::recreateUserData failed to initialize the UserData object.\n");
        return false;
    }
    model->retain();
    eng::safeRelease(_userData);
    _userData = model;
    setUnlockedFlagOfUnlockedLevels();
    return true;
}

// Fills a dictionary in the save's own format, with flags as text, and lets CItemInfo read it like
// a loaded item. The item starts unequipped; validateUserItemsList decides whether to equip it. A
// kind without a row in the table gives null.
CItemInfo* CUserDataManager::createDefaultItem(item_type kind) {
    const EquipmentSlot* slot = slotOf(kind);
    if (!slot) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::createDefaultItem.\n");
        return nullptr;
    }
    eng::Dictionary* object = eng::Dictionary::create();
    object->setObject(eng::String::create(slot->defaultId), "id");
    object->setObject(eng::String::create("default"), "unlocked");
    object->setObject(eng::String::create("false"), "equipped");
    object->setObject(eng::String::create("false"), "unused");
    object->setObject(eng::String::create("false"), "new");
    return CItemInfo::create(object);
}

void CUserDataManager::addDefaultItem(eng::Array* records, item_type kind) {
    if (!records) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::addDefaultItem.\n");
        return;
    }
    if (CItemInfo* record = createDefaultItem(kind)) records->addObject(record);
}

void CUserDataManager::addDefaultItems(eng::Array* records) {
    for (const EquipmentSlot& slot : kEquipmentSlots) addDefaultItem(records, slot.kind);
}

// Sorts the items into the five equipment categories and leaves each with its default item and one
// equipped item. Example: a save with bat01 and bat02 both equipped and no bat00 keeps bat01
// equipped, takes bat02 off and gains an unequipped bat00; with no shoes at all, shoes00 is added
// and equipped. Items outside the categories come first in the result, in their old order,
// followed by the categories in table order.
eng::Array* CUserDataManager::validateUserItemsList(eng::Array* items) {
    if (!items) {
        eng::log("ERROR: Invalid input arguments passed to CUserDataManager::validateUserItemsList");
        return nullptr;
    }
    eng::Array* result = eng::Array::create();
    eng::Array* others = eng::Array::create();

    // An empty list needs no sorting and hence no catalogue: the five defaults are made
    // unequipped, and one toggle each equips them.
    if (items->empty()) {
        addDefaultItems(others);
        for (eng::Ref* record : *others) static_cast<CItemInfo*>(record)->toggleEquipped();
    } else {
        // The save's records do not tell the kind of an item, so the catalogue has to class them
        // by id. Without it the repair gives up rather than guess, and recreateUserData keeps the
        // current model.
        ItemsDataManager* catalogue = itemCatalogue();
        if (!catalogue) {
            eng::log("ERROR: CUserDataManager::validateUserItemsList needs the item catalogue to class the items.\n");
            return nullptr;
        }
        struct Category {
            eng::Array* records;
            bool hasDefault;
            unsigned equipped;
        };
        Category categories[kSlotCount];
        for (Category& category : categories) category = {eng::Array::create(), false, 0};

        for (eng::Ref* object : *items) {
            // An entry that is not a dictionary reaches create as null. Entries that yield no
            // record are dropped from the result.
            CItemInfo* record = CItemInfo::create(dynamic_cast<eng::Dictionary*>(object));
            if (!record) continue;
            const item_type kind = catalogue->getItemType(record->getItemId());
            const EquipmentSlot* slot = slotOf(kind);
            // Kinds without an equipment slot have no default and no limit on what is equipped, so
            // their records pass through unchanged.
            if (!slot) {
                others->addObject(record);
                continue;
            }
            // slot points into kEquipmentSlots, so the difference is its row number: gloves, the
            // third row, give index 2.
            Category& category = categories[slot - kEquipmentSlots];
            // The first equipped record of a category wins; later ones are toggled off, which
            // makes the order of the incoming list matter.
            if (record->isEquipped()) {
                if (category.equipped > 0) {
                    record->toggleEquipped();
                } else {
                    category.equipped = 1;
                }
            }
            if (record->getItemId() == slot->defaultId) category.hasDefault = true;
            category.records->addObject(record);
        }

        // Has to run before the equipping below: a category that came in empty then holds its
        // default, and there is something to equip.
        for (size_t i = 0; i < kSlotCount; ++i) {
            if (!categories[i].hasDefault) addDefaultItem(categories[i].records, kEquipmentSlots[i].kind);
        }
        // Equips the first record in list order, which need not be the default: with shoes01
        // listed before shoes00 and neither equipped, shoes01 is chosen.
        for (Category& category : categories) {
            if (category.equipped == 0 && !category.records->empty())
                static_cast<CItemInfo*>(category.records->getFirstObject())->toggleEquipped();
        }
        for (Category& category : categories) {
            for (eng::Ref* record : *category.records) others->addObject(record);
        }
    }

    // The records served only the repair. The list goes back into a save tree, so each one becomes
    // a dictionary again.
    for (eng::Ref* record : *others) result->addObject(static_cast<CItemInfo*>(record)->toDictionary());
    return result;
}

// True means that the write was asked for, not that it succeeded; the outcome comes through done.
// Without a model it returns before the completion is even made, so done is not called.
bool CUserDataManager::writeToUserDataJSON(std::function<void(bool written)> done) {
    if (!_userData) return false;
    eng::Dictionary* tree = _userData->toUserDataDictionary();
    // Payments live in this class and not in the model. Adding them to the same tree puts the
    // balance and what is still owed into one write, so the file cannot hold one without the
    // other.
    if (tree) addPaymentsTo(tree);
    // Holds its own copy of done, because it runs after this call has returned.
    auto reported = [done](bool written, int error) {
        if (!written)
            eng::log("ERROR: CUserDataManager::writeToUserDataJSON failed to write to \"%s\".\nError number: %d\n",
                     kSaveFileName, error);
        if (done) done(written);
    };
    if (!tree || !writeDataToJSONFileLater(tree, kSaveFileName, "writeDataToJSONFile", reported)) {
        eng::log(
            "ERROR: CUserDataManager::writeToUserDataJSON failed to generate the JSON string from the UserData model "
            "object.\n");
        return false;
    }
    return true;
}

// ---- Levels ----

bool CUserDataManager::updateUserStats(eng::Dictionary* matchStats, unsigned score, bool newBest) {
    if (!matchStats || !matchStats->hasKey("id") || !matchStats->hasKey("stars")) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::updateUserStats.\n");
        return false;
    }
    // The id and the stars arrive as text in matchStats, while score and newBest come from the
    // caller as they are.
    const std::string levelId = matchStats->textForKey("id");
    const unsigned stars = eng::String::uintOf(matchStats->textForKey("stars"));
    // The catalogue goes first and so vets the id: an unknown level stops here, before the save
    // could gain a record for it.
    if (!updateStateOfLevelData(levelId, stars, score, newBest)) return false;
    return updateLevelInfoInUserData(levelId, stars, score, newBest);
}

bool CUserDataManager::updateStateOfLevelData(const std::string& levelId, unsigned stars, unsigned score,
                                              bool newBest) {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::updateStateOfLevelData.\n");
        return false;
    }
    CLevelDataManager* levels = levelCatalogue();
    CLevelData* level = levels ? levels->getLevelDataInfo(levelId) : nullptr;
    if (!level) {
        eng::log("ERROR: CUserDataManager::updateStateOfLevelData: invalid level id \"%s\".\n", levelId.c_str());
        return false;
    }
    // The caller's newBest is trusted here; score is not compared with the old best.
    if (newBest) level->updateBestPerformance(score);
    // Stars only go up: after 3 stars, a match that earns 2 leaves the level at 3.
    if (level->getStarsEarned() < stars) level->updateStarsEarned(stars);
    return true;
}

bool CUserDataManager::updateLevelInfoInUserData(const std::string& levelId, unsigned stars, unsigned score,
                                                 bool newBest) {
    if (levelId.empty() || !_userData) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::updateLevelInfoInUserData.\n");
        return false;
    }
    // A level already played has its record updated in place. The code further down is for the
    // first result of a level.
    if (CLevelInfo* record = _userData->getLevelInfoObject(levelId.c_str())) {
        _userData->updateLevelStatsInUserData(record, stars, score, newBest);
        return true;
    }
    eng::Dictionary* object = eng::Dictionary::create();
    // Numbers are stored as text, the form in which the record reads its fields.
    auto number = [object](unsigned value, const char* key) {
        object->setObject(eng::String::create(std::to_string(value)), key);
    };
    object->setObject(eng::String::create(levelId), "id");
    object->setObject(eng::String::create(getStarsMetricForLevel(levelId)), "metric");
    number(score, "best");
    number(stars, "stars");
    // The match being booked counts as the first play, so a new record starts at 1 and not at 0.
    number(1, "playedCount");
    // Stores the values of the skills equipped at this moment along with the first result.
    number(getUserPowerSkillValue(), "power");
    number(getUserSpeedSkillValue(), "speed");
    number(getUserTimingSkillValue(), "timing");
    CLevelInfo* record = CLevelInfo::create(object);
    if (!record) return false;
    _userData->addLevelInfoObjectToUserData(record);
    return true;
}

// Takes the unit from the level catalogue, as a new level has no save record yet. An empty text
// stands for an empty or unknown id.
std::string CUserDataManager::getStarsMetricForLevel(const std::string& levelId) {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::getStarsMetricForLevel.\n");
        return "";
    }
    CLevelDataManager* levels = levelCatalogue();
    CLevelData* level = levels ? levels->getLevelDataInfo(levelId) : nullptr;
    if (!level) {
        eng::log("ERROR: CUserDataManager::getStarsMetricForLevel: invalid level id \"%s\".\n", levelId.c_str());
        return "";
    }
    return starsThresholdUnitToString(level->getStarThresholdUnitForLevel());
}

namespace {

// Shared lookup for the per-level calls, which name themselves in operation for the log. A null or
// empty id is logged; a level without a record gives a quiet null, since not having played a level
// is no error.
CLevelInfo* recordOf(CUserData* model, const char* levelId, const char* operation) {
    if (!levelId || !*levelId) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::%s.\n", operation);
        return nullptr;
    }
    return model ? model->getLevelInfoObject(levelId) : nullptr;
}

}  // namespace

unsigned CUserDataManager::getPlayedCountForLevel(const char* levelId) {
    CLevelInfo* record = recordOf(_userData, levelId, "getPlayedCountForLevel");
    return record ? record->getPlayedCount() : 0;
}

// Raises the count of an existing record and makes none: for a level without one it answers false,
// and updateLevelInfoInUserData starts the count at 1. The file is not written here.
bool CUserDataManager::incrementPlayedCountForLevel(const char* levelId) {
    CLevelInfo* record = recordOf(_userData, levelId, "incrementPlayedCountForLevel");
    if (!record) return false;
    record->incrementPlayedCount();
    CLevelDataManager* levels = levelCatalogue();
    // The catalogue is given the record's total instead of being raised by one itself, so the two
    // counts cannot drift apart. A missing catalogue entry does not undo the count in the save.
    if (CLevelData* level = levels ? levels->getLevelDataInfo(levelId) : nullptr)
        level->updatePlayedCount(record->getPlayedCount());
    return true;
}

bool CUserDataManager::incrementFailedCountForLevel(const char* levelId) {
    CLevelInfo* record = recordOf(_userData, levelId, "incrementFailedCountForLevel");
    if (!record) return false;
    record->incrementFailedCount();
    return true;
}

// A level without a record reads as 0, the same as one that was never failed.
unsigned CUserDataManager::getFailedCountForLevel(const char* levelId) {
    CLevelInfo* record = recordOf(_userData, levelId, "getFailedCountForLevel");
    return record ? static_cast<unsigned>(record->getFailedCount()) : 0;
}

void CUserDataManager::resetLevelFailedCountFromLevelInfo() {
    if (_userData) _userData->resetLevelFailedCountFromLevelInfo();
}

// Adds up the save's records by index, so levels without a record add nothing: records with 3, 1
// and 2 stars give 6.
unsigned CUserDataManager::getTotalStarsEarned() const {
    unsigned total = 0;
    const unsigned count = _userData ? _userData->getNumberOfLevelsPlayed() : 0;
    for (unsigned i = 0; i < count; ++i) total += _userData->getLevelInfoObject(i)->getStarsEarned();
    return total;
}

void CUserDataManager::resetUserStats() {
    if (_userData) _userData->resetLevelsInfoArray();
}

// ---- Items, avatar and skills ----

namespace {

// The counterpart of recordOf for items: an empty id is logged, while an item the player does not
// own is a quiet null. isItemAvailable relies on that null as its answer.
CItemInfo* itemRecordOf(CUserData* model, const std::string& itemId, const char* operation) {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CUserDataManager::%s.\n", operation);
        return nullptr;
    }
    return model ? model->getItemInfoObject(itemId) : nullptr;
}

}  // namespace

bool CUserDataManager::isItemAvailable(const std::string& itemId) {
    return itemRecordOf(_userData, itemId, "isItemAvailable") != nullptr;
}

bool CUserDataManager::isItemEquipped(const std::string& itemId) {
    CItemInfo* record = itemRecordOf(_userData, itemId, "isItemEquipped");
    return record && record->isEquipped();
}

// Flips this one record. Another equipped item of the same category keeps its state, so swapping
// two items takes a call for each.
void CUserDataManager::toggleItemState(const std::string& itemId) {
    if (CItemInfo* record = itemRecordOf(_userData, itemId, "toggleItemState")) record->toggleEquipped();
}

void CUserDataManager::toggleNewFlagOfItem(const std::string& itemId) {
    if (CItemInfo* record = itemRecordOf(_userData, itemId, "toggleNewFlagOfItem")) record->toggleNew();
}

// Tells the save record and the catalogue separately, because getUnlockedShots reads the unused
// state from the catalogue's style while the file is made from the save. The catalogue is told
// even when the save has no record of the item.
void CUserDataManager::markItemAsUsed(const std::string& itemId) {
    if (CItemInfo* record = itemRecordOf(_userData, itemId, "markItemAsUsed")) record->markAsUsed();
    if (ItemsDataManager* catalogue = itemCatalogue(); catalogue && !itemId.empty()) catalogue->markItemAsUsed(itemId);
}

eng::Dictionary* CUserDataManager::getUnlockedShots() {
    ItemsDataManager* catalogue = itemCatalogue();
    const unsigned count = _userData ? _userData->getNumberOfItemsAvailable() : 0;
    eng::Dictionary* shots = nullptr;
    // With no catalogue the loop does not run, and the answer is null as for a save without shots.
    for (unsigned i = 0; catalogue && i < count; ++i) {
        const std::string itemId = _userData->getItemInfoObject(i)->getItemId();
        StyleData* style = itemId.empty() ? nullptr : catalogue->getStyleItemObject(itemId);
        if (!style || !style->isShot()) continue;
        // Created at the first shot found, so that null, and not an empty dictionary, means there
        // are none.
        if (!shots) shots = eng::Dictionary::create();
        shots->setObject(eng::String::create(boolToString(style->isStyleUnused())), style->getStyleName());
    }
    return shots;
}

// Reads the skill the catalogue holds as equipped; no catalogue, no equipped skill or no modifier
// gives 0. The speed and timing versions work the same way.
unsigned CUserDataManager::getUserPowerSkillValue() const {
    ItemsDataManager* catalogue = itemCatalogue();
    return catalogue ? enhancementOf(catalogue->getEquippedPowerSkill()) : 0;
}

unsigned CUserDataManager::getUserSpeedSkillValue() const {
    ItemsDataManager* catalogue = itemCatalogue();
    return catalogue ? enhancementOf(catalogue->getEquippedSpeedSkill()) : 0;
}

unsigned CUserDataManager::getUserTimingSkillValue() const {
    ItemsDataManager* catalogue = itemCatalogue();
    return catalogue ? enhancementOf(catalogue->getEquippedTimingSkill()) : 0;
}

// Answers true while there is no model, so a caller gets a usable avatar in either case.
bool CUserDataManager::isMaleAvatar() const { return !_userData || _userData->isMaleAvatar(); }

void CUserDataManager::toggleAvatarGender() {
    if (_userData) _userData->toggleAvatarGender();
}

// Both the id 0 and the exact display name have to match; without a model the answer is false.
bool CUserDataManager::isDummyUser() const {
    return _userData && _userData->getUserId() == 0 && _userData->getDisplayName() == "Dummy User";
}

bool CUserDataManager::isNewItemUnlocked(item_type kind) const {
    const ItemsDataManager* catalogue = itemCatalogue();
    if (!catalogue) return false;
    switch (kind) {
        case ITEM_TYPE_BAT:
            return catalogue->isNewBatUnlocked();
        case ITEM_TYPE_SHOES:
            return catalogue->isNewShoeUnlocked();
        case ITEM_TYPE_GLOVES:
            return catalogue->isNewGloveUnlocked();
        case ITEM_TYPE_TROPHY:
            return catalogue->isNewTrophyUnlocked();
        case ITEM_TYPE_SHOT:
            return catalogue->isNewShotUnlocked();
        case ITEM_TYPE_OUTFIT:
            return catalogue->isNewOutfitUnlocked();
        case ITEM_TYPE_HEADWEAR:
            return catalogue->isNewHeadWearUnlocked();
    }
    // Reached for kinds that have no case above.
    return false;
}

// Adds the best available skill of each of the three kinds, whether or not it is equipped.
// Example: available power skills of 10 and 25, no speed skill and a timing skill of 15 give 25 +
// 0 + 15 = 40.
unsigned CUserDataManager::getTotalModifierValuesOfAvailableItems() {
    const ItemsDataManager* catalogue = itemCatalogue();
    if (!catalogue) return 0;
    using Count = unsigned (ItemsDataManager::*)() const;
    using At = SkillData* (ItemsDataManager::*)(unsigned) const;
    // Pairs each kind's count method with its lookup by index, so that one loop serves all three.
    // The two entries of a row must belong to the same kind, or the index would run against the
    // wrong count.
    const struct {
        Count count;
        At at;
    } kinds[] = {
        {&ItemsDataManager::getNumberOfPowerSkills, &ItemsDataManager::getPowerSkillObject},
        {&ItemsDataManager::getNumberOfSpeedSkills, &ItemsDataManager::getSpeedSkillObject},
        {&ItemsDataManager::getNumberOfTimingSkills, &ItemsDataManager::getTimingSkillObject},
    };
    unsigned total = 0;
    for (const auto& kind : kinds) {
        unsigned best = 0;
        const unsigned count = (catalogue->*kind.count)();
        for (unsigned i = 0; i < count; ++i) {
            const SkillData* skill = (catalogue->*kind.at)(i);
            // Skills that are not available are passed over, so a strong locked skill does not
            // raise the total.
            if (skill && skill->isSkillAvailable() && enhancementOf(skill) > best) best = enhancementOf(skill);
        }
        total += best;
    }
    return total;
}

// ---- Currency ----

void CUserDataManager::announceBalance() const {
    // Needs a model, as _userData is read without a test. The amount travels in the event as text.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "currency_updated", eng::String::create(std::to_string(_userData->getUserDollarAmount())));
}

// Takes back what was really added and not what was asked for. With a 32-bit unsigned and a
// balance of 4294967290, adding 10 adds only 5; undoing 10 would leave the player 5 short.
bool CUserDataManager::addCurrency(unsigned amount, std::function<void(bool)> settled) {
    if (!_userData) {
        eng::log("ERROR: CUserDataManager::addCurrency has no save data to add to.\n");
        return false;
    }
    const unsigned added = raiseBalance(amount);
    writeChange([this, added] { lowerBalance(added); }, std::move(settled));
    return true;
}

bool CUserDataManager::deductCurrency(unsigned amount, std::function<void(bool)> settled) {
    if (!_userData) {
        eng::log("ERROR: CUserDataManager::deductCurrency has no save data to deduct from.\n");
        return false;
    }
    const unsigned balance = _userData->getUserDollarAmount();
    // This test keeps the subtraction below from wrapping. A refused deduction changes and writes
    // nothing, and settled is not called; the return value is the answer.
    if (balance < amount) return false;
    _userData->setUserDollarAmount(balance - amount);
    writeChange([this, amount] { raiseBalance(amount); }, std::move(settled));
    return true;
}

// Measures the room left before adding, because the sum itself could wrap round to a small
// balance. The caller needs the returned amount to be able to undo exactly this step.
unsigned CUserDataManager::raiseBalance(unsigned amount) {
    const unsigned balance = _userData->getUserDollarAmount();
    const unsigned room = std::numeric_limits<unsigned>::max() - balance;
    const unsigned added = amount > room ? room : amount;
    _userData->setUserDollarAmount(balance + added);
    return added;
}

// Stops at 0, since money may have been spent between a credit and its undoing: a credit of 100 on
// 50, then 120 spent, leaves 30, and taking back 100 gives 0 instead of wrapping.
void CUserDataManager::lowerBalance(unsigned amount) {
    const unsigned balance = _userData->getUserDollarAmount();
    _userData->setUserDollarAmount(amount > balance ? 0 : balance - amount);
}

// Expects the change to be in the model already. takeBack applies a difference to the current
// balance instead of restoring an old one, so other changes made while the write was under way
// survive. The repeated write after a failure has no completion of its own, so if it fails too it
// is logged and not tried again from here.
void CUserDataManager::writeChange(std::function<void()> takeBack, std::function<void(bool)> settled) {
    // A balance the save does not hold would be lost at the next start, or
    // spent twice: it stands, and is shown, only once written.
    writeToUserDataJSON([this, takeBack, settled](bool written) {
        if (written) {
            announceBalance();
        } else if (_userData) {
            // Comes before the log line and the new write, as both use the corrected balance.
            takeBack();
            eng::log("ERROR: CUserDataManager: the save could not be written; the balance stays %u.\n",
                     _userData->getUserDollarAmount());
            // Writes asked for since held the change too: the file follows memory again.
            writeToUserDataJSON();
        }
        // Called last, so that a handler that reads the balance finds it announced or already
        // taken back.
        if (settled) settled(written);
    });
}
