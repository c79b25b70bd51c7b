/*
 * Loads the delivery tables of two featured batsmen plus the bowler-type documents, and answers
 * lookups by delivery code from the table of whoever is on strike. The constructor fills the
 * dictionaries once. Afterwards setUnlockedShots derives the stylish-shot lists from the loaded
 * tables, so those lists stay empty until it has run. The striker is asked from TManager at each
 * lookup, so the same code can give another row after the batsmen change ends. The bowl codes
 * dictionary is shared with the document cache and must not be modified through this class.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/DocumentCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const char* const kOrselName = "O.Quarne";
const char* const kBowlCodesFile = "bowlcodes.json";

// Takes a reference of its own so the dictionary outlives the current call; the destructor's
// safeRelease gives it back.
eng::Dictionary* newRetainedDictionary() {
    eng::Dictionary* dictionary = eng::Dictionary::create();
    dictionary->retain();
    return dictionary;
}

// Checks the player and his record before reading the name, so an empty crease counts as "not him"
// instead of crashing.
bool isOrsel(Player* player) {
    return player && player->getPlayerData() && player->getPlayerData()->getPlayerName() == kOrselName;
}

}  // namespace

// Every dictionary starts as an empty one, so a document that fails to load leaves an empty lookup
// rather than a null pointer.
HittingMatrix::HittingMatrix() {
    _bowlCodes = newRetainedDictionary();
    _orselHittingMatrix = newRetainedDictionary();
    _tavinHittingMatrix = newRetainedDictionary();
    _orselStylishShots = newRetainedDictionary();
    _tavinStylishShots = newRetainedDictionary();
    _bowlingHands = newRetainedDictionary();

    loadTable("HittingMatrix_tavin.json", _tavinHittingMatrix,
              "FATAL ERROR: Failed to parse hitting matrix for Tavin file in HittingMatrix::HittingMatrix()");
    loadTable("HittingMatrix_orsel.json", _orselHittingMatrix,
              "FATAL ERROR: Failed to parse hitting matrix for Orsel file in HittingMatrix::HittingMatrix()");

    // The same codes the in-match screens read, parsed once.
    if (eng::Dictionary* codes = packagedBowlCodes()) {
        // Retain the new dictionary before releasing the placeholder; the member then holds
        // exactly one reference, which the destructor returns.
        codes->retain();
        eng::safeRelease(_bowlCodes);
        _bowlCodes = codes;
    }
    // Without this document the empty placeholder stays, and getBowlingStyleForOppositeHand then
    // returns each type unchanged.
    if (eng::Dictionary* hands = parseJSONFileAsDict("bowlingHands.json", "")) {
        hands->retain();
        eng::safeRelease(_bowlingHands);
        _bowlingHands = hands;
    }
}

HittingMatrix::~HittingMatrix() {
    eng::safeRelease(_bowlCodes);
    eng::safeRelease(_orselHittingMatrix);
    eng::safeRelease(_tavinHittingMatrix);
    eng::safeRelease(_orselStylishShots);
    eng::safeRelease(_tavinStylishShots);
    eng::safeRelease(_bowlingHands);
}

// Fills the table in place. Both failures are logged before the assertion, so the message is there
// even if the assertion ends the program. Where it does not, null rows run on into
// initializeBallDataDictionary, which rejects them and returns false.
void HittingMatrix::loadTable(const char* file, eng::Dictionary* table, const char* parseFailure) {
    eng::Array* rows = parseJSONFileAsArray(file, "");
    if (!rows) {
        eng::log("%s", parseFailure);
        ENG_ASSERT(false, parseFailure);
    }
    if (!initializeBallDataDictionary(rows, table)) {
        static const char* const kFillFailure =
            "FATAL ERROR: Failed to initialize hitting matrix data in HittingMatrix::HittingMatrix()";
        eng::log("%s", kFillFailure);
        ENG_ASSERT(false, kFillFailure);
    }
}

// Keeps going past entries that give no row, so one bad entry does not cost the others. With three
// entries of which one fails, two rows are stored, handled is 2 against a count of 3, and the
// result is false although the table is usable.
bool HittingMatrix::initializeBallDataDictionary(eng::Array* rows, eng::Dictionary* table) {
    if (!rows) {
        eng::log("ERROR: No data available to create an array. HittingMatrix::initializeBallDataDictionary failed!\n");
        return false;
    }
    size_t handled = 0;
    for (size_t i = 0; i < rows->count(); ++i) {
        BallData* row = BallData::create(dynamic_cast<eng::Dictionary*>(rows->getObjectAtIndex(i)));
        if (!row) continue;
        // A later row with the same code replaces the earlier one.
        if (table) table->setObject(row, static_cast<intptr_t>(row->getBallCode()));
        // Counts entries, not distinct codes: two rows with the same code add two here but leave
        // one row in the table.
        ++handled;
    }
    if (!table || handled != rows->count()) {
        eng::log(
            "ERROR: HittingMatrix::initializeBallDataDictionary failed to initialize the array of BallData "
            "objects.\n");
        return false;
    }
    return true;
}

// Asked afresh on every lookup and never stored. With nobody on strike the answer is false, which
// selects the Tavin tables.
bool HittingMatrix::isOrselOnStrike() const { return isOrsel(TManager::getInstance()->getOnStrikeBatsman()); }

eng::Dictionary* HittingMatrix::getHittingMatrix() const {
    return isOrselOnStrike() ? _orselHittingMatrix : _tavinHittingMatrix;
}

eng::Dictionary* HittingMatrix::strikerStylishShots() const {
    return isOrselOnStrike() ? _orselStylishShots : _tavinStylishShots;
}

// Goes from bowler type to its "codes" list, to one random code, to the striker's row. An unknown
// type, an empty list or a non-string code gives null.
BallData* HittingMatrix::getRandomBallDataObjectForBowlerType(const std::string& bowlerType) const {
    eng::Dictionary* table = getHittingMatrix();
    if (bowlerType.empty()) return nullptr;
    auto* entry = _bowlCodes->get<eng::Dictionary>(bowlerType);
    eng::Array* codes = entry ? entry->get<eng::Array>("codes") : nullptr;
    if (!codes || codes->count() == 0) return nullptr;
    auto* code = dynamic_cast<eng::String*>(codes->getRandomObject());
    if (!code) return nullptr;
    // The codes are stored as text while the tables use integer keys, so "12" is looked up as 12.
    // A code the striker's table lacks gives null even though the type is known.
    return table->get<BallData>(static_cast<intptr_t>(code->intValue()));
}

BallData* HittingMatrix::getBallDataObjectForBowlCode(int bowlCode) const {
    return getHittingMatrix()->get<BallData>(static_cast<intptr_t>(bowlCode));
}

eng::String* HittingMatrix::getBowlingStyleForOppositeHand(const std::string& bowlerType) const {
    // A type without an entry reads as empty text, which is the signal to fall back to the type
    // itself.
    const std::string mapped = _bowlingHands->textForKey(bowlerType);
    return eng::String::create(mapped.empty() ? bowlerType : mapped);
}

// Gives each table the record of one of the two batsmen at the crease. If the striker is O.Quarne,
// the non-striker feeds the Tavin lists; otherwise the striker does and the non-striker feeds the
// Orsel lists. An absent batsman passes a null record, which leaves his lists as they were.
void HittingMatrix::setUnlockedShots() {
    TManager* teams = TManager::getInstance();
    Player* striker = teams->getOnStrikeBatsman();
    Player* nonStriker = teams->getNonStrikerBatsman();
    Player* orsel = isOrsel(striker) ? striker : nonStriker;
    Player* tavin = orsel == striker ? nonStriker : striker;
    setUnlockedShots(_orselHittingMatrix, _orselStylishShots, orsel ? orsel->getPlayerData() : nullptr);
    setUnlockedShots(_tavinHittingMatrix, _tavinStylishShots, tavin ? tavin->getPlayerData() : nullptr);
}

void HittingMatrix::setUnlockedShots(eng::Dictionary* table, eng::Dictionary* stylishLists, CPlayerData* player) {
    if (!table || !stylishLists || !player) return;
    eng::Dictionary* unlocked = player->getUnlockedShots();
    if (!unlocked) return;
    // The lists take the same integer keys as the rows, so one delivery code finds both the row
    // and its stylish shot.
    for (const eng::DictElement& element : *table) {
        auto* row = dynamic_cast<BallData*>(element.object);
        if (!row) continue;
        eng::Array* list = eng::Array::create();
        const std::string& shot = row->getLoftedStylishShot();
        // Owning the shot is enough; what the entry holds does not matter.
        if (!shot.empty() && unlocked->objectForKey(shot)) list->addObject(eng::String::create(shot));
        // An empty list is not stored, so a code without an unlocked shot looks up as null rather
        // than as an empty array.
        if (list->count() > 0) stylishLists->setObject(list, element.intKey);
    }
}

eng::Array* HittingMatrix::getLoftedStylishShotsForBallCode(int bowlCode, e_BatsmanStepped) const {
    return strikerStylishShots()->get<eng::Array>(static_cast<intptr_t>(bowlCode));
}

// Entries that are not dictionaries or have no "id" are logged and skipped. Of two entries with
// the same "id", the later one wins.
eng::Dictionary* convertBowlCodesListToDict(eng::Array* bowlCodesList) {
    if (!bowlCodesList) {
        eng::log("ERROR: Invalid input argument passed to convertBowlCodesListToDict");
        return nullptr;
    }
    eng::Dictionary* byType = eng::Dictionary::create();
    for (size_t i = 0; i < bowlCodesList->count(); ++i) {
        auto* entry = dynamic_cast<eng::Dictionary*>(bowlCodesList->getObjectAtIndex(i));
        const std::string id = entry ? entry->textForKey("id") : std::string();
        if (id.empty()) {
            eng::log("ERROR: convertBowlCodesListToDict skipped an entry without an \"id\"");
            continue;
        }
        byType->setObject(entry, id);
    }
    return byType;
}

eng::Dictionary* packagedBowlCodes() {
    eng::DocumentCache* cache = eng::DocumentCache::getInstance();
    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename(kBowlCodesFile);
    // The cast also turns a kept document of another kind into null, in which case the list is
    // read again.
    if (auto* kept = dynamic_cast<eng::Dictionary*>(cache->find(path))) return kept;
    eng::Array* list = parseJSONFileAsArray(kBowlCodesFile, "");
    eng::Dictionary* codes = convertBowlCodesListToDict(list);
    cache->keep(path, codes);
    return codes;
}
