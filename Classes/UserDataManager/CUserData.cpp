/*
 * Loads the player's save into one model, keeps the catalogues informed of it, and writes it back
 * as a tree. create passes the save to initializeUserData, which reads the scalars and flags
 * first, then the level records, and the item records only if the levels were accepted. Each
 * record is stored here and also pushed into its catalogue. The two record arrays double as load
 * state: while either is null, toUserDataDictionary writes nothing. Later changes go to the
 * records and scalars and reach a tree at the next toUserDataDictionary call.
 */
#include "Classes/UserDataManager/CUserData.h"

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/ItemsDataManager/SkillModifierInfo.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CItemInfo.h"
#include "Classes/UserDataManager/CLevelInfo.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

// The default counts only when the key is absent; a key that is present is decided by its text.
bool readBool(const eng::Dictionary* save, const char* key, bool whenAbsent) {
    return save->hasKey(key) ? eng::String::boolOf(save->textForKey(key)) : whenAbsent;
}

void setText(eng::Dictionary* tree, const std::string& text, const char* key) {
    tree->setObject(eng::String::create(text), key);
}

void setNumber(eng::Dictionary* tree, unsigned value, const char* key) {
    tree->setObject(eng::String::create(std::to_string(value)), key);
}

// A missing skill or a skill without a modifier counts as strength 0, so callers can pass the
// equipped skill without testing it.
unsigned enhancementOf(const SkillData* skill) {
    const SkillModifierInfo* modifier = skill ? skill->getSkillModifierInfo() : nullptr;
    return modifier ? modifier->getSkillEnhacementValue() : 0;
}

}  // namespace

CUserData* CUserData::create(eng::Dictionary* save) {
    if (!save) {
        eng::log("ERROR: Invalid input argument passed to CUserData::create.\n");
        return nullptr;
    }
    // A model whose levels did not read can never be written: every later
    // save of the session would be lost, so none is made.
    return eng::create<CUserData>([save](CUserData* model) {
        if (model->initializeUserData(save)) return true;
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize UserData object.");
        return false;
    });
}

CUserData::~CUserData() {
    eng::safeRelease(_levels);
    eng::safeRelease(_items);
}

// One table serves both loading and writing, so a flag added here is read and saved under the same
// key. The pointers lead into this object and must not outlive it. Keys have to be unique, since
// all of them go into one dictionary.
std::vector<CUserData::FlagSlot> CUserData::flagSlots() {
    return {
        {"playedSlog", &_slogPlayed},
        {"playedChase", &_chasePlayed},
        {"playedSurvive", &_survivePlayed},
        {"playedSixes", &_sixesPlayed},
        {"playedBoundaries", &_boundariesPlayed},
        {"playedNoDots", &_noDotsPlayed},
        {"playedSixDerby", &_sixDerbyPlayed},
        {"playedTimeAttack", &_timeAttackPlayed},
        {"playedConsecutiveSixes", &_consecutiveSixesPlayed},
        {"playedConsecutiveBoundaries", &_consecutiveBoundariesPlayed},
        {"playedLastManStanding", &_lastManStandingPlayed},
        {"playedBowlerRating", &_bowlerRatingViewed},
        {"playedFlair", &_flairViewed},
        {"playedConfidence", &_confidenceViewed},
        {"playedPower", &_powerViewed},
        {"playedSpeed", &_speedViewed},
        {"playedTiming", &_timingViewed},
    };
}

// Null marks a level type without a flag: isLevelTypePlayed then answers false and
// markLevelTypeAsPlayed does nothing. A new type with a flag needs a case here as well as an entry
// in flagSlots.
bool* CUserData::flagOfLevelType(level_type type) {
    switch (type) {
        case LEVEL_TYPE_SLOG:
            return &_slogPlayed;
        case LEVEL_TYPE_SURVIVE:
            return &_survivePlayed;
        case LEVEL_TYPE_CHASE:
            return &_chasePlayed;
        case LEVEL_TYPE_BOUNDARIES:
            return &_boundariesPlayed;
        case LEVEL_TYPE_SIXES:
            return &_sixesPlayed;
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return &_consecutiveBoundariesPlayed;
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return &_consecutiveSixesPlayed;
        case LEVEL_TYPE_NO_DOTS:
            return &_noDotsPlayed;
        case LEVEL_TYPE_SIX_DERBY:
            return &_sixDerbyPlayed;
        case LEVEL_TYPE_TIME_ATTACK:
            return &_timeAttackPlayed;
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return &_lastManStandingPlayed;
        default:
            return nullptr;
    }
}

