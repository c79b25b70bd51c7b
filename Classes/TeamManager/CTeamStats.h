#pragma once
// A team's endless-mode records: weekly and all-time bests, latest score and
// longest innings in balls.
#include <cstdint>

#include "engine/DataTree.h"

class MatchEndData;

class CTeamStats : public eng::Ref {
public:
    static CTeamStats* create();
    // Null for a null dictionary.
    static CTeamStats* create(eng::Dictionary* stats);
    ~CTeamStats() override = default;

    virtual uint32_t getInfiniteHighScoreAllTime() const { return _allTimeBest; }
    virtual uint32_t getScoreInLastMatch() const { return _latestScore; }
    virtual uint32_t getLongestRunBalls() const { return _longestRun; }

    // The weekly best while it belongs to the current week, else 0.
    uint32_t getInfiniteHighScoreWeekly() const;
    void updateTeamStatsAtMatchEnd(MatchEndData* endData);
    // New autoreleased dictionary of the five records as "%u" texts.
    eng::Dictionary* toDictionary() const;

    bool init() { return true; }
    bool init(eng::Dictionary* stats);

    // The week of the year of the current local time, Monday first ("%W").
    static uint32_t currentWeekNumber();

private:
    friend struct eng::Construction;
    CTeamStats() = default;

    uint32_t _weekNumber = 0;
    uint32_t _allTimeBest = 0;
    uint32_t _weeklyBest = 0;
    uint32_t _latestScore = 0;
    uint32_t _longestRun = 0;
};
