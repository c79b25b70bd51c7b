/*
 * Builds the level catalogue from packaged JSON documents, then serves lookups, progress updates
 * and unlocks on it. The constructor loads the documents and hands the level entries to
 * initializeLevelManager, which fills the map through addLevelsToLevelDataMap, where duplicate ids
 * are refused. The unlock code reads map ids as numbers and compares them with the map's size, so
 * numbering and record count belong together. Looping copies are appended when progress comes
 * close to the end of the map. The selected and unlocked challenges are borrowed pointers to
 * records the manager holds elsewhere.
 */
#include "Classes/LevelManager/CLevelDataManager.h"

#include <cstdarg>
#include <cstdio>

#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CRewardsData.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Format.h"
#include "engine/Log.h"

namespace {

// Both ids are matched before the map is searched, so a map record stored under either text could
// not be reached through getLevelDataInfo.
const char* const kEndlessLevelId = "INFINITE";
const char* const kTutorialLevelId = "TUTORIAL";

// The assertion log with a formatted message.
void fatalf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void fatalf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string message = eng::vformat(format, arguments);
    va_end(arguments);
    // The message is a named local, so the pointer from c_str() stays valid for the whole
    // assertion.
    ENG_ASSERT(false, message.c_str());
}

eng::Dictionary* readPackagedDocument(const char* name) {
    eng::Dictionary* document = parseJSONFileAsDict(name, "");
    if (!document) fatalf("FATAL ERROR: CLevelsDataManager Failed to parse %s.", name);
    return document;
}

}  // namespace

// The reward and partnership models are independent of the levels: if one of them cannot be
// created, the assertion reports it, its pointer stays null and the level setup still runs.
CLevelDataManager::CLevelDataManager() {
    eng::Dictionary* levelsDocument = readPackagedDocument("levelsData.json");
    eng::Dictionary* endlessEntry = readPackagedDocument("endlessRunnerLevelData.json");
    eng::Dictionary* tutorialEntry = readPackagedDocument("tutorialLevelData.json");

    eng::Dictionary* partnershipDocument = readPackagedDocument("endlessPartnershipData.json");
    _endlessPartnershipData = EndlessPartnershipData::create(partnershipDocument);
    if (_endlessPartnershipData) {
        // The manager takes its own reference here, balanced by the safeRelease in the destructor.
        _endlessPartnershipData->retain();
    } else {
        ENG_ASSERT(false,
                   "FATAL ERROR: CLevelsDataManager Failed to create data model for endlessPartnershipData.json.");
    }

    eng::Array* levels = levelsDocument ? levelsDocument->get<eng::Array>("levels") : nullptr;
    eng::Array* loopingLevels = levelsDocument ? levelsDocument->get<eng::Array>("looping_levels") : nullptr;

    _rewardsData = CRewardsData::create(parseJSONFileAsDict("rewardData.json", ""));
    if (_rewardsData) {
        _rewardsData->retain();
    } else {
        ENG_ASSERT(false, "FATAL ERROR: CLevelsDataManager Failed to create data model for rewardData.json.");
    }

    if (!initializeLevelManager(levels, endlessEntry, tutorialEntry, loopingLevels)) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the LevelManager.");
    }
}

// The selected and unlocked challenges are not released here because the manager never retained
// them; they point to records held by the map or by the two special level fields.
CLevelDataManager::~CLevelDataManager() {
    eng::safeRelease(_endlessLevel);
    eng::safeRelease(_levelMap);
    eng::safeRelease(_tutorialLevel);
    eng::safeRelease(_loopingLevels);
    eng::safeRelease(_endlessPartnershipData);
    eng::safeRelease(_rewardsData);
}