bool CUserData::initializeUserData(eng::Dictionary* save) {
    if (!save) {
        eng::log("ERROR: Invalid input argument passed to CUserData::initializeUserData.\n");
        return false;
    }
    _userId = eng::String::clampedUintOf(save->textForKey("userId"));
    // A save without this key takes the count from the settings store, and 1 if the store has none
    // either.
    _bundleUpsellShownCount = save->hasKey("bundleUpsellShownCount")
                                  ? eng::String::clampedIntOf(save->textForKey("bundleUpsellShownCount"))
                                  : eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kUpsellCount, 1);
    _maleAvatar = readBool(save, "maleAvatar", true);
    _showAds = readBool(save, "showAds", true);
    _displayName = save->textForKey("displayName");
    // The version comes from the running build and not from the save, so the next written tree
    // names the build that wrote it.
    _versionStore = KX::Helper::getVersionBuildForUserData();
    for (const FlagSlot& slot : flagSlots()) *slot.flag = readBool(save, slot.key, false);

    // A save without the key starts with one unlocked challenge. The value has to be known before
    // readLevels, which hands it to the level catalogue.
    _unlockedChallenges =
        save->hasKey("unlockedChallenges") ? eng::String::clampedUintOf(save->textForKey("unlockedChallenges")) : 1;
    // Loading announces the count too, as text such as "1". Partnerships, dollars and the records
    // are not read yet, so a listener should rely on the value it is sent and not on the rest of
    // this model.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "ChallengeUnlockedEvent", eng::String::create(std::to_string(_unlockedChallenges)));

    _partnershipsPlayed = eng::String::clampedUintOf(save->textForKey("partnershipsPlayed"));
    _dollars = eng::String::clampedUintOf(save->textForKey("playerCurrencyAmount"));

    const bool levelsRead = readLevels(save);
    // When the levels are refused, a fresh model keeps _items null. toUserDataDictionary and
    // addItemInfoObjectToUserData both test for that, so a half-loaded model cannot be written
    // over a good save.
    if (levelsRead) readItems(save);
    return levelsRead;
}

eng::Array* CUserData::levelListOf(eng::Dictionary* save) {
    eng::Array* levels = save ? save->get<eng::Array>("levels") : nullptr;
    if (!levels) return nullptr;
    // The whole list is checked before anyone uses it, so one text entry among ten level objects
    // refuses all ten. An empty list passes and gives no records. The check is also what allows
    // readLevels to use a static_cast on each entry.
    for (eng::Ref* object : *levels)
        if (!dynamic_cast<eng::Dictionary*>(object)) return nullptr;
    return levels;
}

bool CUserData::readLevels(eng::Dictionary* save) {
    // The array is replaced before the save is checked, so after a refusal _levels is empty but
    // not null. The retain is balanced by the release here or in the destructor.
    eng::safeRelease(_levels);
    _levels = eng::Array::create();
    _levels->retain();

    CLevelDataManager* catalogue = KXShellController::getInstance()->getLevelDataControllerObject();
    // The catalogue gets the challenge count before any record is pushed into it below.
    if (catalogue) catalogue->updateLoopingLevels(_unlockedChallenges);

    eng::Array* levels = levelListOf(save);
    if (!levels) {
        if (save->hasKey("levels"))
            eng::log("ERROR: CUserData: the save's \"levels\" is not a list of level objects.\n");
        return false;
    }

    for (eng::Ref* object : *levels) {
        CLevelInfo* record = CLevelInfo::create(static_cast<eng::Dictionary*>(object));
        if (!record) return false;
        // The record is stored before the catalogue is asked, so it is written back whatever the
        // catalogue answers.
        _levels->addObject(record);
        // A record of a level the catalogue does not know stays in the save
        // as it is; it must not stop the other records or the items loading.
        const std::string levelId = record->getLevelId();
        // With no catalogue every record takes this path: all are kept and none is pushed. Past
        // this test the catalogue is known to exist, so the crown step can use it directly.
        if (!catalogue || !catalogue->updateLevelStats(levelId, record->getPersonalBest(), record->getStarsEarned(),
                                                       record->getPreviousStarsEarned(), record->getPlayedCount())) {
            eng::log(
                "ERROR: Failed to update user's level stats in the LevelManager for the level id \"%s\". The record "
                "is kept in the save and skipped.\n",
                levelId.c_str());
            continue;
        }
        if (eng::Dictionary* crown = record->getCrownHolderForLevel()) {
            if (!catalogue->updateCrownHolderInfoForLevel(levelId, crown)) {
                eng::log(
                    "ERROR: Failed to update the crown holder of the level id \"%s\" in the LevelManager. The crown "
                    "is kept in the save.\n",
                    levelId.c_str());
            }
        }
    }
    return true;
}

