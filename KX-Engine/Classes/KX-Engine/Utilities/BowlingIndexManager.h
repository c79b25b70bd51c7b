#pragma once
// Which bowler bowls each over: the level's bowling order, then (in the
// endless partnership) a second order that repeats for ever; plus a random
// bowler of the order for the arcade modes, and the bowler-type lists of
// "bowlerTypes.json".
#include <string>

#include "engine/DataTree.h"

class BowlingIndexManager : public eng::Ref {
public:
    // Null when the set-up fails (no bowling order, or an unusable bowler-type document).
    static BowlingIndexManager* create(eng::Array* bowlingIndices, eng::Array* endlessBowlingIndices);
    ~BowlingIndexManager() override;

    bool initializeBowlingIndexManager(eng::Array* bowlingIndices, eng::Array* endlessBowlingIndices);

    // The 1-based bowler position of a 0-based over; 0 when the order to read is empty.
    unsigned getBowlerIndex(unsigned int over) const;
    // A 1-based position drawn from the bowling order; 0 when the order is empty.
    unsigned getRandomBowlerIndex() const;
    // A bowler-type name drawn from the "odi" list; "" when that list is empty.
    std::string getBowlerType() const;

    // The named document as a dictionary carrying one reference for the caller, or null.
    eng::Dictionary* parseBowlerTypesJSON(const char* fileName);

    eng::Array* getBowlingIndices() const { return _bowlingIndices; }
    eng::Array* getEndlessBowlingIndices() const { return _endlessBowlingIndices; }
    eng::Array* getT20BowlerTypes() const { return _t20BowlerTypes; }
    eng::Array* getOdiBowlerTypes() const { return _odiBowlerTypes; }
    eng::Array* getTestBowlerTypes() const { return _testBowlerTypes; }

private:
    friend struct eng::Construction;
    BowlingIndexManager() = default;

    eng::Array* _bowlingIndices = nullptr;
    eng::Array* _endlessBowlingIndices = nullptr;
    eng::Array* _t20BowlerTypes = nullptr;
    eng::Array* _odiBowlerTypes = nullptr;
    eng::Array* _testBowlerTypes = nullptr;
};
