/*
 * Takes a snapshot of a level, the saved batsman skills and the equipped items, so that the match
 * reads its settings from one record. Creation runs the initialiser, which first starts listening
 * for restarts and then copies the values. Arrays, dictionaries and the partial innings are held
 * by reference and given back in the destructor, while the level and both teams are plain
 * pointers. A restart reaches the record in two separate ways: the event raises the played count,
 * and a direct call renews the partial innings from the level.
 */
#include "KX-Common/DataModels/MatchStartData.h"

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Common/KXShellAccess.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

// A new array holding the same texts, retained for the record.
eng::Array* retainedCopyOf(const eng::Array* source) {
    // Without a source the result is an empty array, so the bowling indices are never null once
    // initialising has passed this step. The elements are shared with the source, not cloned.
    eng::Array* copy = eng::Array::create();
    if (source) {
        for (eng::Ref* item : *source) copy->addObject(item);
    }
    copy->retain();
    return copy;
}

// Out of range means 0, not the nearest limit: 100 stays 100, but 101 and -101 both give 0.
int32_t withinHundred(int32_t value) { return value >= -100 && value <= 100 ? value : 0; }

// A level entry without a "target" reads as all bits set. In a match that is
// no target at all, never a number to reach or to show.
constexpr uint32_t kAbsentTarget = 4294967295u;

uint32_t matchTargetOf(const CLevelData* level) {
    const uint32_t target = level->getTargetForLevel();
    return target == kAbsentTarget ? 0 : target;
}

}  // namespace

MatchStartData* MatchStartData::create(CLevelData* level, float skillHandicap) {
    if (!level) return nullptr;
    auto* record = eng::create<MatchStartData>(&MatchStartData::initializeMatchStartData, level, skillHandicap);
    if (!record) ENG_ASSERT(false, "FATAL ERROR: Failed to create the MatchStartData object.");
    return record;
}

MatchStartData::~MatchStartData() {
    // The listener's callback holds a bare pointer to this record, so it has to be removed before
    // the record goes; a later restart would otherwise call into a destroyed object. It is null
    // when initialising stopped at a missing level.
    if (_restartListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_restartListener);
        eng::safeRelease(_restartListener);
    }
    eng::safeRelease(_bowlingIndices);
    eng::safeRelease(_endlessBowlingIndices);
    eng::safeRelease(_partialInnings);
    eng::safeRelease(_unlockedShots);
    eng::safeRelease(_lmsOpponents);
}

