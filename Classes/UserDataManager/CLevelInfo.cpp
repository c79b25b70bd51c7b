/*
 * Keeps one level's results, reading them from a save object and writing them back under the same
 * keys. The failed count takes another path: it is loaded from the settings store, raised and
 * flushed there at once, and is not part of the written object. Both uses of the store first ask
 * the level catalogue whether the id is a real level.
 */
#include "Classes/UserDataManager/CLevelInfo.h"

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

unsigned unsignedOf(const eng::Dictionary* object, const char* key) {
    return eng::String::clampedUintOf(object->textForKey(key));
}

void setNumber(eng::Dictionary* object, unsigned value, const char* key) {
    object->setObject(eng::String::create(std::to_string(value)), key);
}

}  // namespace

CLevelInfo* CLevelInfo::create(eng::Dictionary* levelObject) {
    if (!levelObject) {
        eng::log("ERROR: Invalid input argument passed to CLevelInfo::create.\n");
        return nullptr;
    }
    return eng::create<CLevelInfo>(
        [levelObject](CLevelInfo* record) { record->initializeLevelInfo(levelObject->clone()); });
}

CLevelInfo::~CLevelInfo() { eng::safeRelease(_crown); }

bool CLevelInfo::initializeLevelInfo(eng::Dictionary* levelObject) {
    if (!levelObject) {
        eng::log("ERROR: Invalid input argument passed to CLevelInfo::initializeLevelInfo.\n");
        return false;
    }
    _levelId = levelObject->textForKey("id");
    _metric = levelObject->textForKey("metric");
    _best = unsignedOf(levelObject, "best");
    _stars = unsignedOf(levelObject, "stars");
    _previousStars = unsignedOf(levelObject, "previousStars");
    _playedCount = unsignedOf(levelObject, "playedCount");
    _freeRegainsUsed = unsignedOf(levelObject, "freeRegainsUsedCount");
    _power = unsignedOf(levelObject, "power");
    _speed = unsignedOf(levelObject, "speed");
    _timing = unsignedOf(levelObject, "timing");
    eng::Dictionary* crown = levelObject->get<eng::Dictionary>("crown");
    // The crown belongs to the tree being read, so the record takes its own reference. Retaining
    // before releasing keeps it alive even if the same crown is already held.
    eng::safeRetain(crown);
    eng::safeRelease(_crown);
    _crown = crown;
    // This needs _levelId, which is set above. An id outside the catalogue starts at 0 and the
    // store is not asked.
    _failedCount = hasFailedCountSetting(_levelId) ? eng::UserDefault::getInstance()->getIntegerForKey(_levelId, 0) : 0;
    return true;
}

eng::Dictionary* CLevelInfo::toDictionary() const {
    eng::Dictionary* object = eng::Dictionary::create();
    object->setObject(eng::String::create(_levelId), "id");
    object->setObject(eng::String::create(_metric), "metric");
    setNumber(object, _best, "best");
    setNumber(object, _stars, "stars");
    setNumber(object, _previousStars, "previousStars");
    setNumber(object, _playedCount, "playedCount");
    setNumber(object, _freeRegainsUsed, "freeRegainsUsedCount");
    setNumber(object, _power, "power");
    setNumber(object, _speed, "speed");
    setNumber(object, _timing, "timing");
    // The crown is cloned so that the written tree and this record share no node; changing one
    // leaves the other as it was.
    if (_crown) object->setObject(_crown->clone(), "crown");
    return object;
}

bool CLevelInfo::hasFailedCountSetting(const std::string& levelId) {
    if (levelId.empty()) return false;
    // Without a level catalogue the answer is false for every id, so failed counts are then
    // neither read nor stored.
    CLevelDataManager* levels = KXShellController::getInstance()->getLevelDataControllerObject();
    return levels && levels->getLevelDataInfo(levelId) != nullptr;
}

void CLevelInfo::setStarsEarned(unsigned stars) {
    _stars = stars;
    _previousStars = stars;
}

void CLevelInfo::incrementFailedCount() {
    // The count in memory rises even for an unknown level; only the storing is skipped. For a
    // known level with 2 failures, 3 is held and written under the level id.
    ++_failedCount;
    if (!hasFailedCountSetting(_levelId)) {
        eng::log(
            "WARNING: CLevelInfo::incrementFailedCount: \"%s\" is not a level of the level catalogue; its failed "
            "count is not stored.\n",
            _levelId.c_str());
        return;
    }
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey(_levelId, _failedCount);
    settings->flush();
}
