// The payouts of CUserDataManager that must never be cut in two by a kill or
// an exit: the daily bonus with its collection, and the rewards a result
// screen pays one stage at a time. Each change of the balance is written in
// the same write as the record that says it was made, so a launch finds
// either both or neither, and finishes what a payout left owed.
#include <limits>

#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

constexpr const char* kLastCollectedKey = "last_bonus_collected_timestamp";
constexpr const char* kNextBonusKey = "next_bonus_timestamp";

unsigned saturatingSum(unsigned a, unsigned b) {
    return b > std::numeric_limits<unsigned>::max() - a ? std::numeric_limits<unsigned>::max() : a + b;
}

}  // namespace

void CUserDataManager::readPayments(eng::Dictionary* save) {
    _owed = OwedRewards::fromDictionary(save ? save->get<eng::Dictionary>(OwedRewards::kSaveKey) : nullptr);
    eng::Dictionary* collection = save ? save->get<eng::Dictionary>(kBonusCollectionKey) : nullptr;
    _bonusCollection.lastCollected = collection ? collection->textForKey(kLastCollectedKey) : "";
    _bonusCollection.nextBonus = collection ? collection->textForKey(kNextBonusKey) : "";
}

void CUserDataManager::addPaymentsTo(eng::Dictionary* tree) const {
    if (eng::Dictionary* owed = _owed.toDictionary()) tree->setObject(owed, OwedRewards::kSaveKey);
    if (_bonusCollection.lastCollected.empty()) return;
    eng::Dictionary* collection = eng::Dictionary::create();
    collection->setObject(eng::String::create(_bonusCollection.lastCollected), kLastCollectedKey);
    collection->setObject(eng::String::create(_bonusCollection.nextBonus), kNextBonusKey);
    tree->setObject(collection, kBonusCollectionKey);
}

bool CUserDataManager::keepPaymentOnlyIfWritten(unsigned previousBalance, const OwedRewards& previousOwed,
                                                const BonusCollection& previousCollection) {
    if (!writeToUserDataJSON()) {
        _userData->setUserDollarAmount(previousBalance);
        _owed = previousOwed;
        _bonusCollection = previousCollection;
        eng::log("ERROR: CUserDataManager: the save could not be written; the balance stays %u.\n", previousBalance);
        return false;
    }
    announceBalance();
    return true;
}

bool CUserDataManager::creditDailyBonus(unsigned amount, const BonusCollection& collection) {
    if (!_userData) {
        eng::log("ERROR: CUserDataManager::creditDailyBonus has no save data to add to.\n");
        return false;
    }
    const unsigned balance = _userData->getUserDollarAmount();
    const BonusCollection previous = _bonusCollection;
    _userData->setUserDollarAmount(saturatingSum(balance, amount));
    _bonusCollection = collection;
    return keepPaymentOnlyIfWritten(balance, _owed, previous);
}

void CUserDataManager::oweRewards(const OwedRewards& rewards) {
    for (OwedRewards::Kind kind :
         {OwedRewards::Kind::FirstTime, OwedRewards::Kind::Performance, OwedRewards::Kind::Base})
        _owed.add(kind, rewards.get(kind));
}

bool CUserDataManager::payReward(OwedRewards::Kind kind, unsigned amount) {
    if (!_userData) {
        eng::log("ERROR: CUserDataManager::payReward has no save data to add to.\n");
        return false;
    }
    if (amount == 0) return true;
    const unsigned balance = _userData->getUserDollarAmount();
    const OwedRewards previous = _owed;
    _userData->setUserDollarAmount(saturatingSum(balance, amount));
    _owed.takeOff(kind, amount);
    return keepPaymentOnlyIfWritten(balance, previous, _bonusCollection);
}

bool CUserDataManager::addToOwedReward(OwedRewards::Kind kind, unsigned amount) {
    if (!_userData || amount == 0) return false;
    const OwedRewards previous = _owed;
    _owed.add(kind, amount);
    return keepPaymentOnlyIfWritten(_userData->getUserDollarAmount(), previous, _bonusCollection);
}

unsigned CUserDataManager::payLeftOverRewards() {
    if (!_userData || _owed.empty()) return 0;
    const unsigned owed = _owed.total();
    const unsigned balance = _userData->getUserDollarAmount();
    const OwedRewards previous = _owed;
    _userData->setUserDollarAmount(saturatingSum(balance, owed));
    _owed.clear();
    if (!keepPaymentOnlyIfWritten(balance, previous, _bonusCollection)) return 0;
    eng::log("CUserDataManager: %u dollars of rewards left unpaid by a result screen are paid now.\n", owed);
    return owed;
}