bool CLevelDataManager::initializeLevelManager(eng::Array* levels, eng::Dictionary* endlessEntry,
                                               eng::Dictionary* tutorialEntry, eng::Array* loopingLevels) {
    // The match engine must exist before the first match, whatever happens here.
    Match::getInstance();
    // Checked before any member changes, so a call with a missing argument leaves an existing
    // catalogue and its selection as they were.
    if (!levels || !endlessEntry || !tutorialEntry || !loopingLevels) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Invalid input argument(s) passed to CLevelDataManager::initializeLevelManager!\n");
        return false;
    }
    // These borrowed pointers must be cleared before the old records are released below, or they
    // could be left pointing to destroyed levels.
    _selectedChallenge = nullptr;
    _unlockedChallenge = nullptr;

    eng::safeRelease(_endlessLevel);
    _endlessLevel = CLevelData::create(endlessEntry);
    eng::safeRetain(_endlessLevel);
    eng::safeRelease(_tutorialLevel);
    _tutorialLevel = CLevelData::create(tutorialEntry);
    eng::safeRetain(_tutorialLevel);

    eng::safeRelease(_levelMap);
    _levelMap = eng::Dictionary::create();
    _levelMap->retain();
    for (eng::Ref* item : *levels) {
        // An item that is not a dictionary becomes null through the dynamic_cast and is passed to
        // create as such.
        CLevelData* level = CLevelData::create(dynamic_cast<eng::Dictionary*>(item));
        if (!level)
            ENG_ASSERT(false,
                       "FATAL ERROR: CLevelDataManager::initializeLevelManager failed to create a CLevelData model");
        // A null level is logged and skipped by the callee, which leaves the map one record short
        // for the count check below.
        addLevelsToLevelDataMap(level);
    }

    eng::safeRelease(_loopingLevels);
    // Comparing counts catches unreadable entries and repeated ids alike: 30 entries with one
    // duplicate id give 29 records, and the setup fails. The check holds because no looping copies
    // have been added yet.
    if (_levelMap->count() != levels->count() || !_endlessLevel) {
        eng::log(
            "ERROR: CLevelDataManager::initializeLevelManager failed to initialize the array of TierData objects.\n");
        return false;
    }
    // The array belongs to the levels document, so it needs its own reference to remain usable for
    // later looping passes.
    loopingLevels->retain();
    _loopingLevels = loopingLevels;
    return true;
}

unsigned CLevelDataManager::getTotalLevels() const { return _levelMap ? static_cast<unsigned>(_levelMap->count()) : 0; }

// Gives a borrowed pointer, or null for an empty or unknown id.
CLevelData* CLevelDataManager::getLevelDataInfo(const std::string& levelId) const {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::getLevelDataInfo.");
        return nullptr;
    }
    if (levelId == kEndlessLevelId) return _endlessLevel;
    if (levelId == kTutorialLevelId) return _tutorialLevel;
    return _levelMap ? _levelMap->get<CLevelData>(levelId) : nullptr;
}

void CLevelDataManager::setSelectedChallenge(const std::string& levelId) {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::setSelectedChallenge");
        return;
    }
    // An unknown id replaces the previous selection with null, whereas an empty id returns earlier
    // and keeps it.
    _selectedChallenge = getLevelDataInfo(levelId);
    if (!_selectedChallenge) {
        fatalf("FATAL ERROR: CLevelDataManager::setSelectedChallenge failed to find a level with id \"%s\" in its map",
               levelId.c_str());
    }
}

void CLevelDataManager::addLevelsToLevelDataMap(CLevelData* level) {
    if (!level) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::addLevelsToLevelDataMap.\n");
        return;
    }
    if (!_levelMap) {
        _levelMap = eng::Dictionary::create();
        _levelMap->retain();
    }
    const std::string levelId = level->getLevelId();
    // The first record under an id wins. A refused copy leaves the count unchanged, which is how a
    // looping pass can report 0.
    if (_levelMap->hasKey(levelId)) {
        eng::log(
            "WARNING: CLevelDataManager::addLevelsToLevelDataMap failed. The LevelsDataMap already has an entry "
            "against the level id \"%s\".",
            levelId.c_str());
        return;
    }
    _levelMap->setObject(level, levelId);
}

unsigned CLevelDataManager::addInfiniteLoopToLevelDataMap() {
    if (!_loopingLevels) return 0;
    // Read once before the loop, so each copy of a pass gets the same offset even though the map
    // grows meanwhile. With 25 records, all copies get 25. The same number then yields the count
    // of copies really added.
    const unsigned before = getTotalLevels();
    for (eng::Ref* item : *_loopingLevels) {
        CLevelData* level = CLevelData::create(dynamic_cast<eng::Dictionary*>(item));
        if (!level) continue;
        level->modifyLevelForInfiniteLoop(before);
        addLevelsToLevelDataMap(level);
    }
    return getTotalLevels() - before;
}

// Grows the map until it holds at least 5 records more than unlockedCount. With 25 records and a
// count of 20, 20 < 20 is false and nothing is added; a count of 21 triggers a pass.
bool CLevelDataManager::updateLoopingLevels(unsigned unlockedCount) {
    // The size minus 5 is compared unsigned: a map of fewer than 5 records
    // wraps to a large value and gets no pass.
    while (getTotalLevels() - 5u < unlockedCount) {
        if (addInfiniteLoopToLevelDataMap() == 0) {
            // An empty looping list, or copies whose ids are all taken, can
            // never grow the map: stop instead of spinning.
            eng::log("WARNING: CLevelDataManager::updateLoopingLevels stopped: a looping pass appended no level.");
            break;
        }
    }
    return true;
}

