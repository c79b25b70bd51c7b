/*
 * Keeps a bowler's four counts, starting from zero, from another object or from a dictionary of
 * text figures. Work is counted in balls, so the overs in a dictionary are converted once all its
 * figures have been read.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"

#include "engine/Log.h"

BowlingStats* BowlingStats::create() {
    return eng::create<BowlingStats>([](BowlingStats*) {});
}

BowlingStats* BowlingStats::create(BowlingStats* other) {
    return eng::create<BowlingStats>(&BowlingStats::initWithStats, other);
}

BowlingStats* BowlingStats::create(eng::Dictionary* dictionary) {
    return eng::create<BowlingStats>(&BowlingStats::initWithDictionary, dictionary);
}

bool BowlingStats::initWithStats(BowlingStats* other) {
    if (!other) {
        eng::log("ERROR: Invalid input argument passed to BowlingStats::initWithStats");
        return false;
    }
    _ballsBowled = other->_ballsBowled;
    _wickets = other->_wickets;
    _dotBalls = other->_dotBalls;
    _runsConceded = other->_runsConceded;
    return true;
}

bool BowlingStats::initWithDictionary(eng::Dictionary* dictionary) {
    if (!dictionary) {
        eng::log("ERROR: Invalid input argument passed to BowlingStats::initWithDictionary");
        return false;
    }
    // A local target lets the loop read overs like the other figures; 3 overs then become 3 * 6 =
    // 18 balls.
    int overs = 0;
    struct Count {
        const char* key;
        int* field;
    } counts[] = {{"wickets", &_wickets}, {"dots", &_dotBalls}, {"runs", &_runsConceded}, {"overs", &overs}};
    for (const Count& count : counts) {
        eng::String* text = dictionary->get<eng::String>(count.key);
        // A missing figure ends the reading before _ballsBowled is set, though earlier fields may
        // already hold new values.
        if (!text) {
            ENG_ASSERT(false, "FATAL ERROR: A bowling figure is missing in BowlingStats::initWithDictionary");
            return false;
        }
        *count.field = text->intValue();
    }
    // Partial innings count whole overs only.
    _ballsBowled = overs * 6;
    return true;
}

void BowlingStats::resetBowlingStats() {
    _ballsBowled = 0;
    _wickets = 0;
    _dotBalls = 0;
    _runsConceded = 0;
}

// Takes back one ball, one wicket and one dot, leaving runs alone. There is no floor at zero, so
// the wicket ball must have been counted first.
void BowlingStats::reverseStatsForRegain() {
    --_ballsBowled;
    --_wickets;
    --_dotBalls;
}
