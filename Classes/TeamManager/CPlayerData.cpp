/*
 * Holds one player's record between two dictionaries of text values: initializePlayerData reads it
 * in, and toDictionary writes it out under the same keys, so a key changed in one must change in
 * the other. In between, the setters, unlockStylishShot and updatePlayerStatsAtMatchEnd alter the
 * fields in memory only; nothing is saved until the caller stores a new dictionary. Missing kit
 * and attribute values are kept as kNoKit and kNoAttribute, which lets the writer leave them out
 * again.
 */
#include "Classes/TeamManager/CPlayerData.h"

#include <cmath>

#include "Classes/TeamManager/StylishShotsData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "engine/Log.h"

namespace {

// The owned shots as the current stylish-shot lists name them: the stored
// dictionary itself, or a copy under the current ids when it holds earlier ones.
eng::Dictionary* withCurrentShotIds(eng::Dictionary* shots) {
    // A player with no stored shots keeps a null dictionary, which unlockStylishShot and
    // toDictionary both allow for.
    if (!shots) return nullptr;
    bool renamed = false;
    for (const eng::DictElement& element : *shots)
        renamed = renamed || StylishShotsData::currentShotId(element.textKey) != element.textKey;
    if (!renamed) return shots;
    // The stored dictionary is not changed while it is being walked. If two earlier ids lead to
    // the same current one they become a single entry, which loses nothing, because only the key
    // counts. The result is not retained here; the caller does that.
    eng::Dictionary* current = eng::Dictionary::create();
    for (const eng::DictElement& element : *shots)
        current->setObject(element.object, StylishShotsData::currentShotId(element.textKey));
    return current;
}

std::string readText(eng::Dictionary* entry, const char* key) { return entry->textForKey(key); }

// The caller chooses the fallback, so a missing number can be told apart from a stored 0.
uint32_t readUnsigned(eng::Dictionary* entry, const char* key, uint32_t absent) {
    eng::String* text = entry->get<eng::String>(key);
    return text ? text->uintValue() : absent;
}

int32_t readSigned(eng::Dictionary* entry, const char* key, int32_t absent) {
    eng::String* text = entry->get<eng::String>(key);
    return text ? text->intValue() : absent;
}

// A missing key reads as false.
bool readBool(eng::Dictionary* entry, const char* key) {
    eng::String* text = entry->get<eng::String>(key);
    return text && text->boolValue();
}

void setText(eng::Dictionary* entry, const std::string& text, const char* key) {
    entry->setObject(eng::String::create(text), key);
}

// Numbers are stored as decimal text, 42 as "42", because the readers above look for text objects
// only.
void setUnsigned(eng::Dictionary* entry, uint32_t value, const char* key) {
    entry->setObject(eng::String::create(std::to_string(value)), key);
}

void setSigned(eng::Dictionary* entry, int32_t value, const char* key) {
    entry->setObject(eng::String::create(std::to_string(value)), key);
}

void setBool(eng::Dictionary* entry, bool value, const char* key) { setText(entry, boolToString(value), key); }

}  // namespace

CPlayerData* CPlayerData::create(eng::Dictionary* entry) {
    // A null entry is only logged, while an entry that fails to load also trips the assertion
    // below.
    if (!entry) {
        eng::log("ERROR: Invalid input argument passed to CPlayerData::create.\n");
        return nullptr;
    }
    auto* player = eng::create<CPlayerData>(&CPlayerData::initializePlayerData, entry);
    if (!player) ENG_ASSERT(false, "FATAL ERROR: Failed to create a CPlayerData object.");
    return player;
}

CPlayerData::~CPlayerData() { eng::safeRelease(_unlockedShots); }

