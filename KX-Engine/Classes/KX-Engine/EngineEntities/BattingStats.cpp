/*
 * Keeps a batsman's counts and strike state, starting from zero, from another object or from a
 * dictionary of text figures. Both init methods log and fail on a null source, and the increments
 * and switchStriker then change the figures as play goes on.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"

#include "engine/Log.h"

BattingStats* BattingStats::create() {
    return eng::create<BattingStats>([](BattingStats*) {});
}

BattingStats* BattingStats::create(BattingStats* other) {
    return eng::create<BattingStats>(&BattingStats::initWithStats, other);
}

BattingStats* BattingStats::create(eng::Dictionary* dictionary) {
    return eng::create<BattingStats>(&BattingStats::initWithDictionary, dictionary);
}

bool BattingStats::initWithStats(BattingStats* other) {
    if (!other) {
        eng::log("ERROR: Invalid input argument passed to BattingStats::initWithStats");
        return false;
    }
    _score = other->_score;
    _foursHit = other->_foursHit;
    _ballsFaced = other->_ballsFaced;
    _sixesHit = other->_sixesHit;
    _stateString = other->_stateString;
    _batsmanState = other->_batsmanState;
    return true;
}

bool BattingStats::initWithDictionary(eng::Dictionary* dictionary) {
    if (!dictionary) {
        eng::log("ERROR: Invalid input argument passed to BattingStats::initWithDictionary");
        return false;
    }
    struct Count {
        const char* key;
        int* field;
    } counts[] = {{"Runs", &_score}, {"Balls", &_ballsFaced}, {"Fours", &_foursHit}, {"Sixes", &_sixesHit}};
    // Fields are filled as the loop runs, so a missing "Fours" fails after runs and balls have
    // already been written.
    for (const Count& count : counts) {
        eng::String* text = dictionary->get<eng::String>(count.key);
        if (!text) {
            ENG_ASSERT(false, "FATAL ERROR: A batting figure is missing in BattingStats::initWithDictionary");
            return false;
        }
        *count.field = text->intValue();
    }
    // The strike state is not read from the dictionary: a new object stays yet to bat, and needs
    // setBatsmanState before switchStriker can apply.
    _stateString = dictionary->textForKey("State");
    return true;
}

void BattingStats::switchStriker() {
    // The else matters: with two separate tests, the second would undo the first.
    if (_batsmanState == BATSMAN_STATE_ON_STRIKE)
        _batsmanState = BATSMAN_STATE_NOT_ON_STRIKE;
    else if (_batsmanState == BATSMAN_STATE_NOT_ON_STRIKE)
        _batsmanState = BATSMAN_STATE_ON_STRIKE;
    else
        ENG_ASSERT(false, "swictchState has been called on a batsman with invalid state");
}

void BattingStats::resetBattingStats() {
    _score = 0;
    _foursHit = 0;
    _ballsFaced = 0;
    _sixesHit = 0;
    _stateString.clear();
    // Brings back the state of a newly created object.
    _batsmanState = BATSMAN_STATE_YET_TO_BAT;
}
