/*
 * Turns one dictionary entry of level data into a level object and keeps what a match adds to it
 * later. create runs initializeLevelData, which reads the plain fields with typed fallbacks,
 * builds the bowling orders from comma-separated text and refuses an entry without a stadium or
 * complete star thresholds. Afterwards the level answers which bowler has an over and takes in
 * stars, teams, opponents, leaderboards and the crown holder. The reference-counted members are
 * retained when stored and released in the destructor; the two team pointers are only borrowed.
 */
#include "Classes/LevelManager/CLevelData.h"

#include <cstring>
#include <vector>

#include "Classes/KXShellController.h"
#include "Classes/TeamManager/CStadiumEx.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {

// The largest 32-bit unsigned value marks a number the entry does not give. An entry that spells
// out this very number is therefore read as if it had left it out.
constexpr unsigned kUnsetUnsigned = 4294967295u;

// The fallback applies only when no string is found under the key; text that is present is
// converted whatever it says.
unsigned readUnsigned(const eng::Dictionary* entry, const char* key, unsigned fallback) {
    auto* text = entry->get<eng::String>(key);
    return text ? text->uintValue() : fallback;
}

int readSigned(const eng::Dictionary* entry, const char* key, int fallback) {
    auto* text = entry->get<eng::String>(key);
    return text ? text->intValue() : fallback;
}

// A missing key reads as false, so every switch in the entry is off unless it is given.
bool readBool(const eng::Dictionary* entry, const char* key) {
    auto* text = entry->get<eng::String>(key);
    return text && text->boolValue();
}

std::string readText(const eng::Dictionary* entry, const char* key, const char* fallback) {
    auto* text = entry->get<eng::String>(key);
    return text ? text->getText() : std::string(fallback);
}

// The value whose text equals the given one; 0 when none does.
template <typename Enum, typename TextOf>
Enum enumFromText(const char* text, int count, TextOf textOf) {
    // The search starts at 1 because 0 is already the answer for no match, so unknown text and the
    // text of value 0 cannot be told apart. The count is one past the last value to try.
    for (int value = 1; value < count; ++value) {
        if (std::strcmp(text, textOf(static_cast<Enum>(value))) == 0) return static_cast<Enum>(value);
    }
    return static_cast<Enum>(0);
}

}  // namespace

// A refused entry trips the assertion, and where assertions do not stop the program the caller
// receives null.
CLevelData* CLevelData::create(eng::Dictionary* entry) {
    auto* level = eng::create<CLevelData>(&CLevelData::initializeLevelData, entry);
    if (!level) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize LevelData object.");
    return level;
}

CLevelData::~CLevelData() {
    eng::safeRelease(_bowlingIndices);
    eng::safeRelease(_endlessBowlingIndices);
    // The stadium is made with plain new in createStadiumModel, so it is deleted and not released
    // like its neighbours. The team pointers are left alone because the level never retained them.
    delete _stadium;
    eng::safeRelease(_partialScorecard);
    eng::safeRelease(_lmsOpponents);
    eng::safeRelease(_leaderboards);
    eng::safeRelease(_crownHolder);
}

