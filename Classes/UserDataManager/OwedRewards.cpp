/*
 * Holds one unsigned amount per reward kind and converts the three to a save record of decimal
 * texts and back. Additions stop at the largest unsigned value and deductions at zero, so neither
 * wraps. A new kind needs a case in slot, an entry in kFields and a place in total and empty.
 */
#include "Classes/UserDataManager/OwedRewards.h"

#include <limits>
#include <string>

#include "engine/String.h"

namespace {

constexpr unsigned kMost = std::numeric_limits<unsigned>::max();

// Comparing with the room left avoids overflowing in the test itself. With 32 bits, a = 4294967290
// leaves room for 5, so b = 10 gives the maximum.
unsigned saturatingSum(unsigned a, unsigned b) { return b > kMost - a ? kMost : a + b; }

// Only a plain "%u" text is an amount: a damaged "-5" must not wrap into a fortune.
unsigned amountOf(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    // At most ten digits get here, so the value fits 64 bits and stoull cannot throw. "9999999999"
    // is then cut to the maximum.
    const unsigned long long value = std::stoull(text);
    return value > kMost ? kMost : static_cast<unsigned>(value);
}

struct Field {
    OwedRewards::Kind kind;
    const char* key;
};
const Field kFields[] = {{OwedRewards::Kind::FirstTime, "firstTime"},
                         {OwedRewards::Kind::Performance, "performance"},
                         {OwedRewards::Kind::Base, "base"}};

}  // namespace

// The cast lets a const object share the switch in slot; the reference is read and not written.
unsigned OwedRewards::get(Kind kind) const { return const_cast<OwedRewards*>(this)->slot(kind); }

unsigned& OwedRewards::slot(Kind kind) {
    switch (kind) {
        case Kind::FirstTime:
            return _firstTime;
        case Kind::Performance:
            return _performance;
        case Kind::Base:
            break;
    }
    return _base;
}

void OwedRewards::add(Kind kind, unsigned amount) { slot(kind) = saturatingSum(slot(kind), amount); }

// Taking 200 off 150 leaves 0; the comparison comes first because the unsigned subtraction would
// wrap.
void OwedRewards::takeOff(Kind kind, unsigned amount) {
    unsigned& owed = slot(kind);
    owed = amount >= owed ? 0 : owed - amount;
}

unsigned OwedRewards::total() const { return saturatingSum(saturatingSum(_firstTime, _performance), _base); }

eng::Dictionary* OwedRewards::toDictionary() const {
    if (empty()) return nullptr;
    eng::Dictionary* record = eng::Dictionary::create();
    for (const Field& field : kFields)
        record->setObject(eng::String::create(std::to_string(get(field.kind))), field.key);
    return record;
}

OwedRewards OwedRewards::fromDictionary(eng::Dictionary* record) {
    OwedRewards owed;
    if (!record) return owed;
    for (const Field& field : kFields) {
        owed.slot(field.kind) = amountOf(record->textForKey(field.key));
    }
    return owed;
}
