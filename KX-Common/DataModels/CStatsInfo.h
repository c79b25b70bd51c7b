/*
 * Holds twelve independent unsigned counters that are loaded from a dictionary, changed through
 * plain setters and written back as a new dictionary. Nothing is saved automatically, so a change
 * reaches a record only when the caller takes toDictionary again and stores it.
 */
#pragma once
// A player's lifetime batting figures, in the format of the save records.
#include <cstdint>

#include "engine/DataTree.h"

class CStatsInfo : public eng::Ref {
public:
    // Read from a copy of the dictionary; null for a null dictionary.
    static CStatsInfo* create(eng::Dictionary* dictionary);
    // The counters are plain numbers and no engine object is retained, so there is nothing to
    // release.
    ~CStatsInfo() override = default;

    // Can be called again: it overwrites all twelve figures, and those whose key is absent go back
    // to 0. A null dictionary returns false and leaves the figures as they were.
    bool initializeStatsInfo(eng::Dictionary* dictionary);
    // New autoreleased dictionary of the twelve figures as "%u" texts.
    eng::Dictionary* toDictionary() const;

    uint32_t getTierNum() const { return _tierNumber; }
    uint32_t getTimePlayed() const { return _timePlayed; }
    uint32_t getRunsScored() const { return _runsScored; }
    uint32_t getBallsPlayed() const { return _ballsPlayed; }
    uint32_t getFallenWickets() const { return _fallenWickets; }
    uint32_t getPerfectOvers() const { return _perfectOvers; }
    uint32_t getSixesHit() const { return _sixesHit; }
    uint32_t getFoursHit() const { return _foursHit; }
    uint32_t getThreesTaken() const { return _threesTaken; }
    uint32_t getDoublesTaken() const { return _doublesTaken; }
    uint32_t getSinglesTaken() const { return _singlesTaken; }
    uint32_t getDotBalls() const { return _dotBalls; }

    // Setters replace the value rather than add to it, and do not touch related figures:
    // setSixesHit(3) leaves the runs unchanged.
    void setTierNumber(uint32_t value) { _tierNumber = value; }
    void setTimePlayed(uint32_t value) { _timePlayed = value; }
    void setRunsScored(uint32_t value) { _runsScored = value; }
    void setFallenWickets(uint32_t value) { _fallenWickets = value; }
    void setPerfectOvers(uint32_t value) { _perfectOvers = value; }
    void setSixesHit(uint32_t value) { _sixesHit = value; }
    void setFoursHit(uint32_t value) { _foursHit = value; }
    void setThreesTaken(uint32_t value) { _threesTaken = value; }
    void setDoublesTaken(uint32_t value) { _doublesTaken = value; }
    void setSinglesTaken(uint32_t value) { _singlesTaken = value; }
    void setDotBalls(uint32_t value) { _dotBalls = value; }

private:
    // The constructor is private, so the engine's creation helper needs this access to build the
    // object.
    friend struct eng::Construction;
    CStatsInfo() = default;

    uint32_t _tierNumber = 0;
    uint32_t _timePlayed = 0;
    uint32_t _runsScored = 0;
    uint32_t _ballsPlayed = 0;
    uint32_t _fallenWickets = 0;
    uint32_t _perfectOvers = 0;
    uint32_t _sixesHit = 0;
    uint32_t _foursHit = 0;
    uint32_t _threesTaken = 0;
    uint32_t _doublesTaken = 0;
    uint32_t _singlesTaken = 0;
    uint32_t _dotBalls = 0;
};
