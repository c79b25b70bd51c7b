#pragma once
// The result of one match as the post-game screens show it. Filled once by
// the match booking; the screen that shows it retains it.
#include <functional>

#include "Classes/LevelManager/RewardUnit.h"
#include "Classes/UserDataManager/OwedRewards.h"
#include "engine/DataTree.h"
#include "engine/Ref.h"

class MatchEndData;

class KXPostGameScreenModel : public eng::Ref {
public:
    using FuncAddCurrency = std::function<void(unsigned)>;
    // Pays one reward of the payout, taking it off what the save still owes
    // for the booked match in the same write; settled runs on the main thread
    // once that write has ended, whatever its outcome.
    using FuncPayReward = std::function<void(OwedRewards::Kind, unsigned, std::function<void()> settled)>;
    // A watched video has raised a reward not yet paid by the amount given.
    using FuncRewardRaised = std::function<void(OwedRewards::Kind, unsigned)>;

    static KXPostGameScreenModel* create() { return eng::create<KXPostGameScreenModel>(); }
    ~KXPostGameScreenModel() override;
    bool init() { return true; }

    virtual MatchEndData* getMatchEndData() const { return _matchEndData; }
    // Takes over one reference the caller already holds; released with the model.
    virtual void setMatchEndData(MatchEndData* record);
    virtual unsigned getBaseReward() const { return _baseReward; }
    virtual void setBaseReward(unsigned value) { _baseReward = value; }
    virtual FuncAddCurrency getFuncAddCurrency() const { return _funcAddCurrency; }
    virtual void setFuncAddCurrency(const FuncAddCurrency& f) { _funcAddCurrency = f; }
    void setFuncPayReward(const FuncPayReward& f) { _funcPayReward = f; }
    bool paysRewards() const { return static_cast<bool>(_funcPayReward); }
    void setFuncRewardRaised(const FuncRewardRaised& f) { _funcRewardRaised = f; }
    // Through the pay-reward function, or, for a model that has none, the
    // add-currency function (settled then runs at once).
    void payReward(OwedRewards::Kind kind, unsigned amount, std::function<void()> settled = nullptr) const;
    void rewardRaised(OwedRewards::Kind kind, unsigned amount) const;
    virtual unsigned getPerformanceBonusReward() const { return _performanceBonus; }
    virtual void setPerformanceBonusReward(unsigned value) { _performanceBonus = value; }
    virtual unsigned getFirstTimeBonusReward() const { return _firstTimeBonus; }
    virtual void setFirstTimeBonusReward(unsigned value) { _firstTimeBonus = value; }
    virtual RewardUnit getRewardCurrencyUnit() const { return _rewardUnit; }
    virtual void setRewardCurrencyUnit(RewardUnit unit) { _rewardUnit = unit; }
    virtual unsigned getMatchScore() const { return _matchScore; }
    virtual void setMatchScore(unsigned value) { _matchScore = value; }
    virtual bool getIsNewRecord() const { return _isNewRecord; }
    virtual void setIsNewRecord(bool value) { _isNewRecord = value; }
    virtual unsigned getCurrentStarsEarned() const { return _stars; }
    virtual void setCurrentStarsEarned(unsigned value) { _stars = value; }
    // Not retained: the endless data that owns the array outlives the model.
    virtual eng::Array* getRegainCostArray() const { return _regainCosts; }
    virtual void setRegainCostArray(eng::Array* costs) { _regainCosts = costs; }
    virtual unsigned getLifetimePartnerships() const { return _lifetimePartnerships; }
    virtual void setLifetimePartnerships(unsigned value) { _lifetimePartnerships = value; }

private:
    friend struct eng::Construction;
    KXPostGameScreenModel() = default;

    MatchEndData* _matchEndData = nullptr;
    unsigned _baseReward = 0;
    FuncAddCurrency _funcAddCurrency;
    FuncPayReward _funcPayReward;
    FuncRewardRaised _funcRewardRaised;
    unsigned _performanceBonus = 0;
    unsigned _firstTimeBonus = 0;
    RewardUnit _rewardUnit = REWARD_UNIT_NONE;
    unsigned _matchScore = 0;
    bool _isNewRecord = false;
    unsigned _stars = 0;
    eng::Array* _regainCosts = nullptr;
    unsigned _lifetimePartnerships = 0;
};
