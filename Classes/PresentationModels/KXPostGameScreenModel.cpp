/*
 * Manages the model's reference to the match record and passes reward payments on to the functions
 * it was given.
 */
#include "Classes/PresentationModels/KXPostGameScreenModel.h"

#include "KX-Common/DataModels/MatchEndData.h"

KXPostGameScreenModel::~KXPostGameScreenModel() { eng::safeRelease(_matchEndData); }

void KXPostGameScreenModel::setMatchEndData(MatchEndData* record) {
    // Setting the same record again must not release the reference the model still relies on.
    if (record == _matchEndData) return;
    eng::safeRelease(_matchEndData);
    _matchEndData = record;
}

void KXPostGameScreenModel::payReward(OwedRewards::Kind kind, unsigned amount, std::function<void()> settled) const {
    if (_funcPayReward) {
        _funcPayReward(kind, amount, std::move(settled));
        return;
    }
    // Without either function nothing is paid, but settled still runs, so a waiting caller goes
    // on.
    if (FuncAddCurrency add = getFuncAddCurrency()) add(amount);
    if (settled) settled();
}

void KXPostGameScreenModel::rewardRaised(OwedRewards::Kind kind, unsigned amount) const {
    // A raise of zero is not reported.
    if (_funcRewardRaised && amount > 0) _funcRewardRaised(kind, amount);
}
