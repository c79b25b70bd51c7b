/*
 * Answers which entry of a team's bowling order takes a given over, and picks a bowler type at
 * random. Both orders and the type lists read from a JSON document are copied and retained when
 * the manager is set up, and the getters then only read them. Set-up fails without a main order or
 * without any one of the three type lists, while the endless order may be missing. The getters
 * give 0 or an empty text when they have nothing to choose from.
 */
#include "KX-Engine/Classes/KX-Engine/Utilities/BowlingIndexManager.h"

#include <exception>
#include <memory>

#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

const char* const kBowlerTypesFile = "bowlerTypes.json";

// A retained copy of the array, or null.
eng::Array* retainedCopy(eng::Array* source) {
    if (!source) return nullptr;
    eng::Array* copy = source->clone();
    // The retain makes the copy the manager's own, to be released in its destructor, and later
    // changes to the caller's array do not alter its order.
    copy->retain();
    return copy;
}

// The orders hold their numbers as text. An entry that is not a string counts as 0; the index must
// be inside the array.
unsigned positionAt(const eng::Array* order, size_t index) {
    auto* text = dynamic_cast<eng::String*>(order->getObjectAtIndex(index));
    return text ? text->uintValue() : 0;
}

}  // namespace

BowlingIndexManager* BowlingIndexManager::create(eng::Array* bowlingIndices, eng::Array* endlessBowlingIndices) {
    return eng::create<BowlingIndexManager>(&BowlingIndexManager::initializeBowlingIndexManager, bowlingIndices,
                                            endlessBowlingIndices);
}

BowlingIndexManager::~BowlingIndexManager() {
    eng::safeRelease(_bowlingIndices);
    eng::safeRelease(_endlessBowlingIndices);
    eng::safeRelease(_t20BowlerTypes);
    eng::safeRelease(_odiBowlerTypes);
    eng::safeRelease(_testBowlerTypes);
}

bool BowlingIndexManager::initializeBowlingIndexManager(eng::Array* bowlingIndices, eng::Array* endlessBowlingIndices) {
    if (!bowlingIndices) {
        ENG_ASSERT(false,
                   "FATAL ERROR: Invalid input argument passed to BowlingIndexManager::initializeBowlingIndexManager");
        return false;
    }
    // Null stays null here, and getBowlerIndex then repeats the main order instead.
    _endlessBowlingIndices = retainedCopy(endlessBowlingIndices);
    _bowlingIndices = retainedCopy(bowlingIndices);

    eng::Dictionary* bowlerTypes = parseBowlerTypesJSON(kBowlerTypesFile);
    if (!bowlerTypes) {
        eng::log("ERROR: Failed to parse \"%s\" file", kBowlerTypesFile);
        // The copies made so far are left for the destructor, which releases whatever is set.
        return false;
    }
    _t20BowlerTypes = retainedCopy(bowlerTypes->get<eng::Array>("t20"));
    _odiBowlerTypes = retainedCopy(bowlerTypes->get<eng::Array>("odi"));
    _testBowlerTypes = retainedCopy(bowlerTypes->get<eng::Array>("test"));
    // Gives up the reference parseBowlerTypesJSON handed over. It comes after the copies, because
    // the lists belong to the dictionary.
    bowlerTypes->release();
    return _t20BowlerTypes && _odiBowlerTypes && _testBowlerTypes;
}

// With 20 main entries and 3 endless ones, over 19 gives main entry 19, over 20 endless entry 0
// and over 24 endless entry 1, as (24 - 20) % 3 is 1. Without an endless order, over 20 starts the
// main one again at entry 0. Overs count from 0.
unsigned BowlingIndexManager::getBowlerIndex(unsigned int over) const {
    if (!_bowlingIndices) return 0;
    const size_t count = _bowlingIndices->count();
    if (_endlessBowlingIndices && over >= count) {
        // An empty endless order has no entry to give; the caller keeps its bowler.
        if (_endlessBowlingIndices->empty()) return 0;
        return positionAt(_endlessBowlingIndices, (over - count) % _endlessBowlingIndices->count());
    }
    // Guards the remainder below against a division by zero.
    if (count == 0) return 0;
    return positionAt(_bowlingIndices, over % count);
}

// Picks a place in the main order and gives the number found there, so a bowler listed more often
// comes up more often. The endless order plays no part.
unsigned BowlingIndexManager::getRandomBowlerIndex() const {
    if (!_bowlingIndices || _bowlingIndices->empty()) return 0;
    return positionAt(_bowlingIndices, eng::random::uniform32() % _bowlingIndices->count());
}

std::string BowlingIndexManager::getBowlerType() const {
    if (!_odiBowlerTypes || _odiBowlerTypes->empty()) return "";
    const size_t index = static_cast<size_t>(eng::random::lrand48()) % _odiBowlerTypes->count();
    auto* name = dynamic_cast<eng::String*>(_odiBowlerTypes->getObjectAtIndex(index));
    return name ? name->getText() : "";
}

// The caller owns a reference to the dictionary it gets and must release it. Null means there was
// no file name or the reader gave no document.
eng::Dictionary* BowlingIndexManager::parseBowlerTypesJSON(const char* fileName) {
    if (!fileName) {
        eng::log("ERROR: Invalid input argument passed to BowlingIndexManager::parseBowlerTypesJSON.\n");
        return nullptr;
    }
    // A refreshed copy on the writable path wins over the packaged one.
    auto* dictionary = static_cast<eng::Dictionary*>(
        KX::KXDocumentReader(KX::KXDocumentReader::Root::Object)
            .ifUnreadable(KX_DOCUMENT_LOG("ERROR: getDataFromJson failed to read the file %s.\n"))
            .ifUnparsable(KX_DOCUMENT_LOG(
                "ERROR: Json::Reader failed to parse the JSON string returned by getDataFromJson.\n%s\n"))
            .ifWrongRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: The bowler types document is not a JSON object in "
                                            "BowlingIndexManager::parseBowlerTypesJSON"))
            .readFile(fileName, fileName));
    if (dictionary) dictionary->retain();
    return dictionary;
}