// Items are read more leniently than levels: a missing list leaves an empty array and still counts
// as loaded, and an entry that is not a dictionary becomes null in the cast, gets no record and is
// passed over.
void CUserData::readItems(eng::Dictionary* save) {
    eng::safeRelease(_items);
    _items = eng::Array::create();
    _items->retain();

    eng::Array* items = save->get<eng::Array>("items");
    if (!items) return;
    ItemsDataManager* catalogue = KXShellController::getInstance()->getItemsDataControllerObject();
    for (eng::Ref* object : *items) {
        CItemInfo* record = CItemInfo::create(dynamic_cast<eng::Dictionary*>(object));
        if (!record) continue;
        _items->addObject(record);
        // The record is already stored, so a missing item catalogue costs only the updates below.
        if (!catalogue) continue;
        const std::string itemId = record->getItemId();
        // Each owned item is made available, and then only the flags that are set are passed on. A
        // record with equipped true, new false and unused false leads to setAvailabilityOfItem,
        // equipItem and markItemAsUsed.
        catalogue->setAvailabilityOfItem(itemId);
        if (record->isEquipped()) catalogue->equipItem(itemId);
        if (record->isNew()) catalogue->setNewFlagOfItem(itemId);
        if (!record->isUnused()) catalogue->markItemAsUsed(itemId);
    }
}

eng::Dictionary* CUserData::toUserDataDictionary() const {
    // An empty array is a valid state and is written as an empty list; a null one means the
    // records were never loaded, and no tree is made.
    if (!_levels || !_items) return nullptr;
    eng::Dictionary* tree = eng::Dictionary::create();
    setNumber(tree, _userId, "userId");
    setNumber(tree, _dollars, "playerCurrencyAmount");
    setNumber(tree, static_cast<unsigned>(_bundleUpsellShownCount), "bundleUpsellShownCount");
    setNumber(tree, _unlockedChallenges, "unlockedChallenges");
    setNumber(tree, _partnershipsPlayed, "partnershipsPlayed");
    setText(tree, _displayName, "displayName");
    setText(tree, _versionStore, "versionStore");
    setText(tree, boolToString(_maleAvatar), "maleAvatar");
    setText(tree, boolToString(_showAds), "showAds");
    // flagSlots hands out writable pointers and so is not const; the cast is sound here because
    // the flags are only read.
    for (const FlagSlot& slot : const_cast<CUserData*>(this)->flagSlots())
        setText(tree, boolToString(*slot.flag), slot.key);

    eng::Array* levels = eng::Array::create();
    // Each record builds a new dictionary, so later changes to the records do not reach a tree
    // already handed out.
    for (eng::Ref* record : *_levels) levels->addObject(static_cast<CLevelInfo*>(record)->toDictionary());
    tree->setObject(levels, "levels");
    eng::Array* items = eng::Array::create();
    for (eng::Ref* record : *_items) items->addObject(static_cast<CItemInfo*>(record)->toDictionary());
    tree->setObject(items, "items");
    return tree;
}

void CUserData::updateDisplayNameAndUserId(const std::string& name, unsigned userId) {
    _displayName = name;
    _userId = userId;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The id also goes to the settings store and is flushed at once, while the name waits for the
    // next written tree.
    settings->setIntegerForKey(SettingsKeys::kUserId, static_cast<int>(userId));
    settings->flush();
    _recordChanged = false;
}

void CUserData::incrementUnlockedChallengesCount() {
    ++_unlockedChallenges;
    // The event carries the count after the increase: going from 3 to 4 sends "4".
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        "ChallengeUnlockedEvent", eng::String::create(std::to_string(_unlockedChallenges)));
}

bool CUserData::isLevelTypePlayed(level_type type) const {
    const bool* flag = const_cast<CUserData*>(this)->flagOfLevelType(type);
    return flag && *flag;
}

void CUserData::markLevelTypeAsPlayed(level_type type) {
    if (bool* flag = flagOfLevelType(type)) *flag = true;
}

unsigned CUserData::getNumberOfLevelsPlayed() const { return _levels ? static_cast<unsigned>(_levels->count()) : 0; }

CLevelInfo* CUserData::getLevelInfoObject(unsigned index) const {
    // With no array the count is 0, so no index passes the test and _levels is not touched. The
    // record comes back without an added reference.
    return index < getNumberOfLevelsPlayed() ? static_cast<CLevelInfo*>(_levels->getObjectAtIndex(index)) : nullptr;
}

CLevelInfo* CUserData::getLevelInfoObject(const char* levelId) const {
    if (!levelId) {
        eng::log("ERROR: Invalid input argument passed to CUserData::getLevelInfoObject.\n");
        return nullptr;
    }
    if (!_levels) return nullptr;
    for (eng::Ref* object : *_levels) {
        auto* record = static_cast<CLevelInfo*>(object);
        // The search stops at the first match, so if two records share an id, the later one is not
        // reached by id.
        if (record->getLevelId() == levelId) return record;
    }
    return nullptr;
}