bool CPlayerData::initializePlayerData(eng::Dictionary* entry) {
    if (!entry) {
        eng::log("ERROR: Invalid input argument passed to CPlayerData::initializePlayerData.\n");
        return false;
    }
    _hasFlair = readBool(entry, "flair");
    _hair = readText(entry, "hair");
    _skin = readText(entry, "skin");
    _name = readText(entry, "name");
    _firstName = readText(entry, "firstname");
    _lastName = readText(entry, "lastname");
    _batHand = readText(entry, "batHand");
    _batOrder = readText(entry, "batOrder");
    _confidence = readUnsigned(entry, "confidence", 0);
    _upgradedLast = readBool(entry, "is_last_upgraded");
    // The type is derived from the name and not stored, so the name must have been read by now.
    _playerType = stringToUserPlayerType(_name);

    eng::Dictionary* shots = withCurrentShotIds(entry->get<eng::Dictionary>("unlocked_shots"));
    // The new dictionary is retained before the old one is released, as both can be the same
    // object on a second load. Unless ids were renamed it is the entry's own dictionary, so shots
    // unlocked later show up in the source entry too.
    eng::safeRetain(shots);
    eng::safeRelease(_unlockedShots);
    _unlockedShots = shots;

    // Each kit part falls back by itself, but toDictionary looks at the bat alone.
    _batId = readUnsigned(entry, "bat", kNoKit);
    _glovesId = readUnsigned(entry, "gloves", kNoKit);
    _shoesId = readUnsigned(entry, "shoes", kNoKit);
    // The fallback marks an attribute that was never stored, as opposed to one that is 0.
    _power = readSigned(entry, "power", kNoAttribute);
    _speed = readSigned(entry, "speed", kNoAttribute);
    _timing = readSigned(entry, "timing", kNoAttribute);
    _style = readSigned(entry, "style", kNoAttribute);
    _careerRuns = readUnsigned(entry, "player_runsScored", 0);
    _careerBallsFaced = readUnsigned(entry, "player_ballsFaced", 0);
    _careerSixes = readUnsigned(entry, "player_sixesHit", 0);
    _careerFours = readUnsigned(entry, "player_foursHit", 0);
    _foursSubmitted = readUnsigned(entry, "fours_submitted", 0);
    _sixesSubmitted = readUnsigned(entry, "sixes_submitted", 0);
    _runsSubmitted = readUnsigned(entry, "runs_submitted", 0);

    // The presence of this key alone makes a player a bowler, even if its text is empty. For
    // others the bowling fields are not read.
    _isBowler = entry->hasKey("bowlOrder");
    if (_isBowler) {
        _bowlHand = readText(entry, "bowlHand");
        _bowlOrder = readText(entry, "bowlOrder");
        _bowlStyle = readText(entry, "bowlStyle");
        _bowlRating = readUnsigned(entry, "bowlRating", 0);
    }
    return true;
}

UserPlayerType CPlayerData::stringToUserPlayerType(const std::string& name) {
    if (name.empty()) {
        eng::log("ERROR: Invalid input argument passed to CPlayerData::stringToUserPlayerType");
        return USER_PLAYER_TYPE_OTHER;
    }
    // The match is exact, including case and punctuation; a name spelled in another way gives the
    // general type.
    if (name == "O.Quarne") return USER_PLAYER_TYPE_ORSEL;
    if (name == "T.Mentry") return USER_PLAYER_TYPE_TAVIN;
    return USER_PLAYER_TYPE_OTHER;
}

std::string CPlayerData::getBowlStyle(bool strip) const {
    if (!strip) return _bowlStyle;
    // Removes the match format markers, so "FAST_TEST" and "FAST_T20" both give "FAST".
    return ReplaceAll(ReplaceAll(_bowlStyle, "_TEST", ""), "_T20", "");
}

// An attribute that was not stored comes back as kNoAttribute, so callers have to expect that
// value as well as real ones; 0 is the answer for a type outside the four.
int32_t CPlayerData::getPlayerAttributeValue(AttributeType type) const {
    switch (type) {
        case ATTRIBUTE_TYPE_TIMING:
            return _timing;
        case ATTRIBUTE_TYPE_POWER:
            return _power;
        case ATTRIBUTE_TYPE_SPEED:
            return _speed;
        case ATTRIBUTE_TYPE_STYLE:
            return _style;
    }
    return 0;
}

void CPlayerData::setPlayerAttributeValue(AttributeType type, unsigned value) {
    // A value above the maximum is logged and dropped, not cut down to the limit, so the old one
    // stays.
    if (value > kMaxAttributeValue) {
        eng::log("ERROR: Trying to set an attribute value greater than maximum.");
        return;
    }
    const int32_t stored = static_cast<int32_t>(value);
    switch (type) {
        case ATTRIBUTE_TYPE_TIMING:
            _timing = stored;
            break;
        case ATTRIBUTE_TYPE_POWER:
            _power = stored;
            break;
        case ATTRIBUTE_TYPE_SPEED:
            _speed = stored;
            break;
        case ATTRIBUTE_TYPE_STYLE:
            _style = stored;
            break;
    }
}

// Both ends belong to the range. Unlike setPlayerAttributeValue, the four setters that use this
// accept negative values, and they ignore a bad one without a log line.
static bool attributeInRange(int32_t value) { return value >= -100 && value <= 100; }

void CPlayerData::setSpeedAttribute(int32_t value) {
    if (attributeInRange(value)) _speed = value;
}

void CPlayerData::setPowerAttribute(int32_t value) {
    if (attributeInRange(value)) _power = value;
}

void CPlayerData::setTimingAttribute(int32_t value) {
    if (attributeInRange(value)) _timing = value;
}

