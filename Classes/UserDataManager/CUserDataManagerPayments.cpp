// The payouts of CUserDataManager that must never be cut in two by a kill or
// an exit: the daily bonus with its collection, and the rewards a result
// screen pays one stage at a time. Each change of the balance is written in
// the same write as the record that says it was made, so a launch finds
// either both or neither, and finishes what a payout left owed.
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// Both texts sit in the record under kBonusCollectionKey and go in and out of the save unchanged;
// no time is parsed here.
constexpr const char* kLastCollectedKey = "last_bonus_collected_timestamp";
constexpr const char* kNextBonusKey = "next_bonus_timestamp";

// oweRewards walks this list, so a kind left out of it would be lost on booking and when
// payLeftOverRewards takes a payment back.
const OwedRewards::Kind kKinds[] = {OwedRewards::Kind::FirstTime, OwedRewards::Kind::Performance,
                                    OwedRewards::Kind::Base};

}  // namespace

// A null save, or one without the records, resets both members to nothing, so amounts from an
// earlier save do not linger. It has to run before payLeftOverRewards, which pays from _owed.
void CUserDataManager::readPayments(eng::Dictionary* save) {
    _owed = OwedRewards::fromDictionary(save ? save->get<eng::Dictionary>(OwedRewards::kSaveKey) : nullptr);
    eng::Dictionary* collection = save ? save->get<eng::Dictionary>(kBonusCollectionKey) : nullptr;
    _bonusCollection.lastCollected = collection ? collection->textForKey(kLastCollectedKey) : "";
    _bonusCollection.nextBonus = collection ? collection->textForKey(kNextBonusKey) : "";
}

// Entries are set but not removed, so a tree that already holds the two keys keeps them when there
// is nothing to write.
void CUserDataManager::addPaymentsTo(eng::Dictionary* tree) const {
    if (eng::Dictionary* owed = _owed.toDictionary()) tree->setObject(owed, OwedRewards::kSaveKey);
    if (_bonusCollection.lastCollected.empty()) return;
    eng::Dictionary* collection = eng::Dictionary::create();
    collection->setObject(eng::String::create(_bonusCollection.lastCollected), kLastCollectedKey);
    collection->setObject(eng::String::create(_bonusCollection.nextBonus), kNextBonusKey);
    tree->setObject(collection, kBonusCollectionKey);
}

// False means that nothing changed and settled is not called. Otherwise balance and collection
// both change in memory before writeChange, which is what puts them into one write.
bool CUserDataManager::creditDailyBonus(unsigned amount, const BonusCollection& collection,
                                        std::function<void(bool)> settled) {
    if (!_userData) {
        eng::log("ERROR: CUserDataManager::creditDailyBonus has no save data to add to.\n");
        return false;
    }
    const BonusCollection previous = _bonusCollection;
    // The undo takes off what raiseBalance returned, not the amount asked for, so it also fits if
    // the two differ.
    const unsigned added = raiseBalance(amount);
    _bonusCollection = collection;
    writeChange(
        [this, added, previous, collection] {
            lowerBalance(added);
            // A newer collection stays. If "100" was credited and "200" replaced it before this
            // undo runs, the texts differ and the money of "100" alone is taken back.
            if (_bonusCollection.lastCollected == collection.lastCollected) _bonusCollection = previous;
        },
        std::move(settled));
    return true;
}

// Adds on top of what is already owed and writes nothing itself; the caller has to see to the
// write.
void CUserDataManager::oweRewards(const OwedRewards& rewards) {
    for (OwedRewards::Kind kind : kKinds) _owed.add(kind, rewards.get(kind));
}

bool CUserDataManager::payReward(OwedRewards::Kind kind, unsigned amount, std::function<void(bool)> settled) {
    if (!_userData) {
        eng::log("ERROR: CUserDataManager::payReward has no save data to add to.\n");
        return false;
    }
    // Nothing changes, so there is no write, and settled is called before this method returns.
    if (amount == 0) {
        if (settled) settled(true);
        return true;
    }
    const unsigned owed = _owed.get(kind);
    _owed.takeOff(kind, amount);
    // takeOff stops at zero, so the part really removed is measured. With 300 owed and 500 paid,
    // takenOff is 300, and the undo restores 300 owed while lowering the balance by what was
    // added.
    const unsigned takenOff = owed - _owed.get(kind);
    const unsigned added = raiseBalance(amount);
    writeChange(
        [this, kind, added, takenOff] {
            lowerBalance(added);
            _owed.add(kind, takenOff);
        },
        std::move(settled));
    return true;
}

// Returns false for a zero amount too, unlike payReward, which counts it as settled.
bool CUserDataManager::addToOwedReward(OwedRewards::Kind kind, unsigned amount) {
    if (!_userData || amount == 0) return false;
    _owed.add(kind, amount);
    writeChange([this, kind, amount] { _owed.takeOff(kind, amount); }, nullptr);
    return true;
}

unsigned CUserDataManager::payLeftOverRewards() {
    if (!_userData || _owed.empty()) return 0;
    // The copy serves the undo and the returned total, since _owed is emptied next. Debts of 200,
    // 50 and 100 become one raise of 350, and a second call finds nothing to pay.
    const OwedRewards owed = _owed;
    _owed.clear();
    const unsigned added = raiseBalance(owed.total());
    writeChange(
        [this, owed, added] {
            lowerBalance(added);
            // Adding back, rather than assigning the copy, keeps rewards booked in the meantime.
            oweRewards(owed);
        },
        nullptr);
    eng::log("CUserDataManager: %u dollars of rewards left unpaid by a result screen are paid now.\n", owed.total());
    return owed.total();
}