bool CLevelDataManager::updateUnlockedFlagForLevels(unsigned count) {
    // Also covers a missing map: its total is 0, so any positive count is refused here and the
    // loop below can rely on _levelMap.
    if (count > getTotalLevels()) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::updateUnlockedFlagForLevels.");
        return false;
    }
    if (count == 0) return true;
    for (const eng::DictElement& element : *_levelMap) {
        // The static_cast relies on addLevelsToLevelDataMap being the one place that stores into
        // the map, and it stores CLevelData records.
        static_cast<CLevelData*>(element.object)->setUnlockFlagOfLevel();
        if (--count == 0) break;
    }
    return true;
}

// Overwrites the stored progress with the given values instead of merging them. The endless and
// tutorial levels are accepted too, since the lookup goes through getLevelDataInfo.
bool CLevelDataManager::updateLevelStats(const std::string& levelId, unsigned best, unsigned stars,
                                         unsigned previousStars, unsigned playedCount) {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::updateLevelStats.");
        return false;
    }
    CLevelData* level = getLevelDataInfo(levelId);
    if (!level) {
        eng::log(
            "WARNING: CLevelDataManager::updateLevelStats:-\nNo LevelData object found against the LevelId: "
            "\"%s\".\n",
            levelId.c_str());
        return false;
    }
    level->updateBestPerformance(best);
    level->updateStarsEarned(stars);
    level->updatePlayedCount(playedCount);
    level->updateStarsPreviousEarned(previousStars);
    return true;
}

bool CLevelDataManager::updateCrownHolderInfoForLevel(const std::string& levelId, eng::Dictionary* crownHolder) {
    if (levelId.empty() || !crownHolder) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::updateCrownHolderInfoForLevel.");
        return false;
    }
    // Searches the map directly, so unlike updateLevelStats this does not reach the endless or
    // tutorial level.
    CLevelData* level = _levelMap ? _levelMap->get<CLevelData>(levelId) : nullptr;
    if (!level) {
        eng::log(
            "WARNING: CLevelDataManager::updateCrownHolderInfoForLevel:-\nNo LevelData object found against the "
            "LevelId: \"%s\".\n",
            levelId.c_str());
        return false;
    }
    level->setCrownHolderInfo(crownHolder);
    return true;
}

// The stars of the selected level must be updated before this call, because a level with 0 stars
// unlocks nothing. When no locked level is found, _unlockedChallenge keeps its earlier value until
// clearUnlockedChallenge or a new initialization.
bool CLevelDataManager::calculateNextUnlockedChallenge() {
    if (!_selectedChallenge || _selectedChallenge->getStarsEarned() == 0) return false;
    const unsigned levelValue = eng::String::uintOf(_selectedChallenge->getLevelId());
    if (levelValue == 0) return false;

    bool unlocked = false;
    if (CLevelData* next = getNextChallengeToUnlock(levelValue)) {
        _unlockedChallenge = next;
        next->setUnlockFlagOfLevel();
        unlocked = true;
    }
    // Runs after the search, so new copies are not candidates in this call. With 25 records,
    // finishing level 20 adds nothing, while level 21 gives 20 < 21 and one pass.
    if (getTotalLevels() - 5u < levelValue) addInfiniteLoopToLevelDataMap();
    return unlocked;
}

CLevelData* CLevelDataManager::getNextChallengeToUnlock(unsigned levelValue) const {
    const unsigned size = getTotalLevels();
    // Testing levelValue < size stops the largest unsigned value from wrapping id to 0 and
    // entering the loop. It also ensures that the map exists. For level 7 of 25, ids "8" to "25"
    // are tried in order.
    for (unsigned id = levelValue + 1; levelValue < size && id <= size; ++id) {
        // An id missing from the map (a gap in the numbering) is passed over.
        CLevelData* level = _levelMap->get<CLevelData>(std::to_string(id));
        if (level && !level->isLevelUnlocked()) return level;
    }
    return nullptr;
}

bool CLevelDataManager::isTutorial() const {
    // Decided by the level's type, not its id, so a map level of the tutorial type counts as well.
    return _selectedChallenge && _selectedChallenge->getLevelType() == LEVEL_TYPE_TUTORIAL;
}

bool CLevelDataManager::isTutorial(const std::string& levelId) const {
    if (levelId.empty()) {
        eng::log("ERROR: Invalid input argument passed to CLevelDataManager::isTutorial");
        return false;
    }
    CLevelData* level = getLevelDataInfo(levelId);
    return level && level->getLevelType() == LEVEL_TYPE_TUTORIAL;
}

bool CLevelDataManager::getIsTimingBarEnabledForInfiniteMode() const {
    // Without the partnership model the timing bar is reported as disabled.
    return _endlessPartnershipData && _endlessPartnershipData->getIsTimingBarEnabledForInfiniteMode();
}
