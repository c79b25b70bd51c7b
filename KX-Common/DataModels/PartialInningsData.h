#pragma once
// An innings that starts part-way: overs and runs already done, the batsmen
// and bowler in place, and both sides' figures.
#include <cstdint>

#include "engine/DataTree.h"

class PartialInningsData : public eng::Ref {
public:
    // Null when a number or either figures list is missing.
    static PartialInningsData* create(eng::Dictionary* dictionary);
    // A new autoreleased copy with copies of every figures object; null without a source.
    static PartialInningsData* create(const PartialInningsData* other);
    // The copy the match start record keeps (one reference, owned by the copier).
    PartialInningsData(const PartialInningsData& other);
    PartialInningsData& operator=(const PartialInningsData&) = delete;
    ~PartialInningsData() override;

    bool initializePartialInningsDataObject(eng::Dictionary* dictionary);

    uint32_t getNumOversBowled() const { return _oversBowled; }
    uint32_t getTotalOvers() const { return _totalOvers; }
    uint32_t getRunsScored() const { return _runsScored; }
    uint32_t getWicketsFallen() const { return _wicketsFallen; }
    uint32_t getBatsmanIndex() const { return _batsmanIndex; }
    uint32_t getNonStrikerIndex() const { return _nonStrikerIndex; }
    uint32_t getBowlerIndex() const { return _bowlerIndex; }
    int32_t getTargetScore() const { return _targetScore; }
    // Arrays of BattingStats and BowlingStats; no reference added.
    eng::Array* getBattingTeamStats() const { return _battingStats; }
    eng::Array* getBowlingTeamStats() const { return _bowlingStats; }

private:
    friend struct eng::Construction;
    PartialInningsData() = default;

    uint32_t _oversBowled = 0;
    uint32_t _totalOvers = 0;
    uint32_t _runsScored = 0;
    uint32_t _wicketsFallen = 0;
    uint32_t _batsmanIndex = 0;
    uint32_t _nonStrikerIndex = 0;
    uint32_t _bowlerIndex = 0;
    int32_t _targetScore = 0;
    eng::Array* _battingStats = nullptr;
    eng::Array* _bowlingStats = nullptr;
};
