#pragma once
// The delivery catalogue: each featured batsman's table of hitting-matrix
// rows keyed by delivery code, the codes of each bowler type, the bowler type
// to use against a batsman of the other hand, and each featured batsman's
// unlocked stylish shots per code. Lookups use the tables of the batsman on
// strike at the moment of the call: "O.Quarne" has his own, every other
// striker uses the first featured batsman's.
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallEnums.h"
#include "engine/DataTree.h"

class BallData;
class CPlayerData;

class HittingMatrix {
public:
    // Loads every document; failures are logged and leave that part empty.
    HittingMatrix();
    ~HittingMatrix();
    HittingMatrix(const HittingMatrix&) = delete;
    HittingMatrix& operator=(const HittingMatrix&) = delete;

    // Fills the table from the parsed rows; true when every entry became a row.
    bool initializeBallDataDictionary(eng::Array* rows, eng::Dictionary* table);

    // The striker's table: delivery code (integer key) -> BallData.
    eng::Dictionary* getHittingMatrix() const;
    // A random row of the bowler type from the striker's table, or null.
    BallData* getRandomBallDataObjectForBowlerType(const std::string& bowlerType) const;
    // The striker's row for the code, or null.
    BallData* getBallDataObjectForBowlCode(int bowlCode) const;
    // A new autoreleased string: the mapped type, or the same type when it has no entry.
    eng::String* getBowlingStyleForOppositeHand(const std::string& bowlerType) const;

    // Rebuilds both batsmen's stylish lists from their unlocked shots.
    void setUnlockedShots();
    // Lists are added or replaced, never removed.
    void setUnlockedShots(eng::Dictionary* table, eng::Dictionary* stylishLists, CPlayerData* player);
    // The striker's stylish list for the code, or null; the stepping does not change it.
    eng::Array* getLoftedStylishShotsForBallCode(int bowlCode, e_BatsmanStepped stepping) const;

    eng::Dictionary* getBowlCodes() const { return _bowlCodes; }
    eng::Dictionary* getOrselHittingMatrix() const { return _orselHittingMatrix; }
    eng::Dictionary* getTavinHittingMatrix() const { return _tavinHittingMatrix; }
    eng::Dictionary* getOrselStylishShots() const { return _orselStylishShots; }
    eng::Dictionary* getTavinStylishShots() const { return _tavinStylishShots; }
    eng::Dictionary* getBowlingHands() const { return _bowlingHands; }

private:
    void loadTable(const char* file, eng::Dictionary* table, const char* parseFailure);
    bool isOrselOnStrike() const;
    eng::Dictionary* strikerStylishShots() const;

    eng::Dictionary* _bowlCodes = nullptr;
    eng::Dictionary* _orselHittingMatrix = nullptr;
    eng::Dictionary* _tavinHittingMatrix = nullptr;
    eng::Dictionary* _orselStylishShots = nullptr;
    eng::Dictionary* _tavinStylishShots = nullptr;
    eng::Dictionary* _bowlingHands = nullptr;
};

// A new autoreleased dictionary from each entry's "id" to the entry itself
// (shared, not copied); null with a log line without an array.
eng::Dictionary* convertBowlCodesListToDict(eng::Array* bowlCodesList);

// The packaged bowl codes by bowling style, as convertBowlCodesListToDict
// makes them of "bowlcodes.json": read on first use and then kept by the
// document's full path in the engine's document cache, so the bowler card of
// every over does not parse the document again. Shared: read it only. Null,
// with the reader's log lines, when the document is missing or is not a list
// (nothing is kept then, so the next call reads it again).
eng::Dictionary* packagedBowlCodes();