// Fills the fields in order and returns false at the first missing essential part. The fields read
// by then stay set, so an object that failed must not be used.
bool CLevelData::initializeLevelData(eng::Dictionary* entry) {
    if (!entry) {
        ENG_ASSERT(false, "FATAL ERROR: Invalid input argument passed to CLevelData::initializeLevelData.\n");
        return false;
    }
    _bowlerRatingEnabled = readBool(entry, "bowler_rating");
    _levelNumber = readUnsigned(entry, "number", 0);
    // Overs are signed so that -1 can mark a missing value; the target uses kUnsetUnsigned for the
    // same purpose.
    _overs = readSigned(entry, "overs", -1);
    _target = readUnsigned(entry, "target", kUnsetUnsigned);
    _levelId = readText(entry, "id", "");
    _levelName = readText(entry, "name", "");
    _buttonSet = readText(entry, "buttons", "BTN_T1");
    _description = readText(entry, "description", "");
    _shortDescription = readText(entry, "short_description", "");
    _bowlingTeamId = readText(entry, "bowling_team", "");
    _freeRegains = readUnsigned(entry, "free_regains", 0);
    _timingBarEnabled = readBool(entry, "timing_bar");
    _narrativeMask = narrativeMaskFromText(readText(entry, "narratives", ""));

    std::string bowlingIndex = readText(entry, "bowling_index", "");
    if (bowlingIndex.empty()) ENG_ASSERT(false, "FATAL ERROR: This should never happen!");
    // An empty text is refused inside the call with a log line, which leaves the array null;
    // bowlerPositionForOver copes with that.
    createBowlingIndicesArray(bowlingIndex, _bowlingIndices);

    // The endless order is optional. Without it the array stays null, and overs past the normal
    // order start that order again.
    std::string endlessIndex = readText(entry, "bowling_index_endless", "");
    if (!endlessIndex.empty()) createBowlingIndicesArray(endlessIndex, _endlessBowlingIndices);

    // A missing key arrives as empty text and never as null, so the null branches of the three
    // converters are not taken from here.
    _scorecardType = stringToScorecardType(readText(entry, "scorecard", "").c_str());
    _hudType = stringToHudType(readText(entry, "hud", "").c_str());
    _levelType = stringToLevelType(readText(entry, "type", "").c_str());

    _stadium = createStadiumModel(entry->get<eng::Dictionary>("stadium"));
    if (!_stadium) return false;
    return parseStarsInfoNode(entry->get<eng::Dictionary>("stars"));
}

// Each known name sets its own bit: "level_objective,batsman_flair" gives 1 | 4 = 5. Empty text
// gives 0, and an unknown name is logged and skipped without spoiling the rest.
uint8_t CLevelData::narrativeMaskFromText(const std::string& csv) {
    static const struct {
        const char* name;
        uint8_t bit;
    } kNarratives[] = {{"level_objective", 1}, {"bowler_rating", 2}, {"batsman_flair", 4}, {"batsman_confidence", 8}};
    uint8_t mask = 0;
    if (csv.empty()) return mask;
    std::vector<std::string> pieces;
    split(csv, ',', pieces);
    for (const std::string& piece : pieces) {
        bool known = false;
        for (const auto& narrative : kNarratives) {
            if (piece != narrative.name) continue;
            // Setting bits with "or" makes a repeated name harmless, where adding would turn it
            // into another narrative's bit. The cast is needed because the operator widens to int.
            mask = static_cast<uint8_t>(mask | narrative.bit);
            known = true;
        }
        if (!known)
            eng::log("WARNING: CLevelData: the level narrative \"%s\" is unknown; it is left out.", piece.c_str());
    }
    return mask;
}

// Succeeds only when all three thresholds and a known unit are present, and initializeLevelData
// passes this result on as its own. The order of the thresholds is not checked.
bool CLevelData::parseStarsInfoNode(eng::Dictionary* stars) {
    if (!stars) {
        eng::log("ERROR: Invalid input argument passed to CLevelData::parseStarsInfoNode");
        return false;
    }
    _star1 = readUnsigned(stars, "one", kUnsetUnsigned);
    _star2 = readUnsigned(stars, "two", kUnsetUnsigned);
    _star3 = readUnsigned(stars, "three", kUnsetUnsigned);
    _starUnit = stringToStarThresholdUnit(readText(stars, "unit", "").c_str());
    return _star1 != kUnsetUnsigned && _star2 != kUnsetUnsigned && _star3 != kUnsetUnsigned &&
           _starUnit != STAR_UNIT_NONE;
}

// Takes the array pointer by reference, so one method fills either order. It creates the array on
// first use and appends when there already is one, so a second call for the same slot lengthens
// the order.
void CLevelData::createBowlingIndicesArray(const std::string& csv, eng::Array*& slot) {
    if (csv.empty()) {
        eng::log("ERROR: Invalid input bowling indices CSV passed to CLevelData::createBowlingIndicesArray.");
        return;
    }
    std::vector<std::string> pieces;
    split(csv, ',', pieces);
    if (!slot) {
        slot = eng::Array::create();
        // The level's own hold on the array, matched by the release in the destructor.
        slot->retain();
    }
    // The numbers stay text here; bowlerPositionForOver converts an entry when its over is asked
    // for.
    for (const std::string& piece : pieces) slot->addObject(eng::String::create(piece));
}

