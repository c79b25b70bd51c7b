/*
 * Creates the match record and manages the references to its three engine objects. The setters
 * share one helper that swaps references, and the destructor gives back whatever is still held.
 */
#include "KX-Common/DataModels/MatchEndData.h"

#include "engine/Log.h"

namespace {
// Retain first: the new object may be the one already held.
template <typename T>
void replaceRetained(T*& slot, T* value) {
    eng::safeRetain(value);
    eng::safeRelease(slot);
    slot = value;
}
}  // namespace

MatchEndData* MatchEndData::create() {
    auto* record = eng::create<MatchEndData>(&MatchEndData::initializeMatchEndData);
    if (!record) ENG_ASSERT(false, "FATAL ERROR: Failed to create a MatchEndData object.");
    return record;
}

MatchEndData::~MatchEndData() {
    eng::safeRelease(_unlockedShots);
    eng::safeRelease(_ballByBallSlogData);
    eng::safeRelease(_batsmenList);
}

// Passing null drops the held object and leaves the slot empty; the other two object setters
// behave the same.
void MatchEndData::setUnlockedShots(eng::Dictionary* shots) { replaceRetained(_unlockedShots, shots); }

void MatchEndData::setBallByBallSlogData(eng::Array* data) { replaceRetained(_ballByBallSlogData, data); }

void MatchEndData::setBatsmenList(eng::Array* batsmen) { replaceRetained(_batsmenList, batsmen); }