void CUserData::addLevelInfoObjectToUserData(CLevelInfo* record) {
    if (!record) {
        eng::log("ERROR: Invalid input argument passed to CUserData::addLevelInfoObjectToUserData.\n");
        return;
    }
    // Unlike the item records, the level array is created on demand. The record is appended
    // without a search for its id, so callers who want one record per level should look it up
    // first.
    if (!_levels) {
        _levels = eng::Array::create();
        _levels->retain();
    }
    _levels->addObject(record);
    _recordChanged = false;
}

void CUserData::updateLevelStatsInUserData(CLevelInfo* record, unsigned stars, unsigned score, bool newBest) {
    if (!record) {
        eng::log("ERROR: Invalid input argument passed to CUserData::updateLevelStatsInUserData.\n");
        return;
    }
    // The caller decides what a new best is, because whether a higher or lower score is better is
    // not judged here.
    if (newBest) record->setPersonalBest(score);
    // Stars only go up: a record with 2 stars moves to 3 after a 3-star result, previous stars
    // included, and stays at 2 after a 1-star result.
    if (record->getStarsEarned() < stars) record->setStarsEarned(stars);

    ItemsDataManager* items = KXShellController::getInstance()->getItemsDataControllerObject();
    // The strengths describe the equipment at this call, so they can fall as well as rise, down to
    // 0 when nothing is equipped.
    const unsigned power = enhancementOf(items ? items->getEquippedPowerSkill() : nullptr);
    const unsigned speed = enhancementOf(items ? items->getEquippedSpeedSkill() : nullptr);
    const unsigned timing = enhancementOf(items ? items->getEquippedTimingSkill() : nullptr);
    if (record->getPowerSkillLevel() != power) record->setPowerSkillLevel(power);
    if (record->getSpeedSkillLevel() != speed) record->setSpeedSkillLevel(speed);
    if (record->getTimingSkillLevel() != timing) record->setTimingSkillLevel(timing);
}

bool CUserData::isPlayedFirstTime(const std::string& levelId) const {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CUserData::isPlayedFirstTime.\n");
        return false;
    }
    const CLevelInfo* record = getLevelInfoObject(levelId.c_str());
    // The test is for exactly 1, so the played count must already include the match in question. A
    // level with no record, or one still at 0, answers false.
    return record && record->getPlayedCount() == 1;
}

unsigned CUserData::resetLevelFailedCountFromLevelInfo() {
    if (!_levels || _levels->empty()) return 0;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    for (eng::Ref* object : *_levels) {
        const std::string levelId = static_cast<CLevelInfo*>(object)->getLevelId();
        // The catalogue check keeps a record whose id happens to name another setting from zeroing
        // that setting.
        if (CLevelInfo::hasFailedCountSetting(levelId)) settings->setIntegerForKey(levelId, 0);
    }
    // Records skipped by the check are counted too: with five records, one of them unknown to the
    // catalogue, four settings are zeroed and the answer is 5.
    return static_cast<unsigned>(_levels->count());
}

void CUserData::resetLevelsInfoArray() {
    // The array is emptied but kept, so the model can still be written; its "levels" is then an
    // empty list, which levelListOf accepts.
    if (_levels) _levels->removeAllObjects();
}

unsigned CUserData::getNumberOfItemsAvailable() const { return _items ? static_cast<unsigned>(_items->count()) : 0; }

CItemInfo* CUserData::getItemInfoObject(unsigned index) const {
    return index < getNumberOfItemsAvailable() ? static_cast<CItemInfo*>(_items->getObjectAtIndex(index)) : nullptr;
}

CItemInfo* CUserData::getItemInfoObject(const std::string& itemId) const {
    if (itemId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CUserData::getItemInfoObject.\n");
        return nullptr;
    }
    CItemInfo* found = nullptr;
    if (_items) {
        for (eng::Ref* object : *_items) {
            auto* record = static_cast<CItemInfo*>(object);
            // There is no early exit, so the last match wins, the opposite of the level lookup.
            if (record->getItemId() == itemId) found = record;
        }
    }
    // Not owning an item is an ordinary answer, logged without the error mark used for an empty
    // id.
    if (!found) eng::log("The requested item with ID \"%s\" is not available to this user.\n", itemId.c_str());
    return found;
}

// The array is not created here as it is for levels: a refused load leaves _levels empty but
// present, so making _items as well would let toUserDataDictionary write a tree without the
// player's levels.
void CUserData::addItemInfoObjectToUserData(CItemInfo* record) {
    if (!record) {
        eng::log("ERROR: Invalid input argument passed to CUserData::addItemInfoObjectToUserData.\n");
        return;
    }
    // A model whose level records did not load keeps no item records.
    if (!_items) return;
    _items->addObject(record);
    _recordChanged = false;
}

bool CUserData::initializeSyncData(eng::Dictionary* data) {
    if (!data) eng::log("ERROR: Invalid input argument passed to CUserData::initializeSyncData.\n");
    return false;
}