// The caller owns the returned object and has to delete it. Null comes back only for a missing
// entry, which makes the whole level fail.
CStadiumEx* CLevelData::createStadiumModel(eng::Dictionary* stadium) {
    if (!stadium) {
        eng::log("ERROR: Invalid input argument passed to CLevelData::createStadiumModel.\n");
        return nullptr;
    }
    auto* model = new CStadiumEx();
    // A picture the entry leaves out keeps the record's default.
    if (auto* sky = stadium->get<eng::String>("sky")) model->setSkyBGImageFileEx(sky->getText());
    if (auto* ground = stadium->get<eng::String>("stadium")) model->setStadiumBGImageFileEx(ground->getText());
    return model;
}

level_type CLevelData::stringToLevelType(const char* text) {
    if (!text) {
        eng::log(
            "WARNING: Invalid input argument passed to CLevelData::stringToLevelType.\nLevelType set to "
            "\"LEVEL_TYPE_TUTORIAL\".\n");
        return LEVEL_TYPE_TUTORIAL;
    }
    // The bound is the last enumerator plus one. A level type added after it is not recognised
    // until this line names the new last one; the converters below work the same way.
    return enumFromText<level_type>(text, LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER + 1, levelTypeText);
}

hud_type CLevelData::stringToHudType(const char* text) {
    if (!text) {
        eng::log(
            "WARNING: Invalid input argument passed to CLevelData::stringToHudType.\nHudType set to "
            "\"HUD_TYPE_NO_HUD\".\n");
        return HUD_TYPE_NONE;
    }
    return enumFromText<hud_type>(text, HUD_T2_LEADERBOARD_LMS + 1, hudTypeText);
}

ScorecardType CLevelData::stringToScorecardType(const char* text) {
    if (!text) {
        eng::log(
            "WARNING: Invalid input argument passed to CLevelData::stringToScorecardType.\nScorecardType set to "
            "\"SCORECARD_TYPE_NO_SCORECARD\".\n");
        return SCORECARD_NONE;
    }
    return enumFromText<ScorecardType>(text, SCORECARD_T2_STANDARD + 1, scorecardTypeText);
}

StarThresholdUnit CLevelData::stringToStarThresholdUnit(const char* text) {
    if (!text) {
        eng::log(
            "WARNING: Invalid input argument passed to CLevelData::stringToStarThresholdUnit.\nStar unit set to "
            "\"UNIT_RUNS\".\n");
        return STAR_UNIT_RUNS;
    }
    // Text that matches no unit yields value 0, not the runs of the null branch above.
    return enumFromText<StarThresholdUnit>(text, STAR_UNIT_POSITION + 1, starThresholdUnitText);
}

// Returned by value, so changes a caller makes do not reach the level. Without a stadium the
// caller gets a default one.
CStadium CLevelData::getStadiumVisualDetails() const { return _stadium ? *_stadium : CStadium(); }

unsigned CLevelData::getBowlerPositionForOver(unsigned over) const {
    return bowlerPositionForOver(_bowlingIndices, _endlessBowlingIndices, over);
}

// Overs count from 0. With five normal entries and three endless ones, over 7 takes endless index
// (7 - 5) % 3 = 2; with no endless order it takes normal index 7 % 5 = 2. Static, so it works on
// any pair of arrays.
unsigned CLevelData::bowlerPositionForOver(const eng::Array* order, const eng::Array* endlessOrder, unsigned over) {
    const size_t length = order ? order->count() : 0;
    const eng::Array* source = order;
    size_t index = 0;
    // With an empty or missing normal order the length is 0, so the endless order serves from over
    // 0. The check for emptiness also keeps the remainder below from dividing by zero.
    if (endlessOrder && !endlessOrder->empty() && over >= length) {
        source = endlessOrder;
        index = (over - length) % endlessOrder->count();
    } else if (length > 0) {
        index = over % length;
    } else {
        eng::log("WARNING: No bowling order for over %u; the first bowler of the team bowls it.", over);
        return 1;
    }
    // An entry that is not a string falls back to position 1, the same answer as with no order at
    // all.
    auto* text = dynamic_cast<eng::String*>(source->getObjectAtIndex(index));
    return text ? text->uintValue() : 1;
}