void CPlayerData::setStyleAttribute(int32_t value) {
    if (attributeInRange(value)) _style = value;
}

// Each attribute is divided before the sum, so each loses its own remainder: 50, 51, 52 and 53
// give 12 + 12 + 13 + 13 = 50, where dividing the sum of 206 would give 51. Adding first would
// change the totals.
int32_t CPlayerData::getOverallAttributePoints() const { return _power / 4 + _timing / 4 + _speed / 4 + _style / 4; }

float CPlayerData::getStrikeRate() const {
    // No balls faced means no rate, whatever a damaged file says about runs.
    if (_careerRuns == 0 || _careerBallsFaced == 0) return 0.0f;
    const float perBall = static_cast<float>(_careerRuns) / static_cast<float>(_careerBallsFaced);
    const float perHundred = perBall * 100.0f;
    // Cuts to two decimals and does not round up: 50 runs from 30 balls is about 166.667 and comes
    // out as 166.66.
    return static_cast<float>(std::floor(static_cast<double>(perHundred) * 100.0) / 100.0);
}

void CPlayerData::unlockStylishShot(const std::string& shotName) {
    // The dictionary is made at the first unlock. It needs a reference of our own to outlive this
    // call, which the destructor gives back.
    if (!_unlockedShots) {
        _unlockedShots = eng::Dictionary::create();
        _unlockedShots->retain();
    }
    // Ownership is the key's presence; the value is not read.
    _unlockedShots->setObject(eng::String::create("false"), shotName);
    // Set on each call, even for a shot the player already owned.
    _achievementUnlockPending = true;
}

void CPlayerData::updatePlayerStatsAtMatchEnd(BattingStats* stats) {
    if (!stats) {
        eng::log("ERROR: Invalid input argument passed to CPlayerData::updatePlayerStatsAtMatchEnd");
        return;
    }
    // The match figures are added to the career totals, so this has to run once per match; a
    // second call with the same stats would count them twice. The submitted counters are not
    // touched.
    _careerRuns += static_cast<uint32_t>(stats->getScore());
    _careerBallsFaced += static_cast<uint32_t>(stats->getBallsFaced());
    _careerSixes += static_cast<uint32_t>(stats->getSixesHit());
    _careerFours += static_cast<uint32_t>(stats->getFoursHit());
}

eng::Dictionary* CPlayerData::toDictionary() const {
    eng::Dictionary* entry = eng::Dictionary::create();
    setBool(entry, _hasFlair, "flair");
    setText(entry, _hair, "hair");
    setText(entry, _skin, "skin");
    setText(entry, _name, "name");
    setText(entry, _firstName, "firstname");
    setText(entry, _lastName, "lastname");
    setText(entry, _batHand, "batHand");
    setText(entry, _batOrder, "batOrder");
    setUnsigned(entry, _confidence, "confidence");
    setBool(entry, _upgradedLast, "is_last_upgraded");
    // The bat decides for the whole kit, the power for all four attributes.
    if (_batId != kNoKit) {
        setUnsigned(entry, _batId, "bat");
        setUnsigned(entry, _glovesId, "gloves");
        setUnsigned(entry, _shoesId, "shoes");
    }
    // The shots are shared, not copied, so a later unlock also appears in a dictionary returned
    // earlier.
    if (_unlockedShots) entry->setObject(_unlockedShots, "unlocked_shots");
    if (_power != kNoAttribute) {
        setSigned(entry, _power, "power");
        setSigned(entry, _timing, "timing");
        setSigned(entry, _speed, "speed");
        setSigned(entry, _style, "style");
    }
    // The bowling keys must stay out for other players, because a stored "bowlOrder" would turn
    // them into bowlers at the next load.
    if (_isBowler) {
        setText(entry, _bowlHand, "bowlHand");
        setText(entry, _bowlOrder, "bowlOrder");
        setText(entry, _bowlStyle, "bowlStyle");
        setUnsigned(entry, _bowlRating, "bowlRating");
    }
    // Totals are written even when they are 0, which reads back the same as a missing key.
    setUnsigned(entry, _careerRuns, "player_runsScored");
    setUnsigned(entry, _careerBallsFaced, "player_ballsFaced");
    setUnsigned(entry, _careerSixes, "player_sixesHit");
    setUnsigned(entry, _careerFours, "player_foursHit");
    setUnsigned(entry, _runsSubmitted, "runs_submitted");
    setUnsigned(entry, _foursSubmitted, "fours_submitted");
    setUnsigned(entry, _sixesSubmitted, "sixes_submitted");
    // Returned without a reference for the caller, who must retain it to keep it.
    return entry;
}