bool MatchStartData::initializeMatchStartData(CLevelData* level, float skillHandicap) {
    if (!level) {
        eng::log("ERROR: Invalid input argument passed to MatchStartData::initializeMatchStartData.\n");
        return false;
    }

    _restartListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "restartMatchNotification", [this](eng::EventCustom* event) { matchRestartEventListener(event); });
    // Held so that removing it in the destructor is safe even after the
    // dispatcher has dropped it.
    eng::safeRetain(_restartListener);

    // Written so that a value that is not a number also keeps 1.0.
    if (skillHandicap > 0.0f && skillHandicap <= 1.0f) _skillHandicap = skillHandicap;

    // Not retained, and read again by refreshPartialInningsDataOnRestart, so the level must
    // outlive the record's use of it.
    _level = level;
    _flairShotEnabled = level->isFlairShotEnabled();
    _bowlerRatingEnabled = level->isBowlerRatingEnabled();
    _batsmanConfidenceEnabled = level->isBatsmanConfidenceEnabled();
    _levelId = level->getLevelId();
    _buttonSet = level->getButtonForLevel();

    _userTeam = level->getBattingTeam();
    _oppositionTeam = level->getBowlingTeam();

    _bowlingIndices = retainedCopyOf(level->getBowlingIndices());
    // A missing second sequence is only logged: initialising goes on and the field stays null,
    // which users of the getter must expect.
    if (level->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        if (level->getBowlingIndicesForEndlessLoop()) {
            _endlessBowlingIndices = retainedCopyOf(level->getBowlingIndicesForEndlessLoop());
        } else {
            eng::log("ERROR: Failed to find the second sequence of bowlers for endless partnership bowling loop");
        }
    }

    _stadium = level->getStadiumVisualDetails();

    _hudType = level->getLevelHudType();
    _scorecardType = level->getScorecardType();
    _levelType = level->getLevelType();
    _target = matchTargetOf(level);
    // Kept apart because setLevelTarget changes only _target. With a level target of 120,
    // setLevelTarget(95) leaves 120 here.
    _startingTarget = _target;
    _overs = level->getNumOversInLevel();
    _oneStar = level->getStar1ThresholdValue();
    _twoStar = level->getStar2ThresholdValue();
    _threeStar = level->getStar3ThresholdValue();
    _playedCount = level->getPlayedCount();

    KXShellAccess* shell = KXShellAccess::get();
    CUserDataManager* save = shell->getUserDataControllerObject();
    // Without user data the three skills stay 0. They are stored unchecked here; the getters apply
    // the range rule.
    if (save) {
        _batsmanSpeed = static_cast<int32_t>(save->getUserSpeedSkillValue());
        _batsmanPower = static_cast<int32_t>(save->getUserPowerSkillValue());
        _batsmanTiming = static_cast<int32_t>(save->getUserTimingSkillValue());
    }
    if (ItemsDataManager* items = shell->getItemsDataControllerObject()) {
        _batId = static_cast<uint32_t>(items->getEquippedBatId());
        _glovesId = static_cast<uint32_t>(items->getEquippedGloveId());
        _shoesId = static_cast<uint32_t>(items->getEquippedShoeId());
        _headWearId = static_cast<uint32_t>(items->getEquippedHeadWearId());
        _outfitId = static_cast<uint32_t>(items->getEquippedKitId());
    }

    // This holds the very dictionary the getter returned; only updateUnlockedShots replaces it
    // with a copy.
    if (save) {
        _unlockedShots = save->getUnlockedShots();
        eng::safeRetain(_unlockedShots);
    }

    // The new object already carries the one reference that the destructor releases, so there is
    // no retain here.
    if (PartialInningsData* partial = level->getPartialScorecard()) _partialInnings = new PartialInningsData(*partial);

    if (eng::Dictionary* opponents = level->getLastManStandingOpponentScores()) {
        _lmsOpponents = opponents->shallowCopy();
        _lmsOpponents->retain();
    }

    _starUnit = level->getStarThresholdUnitForLevel();
    return true;
}

int32_t MatchStartData::getBatsmanSpeed() const { return withinHundred(_batsmanSpeed); }
int32_t MatchStartData::getBatsmanPower() const { return withinHundred(_batsmanPower); }
int32_t MatchStartData::getBatsmanTiming() const { return withinHundred(_batsmanTiming); }

// The copy is made before the old dictionary is released, so passing in the one already held works
// too.
void MatchStartData::updateUnlockedShots(eng::Dictionary* shots) {
    if (!shots) return;
    eng::Dictionary* copy = shots->shallowCopy();
    copy->retain();
    eng::safeRelease(_unlockedShots);
    _unlockedShots = copy;
}

void MatchStartData::updateLastManStandingOpponentsScores(eng::Dictionary* opponents) {
    if (!opponents) return;
    eng::Dictionary* copy = opponents->shallowCopy();
    copy->retain();
    eng::safeRelease(_lmsOpponents);
    _lmsOpponents = copy;
}

// Reads the level's snapshot again, dropping whatever the match did to its own copy. If the level
// has none, the field becomes null. Pointers taken earlier from getPartialInningsData should be
// fetched again after this call.
void MatchStartData::refreshPartialInningsDataOnRestart() {
    PartialInningsData* source = _level ? _level->getPartialScorecard() : nullptr;
    PartialInningsData* fresh = source ? new PartialInningsData(*source) : nullptr;
    eng::safeRelease(_partialInnings);
    _partialInnings = fresh;
}

// Raises the record's own count only; the level, the target and the partial innings are left as
// they are.
void MatchStartData::matchRestartEventListener(eng::EventCustom*) { ++_playedCount; }
