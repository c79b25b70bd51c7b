/*
 * Builds the state of a part-played innings either from a dictionary of texts and lists or from
 * another such object. Both ways pass the figures through one helper that makes a new object for
 * each element, and the object owns one reference to each of its two arrays. Reading a dictionary
 * is strict: a missing entry or a figures element that yields no object makes it fail, and create
 * then answers null.
 */
#include "KX-Common/DataModels/PartialInningsData.h"

#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "engine/Log.h"

namespace {

// The caller owns the reference taken here; the destructor gives it back.
eng::Array* retainedArray() {
    eng::Array* array = eng::Array::create();
    array->retain();
    return array;
}

// Each source element becomes the object `make` gives for it, in order; the
// answer tells whether every element did.
template <typename Make>
bool fill(eng::Array* target, eng::Array* source, Make make) {
    // No source counts as complete and leaves the target empty, which lets the copy constructor
    // take an innings whose arrays were never set.
    if (!source) return true;
    for (eng::Ref* object : *source) {
        // An element that yields nothing is skipped and later ones move up. From 11 elements with
        // one failure the target holds 10, and the count check answers false. That check relies on
        // the target being empty at the start.
        eng::Ref* made = make(object);
        if (made) target->addObject(made);
    }
    return target->count() == source->count();
}

}  // namespace

PartialInningsData* PartialInningsData::create(eng::Dictionary* dictionary) {
    auto* innings =
        eng::create<PartialInningsData>(&PartialInningsData::initializePartialInningsDataObject, dictionary);
    if (!innings)
        eng::log("ERROR: PartialInningsData::create failed to create and initialize a PartialInningsData object");
    return innings;
}

PartialInningsData* PartialInningsData::create(const PartialInningsData* other) {
    if (!other) {
        eng::log("ERROR: Invalid input argument passed to PartialInningsData::create");
        return nullptr;
    }
    // The constructor's reference goes to the autorelease pool, so a caller who keeps the copy
    // must retain it.
    PartialInningsData* copy = new PartialInningsData(*other);
    copy->autorelease();
    return copy;
}

// The base is built afresh so that the copy starts with its own reference count, not the source's.
PartialInningsData::PartialInningsData(const PartialInningsData& other)
    : eng::Ref(),
      _oversBowled(other._oversBowled),
      _totalOvers(other._totalOvers),
      _runsScored(other._runsScored),
      _wicketsFallen(other._wicketsFallen),
      _batsmanIndex(other._batsmanIndex),
      _nonStrikerIndex(other._nonStrikerIndex),
      _bowlerIndex(other._bowlerIndex),
      _targetScore(other._targetScore),
      _battingStats(retainedArray()),
      _bowlingStats(retainedArray()) {
    // New figures objects, so a match never changes the level's snapshot.
    fill(_battingStats, other._battingStats,
         [](eng::Ref* object) { return BattingStats::create(dynamic_cast<BattingStats*>(object)); });
    fill(_bowlingStats, other._bowlingStats,
         [](eng::Ref* object) { return BowlingStats::create(dynamic_cast<BowlingStats*>(object)); });
}

PartialInningsData::~PartialInningsData() {
    // Both arrays are still null if initialising failed before reaching the lists.
    eng::safeRelease(_battingStats);
    eng::safeRelease(_bowlingStats);
}

bool PartialInningsData::initializePartialInningsDataObject(eng::Dictionary* dictionary) {
    if (!dictionary) {
        eng::log("ERROR: Invalid input argument passed to PartialInningsData::initializePartialInningsDataObject");
        return false;
    }
    struct Number {
        const char* key;
        uint32_t* field;
    } numbers[] = {
        {"oversBowled", &_oversBowled},     {"totalOvers", &_totalOvers}, {"runsScored", &_runsScored},
        {"wicketsFallen", &_wicketsFallen}, {"batIndex", &_batsmanIndex}, {"nonstrikerIndex", &_nonStrikerIndex},
        {"bowlerIndex", &_bowlerIndex},
    };
    // Each row ties a key to its field, so a further unsigned number needs only a new row.
    // Stopping at a missing key leaves the earlier fields already set, so an object that failed
    // here must not be used.
    for (const Number& number : numbers) {
        eng::String* text = dictionary->get<eng::String>(number.key);
        if (!text) {
            const std::string message =
                std::string("FATAL ERROR: PartialInningsData is missing \"") + number.key + "\"";
            ENG_ASSERT(false, message.c_str());
            return false;
        }
        *number.field = text->uintValue();
    }
    // Read apart from the table because this field is signed: a text of "-1" stays -1.
    eng::String* target = dictionary->get<eng::String>("target");
    if (!target) {
        ENG_ASSERT(false, "FATAL ERROR: PartialInningsData is missing \"target\"");
        return false;
    }
    _targetScore = target->intValue();

    eng::Array* batting = dictionary->get<eng::Array>("batsmanStats");
    eng::Array* bowling = dictionary->get<eng::Array>("bowlerStats");
    // The lists must be present but may be empty, as 0 elements made from 0 counts as complete.
    if (!batting || !bowling) return false;
    // Releasing first keeps a repeated call from leaking the earlier arrays.
    eng::safeRelease(_battingStats);
    eng::safeRelease(_bowlingStats);
    _battingStats = retainedArray();
    _bowlingStats = retainedArray();
    const bool battingComplete = fill(_battingStats, batting, [](eng::Ref* object) {
        return BattingStats::create(dynamic_cast<eng::Dictionary*>(object));
    });
    const bool bowlingComplete = fill(_bowlingStats, bowling, [](eng::Ref* object) {
        return BowlingStats::create(dynamic_cast<eng::Dictionary*>(object));
    });
    return battingComplete && bowlingComplete;
}
