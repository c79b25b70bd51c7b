#pragma once
// What a booked match's result screen has still to pay, by reward. It is
// written into the save with the booking, each reward is taken off it in the
// same write that adds it to the balance, and whatever a kill or an exit left
// unpaid is paid at the next launch: a booked reward is paid exactly once.
#include "engine/DataTree.h"

class OwedRewards {
public:
    enum class Kind { FirstTime, Performance, Base };
    // The save's key of the record; absent while nothing is owed.
    static constexpr const char* kSaveKey = "owedRewards";

    unsigned get(Kind kind) const;
    // Adds to what is owed, saturating at the largest amount.
    void add(Kind kind, unsigned amount);
    // Takes a payment off what is owed, never below nothing.
    void takeOff(Kind kind, unsigned amount);
    // Saturates at the largest amount.
    unsigned total() const;
    bool empty() const { return _firstTime == 0 && _performance == 0 && _base == 0; }
    void clear() { *this = OwedRewards(); }

    // New autoreleased record ("%u" texts), or null when nothing is owed.
    eng::Dictionary* toDictionary() const;
    // Missing or unreadable amounts count as nothing owed.
    static OwedRewards fromDictionary(eng::Dictionary* record);

private:
    unsigned& slot(Kind kind);

    unsigned _firstTime = 0;
    unsigned _performance = 0;
    unsigned _base = 0;
};