// The old value has to be saved before it is overwritten. The previous count follows even when the
// new one is lower: 3 followed by 1 leaves previous 3 and earned 1.
void CLevelData::updateStarsEarned(unsigned stars) {
    _previousStarsEarned = _starsEarned;
    _starsEarned = stars;
}

// Only ever raises the previous count: with 2 stored, 3 replaces it and 1 is ignored.
void CLevelData::updateStarsPreviousEarned(unsigned stars) {
    if (stars > _previousStarsEarned) _previousStarsEarned = stars;
}

void CLevelData::setBattingAndBowlingTeamObjects(bool maleAvatar) {
    CTeamDataManager* teams = KXShellController::getInstance()->getTeamDataControllerObject();
    if (!teams) {
        // Without a team catalogue the match gets no teams rather than a crash.
        eng::log("ERROR: CLevelData::setBattingAndBowlingTeamObjects found no team catalogue.");
        _battingTeam = nullptr;
        _bowlingTeam = nullptr;
        return;
    }
    _battingTeam = teams->getUserTeamData();
    // The bowling side is looked up by the id from the level entry, and the avatar choice affects
    // only this lookup. Neither team is retained, so both pointers are good only as long as the
    // teams they point to.
    _bowlingTeam = teams->getTeamById(_bowlingTeamId.c_str(), maleAvatar);
}

void CLevelData::setLastManStandingOpponentScores(eng::Dictionary* answer) {
    if (!answer) {
        eng::log("ERROR: Invalid input argument passed to CLevelData::setLastManStadingOpponentScores");
        return;
    }
    eng::Dictionary* table = eng::Dictionary::create();
    // Retained before the old table is released and stored before the answer is read. An answer
    // without "opponents" therefore leaves an empty table, not the scores of an earlier one.
    table->retain();
    eng::safeRelease(_lmsOpponents);
    _lmsOpponents = table;
    auto* opponents = answer->get<eng::Array>("opponents");
    if (!opponents) return;
    for (eng::Ref* item : *opponents) {
        auto* opponent = dynamic_cast<eng::Dictionary*>(item);
        auto* name = opponent ? opponent->get<eng::String>("name") : nullptr;
        auto* runs = opponent ? opponent->get<eng::String>("ballByBall") : nullptr;
        // An opponent without a name or runs cannot be shown or played against.
        if (!name || !runs) continue;
        std::vector<std::string> pieces;
        split(runs->getText(), ',', pieces);
        // Runs of "4,0,6" become an array of three strings, one per ball, stored under the
        // opponent's name.
        eng::Array* balls = eng::Array::createWithCapacity(pieces.size());
        for (const std::string& piece : pieces) balls->addObject(eng::String::create(piece));
        table->setObject(balls, name->getText());
    }
}

void CLevelData::setLevelLeaderboards(eng::Array* leaderboards) {
    if (!leaderboards || leaderboards->empty()) {
        eng::log("ERROR: Invalid input argument passed to CLevelData::setLevelLeaderboards");
        return;
    }
    // Retaining first matters when the same array is passed again: releasing first could destroy
    // it before it is stored. An empty array is refused above, so the earlier leaderboards stay.
    leaderboards->retain();
    eng::safeRelease(_leaderboards);
    _leaderboards = leaderboards;
}

void CLevelData::setCrownHolderInfo(eng::Dictionary* crownHolder) {
    if (!crownHolder) {
        eng::log("ERROR: Invalid input argument passed to CLevelData::setCrownHolderInfo");
        return;
    }
    // Same order as for the leaderboards, for the same reason; a null argument keeps the present
    // holder.
    crownHolder->retain();
    eng::safeRelease(_crownHolder);
    _crownHolder = crownHolder;
}

// Moves the level on by the offset and derives the id from the new number, so both stay in step:
// number 12 with offset 50 becomes 62 and id "62". The id read from the entry is lost, and a
// second call adds its offset on top.
void CLevelData::modifyLevelForInfiniteLoop(unsigned offset) {
    _levelNumber += offset;
    _levelId = std::to_string(_levelNumber);
}
