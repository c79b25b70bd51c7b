#pragma once
// The result of one match as the post-game screens show it. The model owns
// one reference to the match end record, handed over by the setter.
#include <functional>

#include "Classes/LevelManager/RewardUnit.h"
#include "engine/Ref.h"

class MatchEndData;
namespace eng {
class Array;
}

class KXPostGameScreenModel : public eng::Ref {
public:
    using FuncAddCurrency = std::function<void(unsigned)>;

    static KXPostGameScreenModel* create() { return eng::create<KXPostGameScreenModel>(); }
    ~KXPostGameScreenModel() override;

    virtual MatchEndData* getMatchEndData() const { return _matchEndData; }
    // Takes over the caller's reference (no retain); the one held before is released.
    virtual void setMatchEndData(MatchEndData* data);
    virtual unsigned getBaseReward() const { return _baseReward; }
    virtual void setBaseReward(unsigned reward) { _baseReward = reward; }
    virtual FuncAddCurrency getFuncAddCurrency() const { return _funcAddCurrency; }
    virtual void setFuncAddCurrency(const FuncAddCurrency& func) { _funcAddCurrency = func; }
    virtual unsigned getPerformanceBonusReward() const { return _performanceBonusReward; }
    virtual void setPerformanceBonusReward(unsigned reward) { _performanceBonusReward = reward; }
    virtual unsigned getFirstTimeBonusReward() const { return _firstTimeBonusReward; }
    virtual void setFirstTimeBonusReward(unsigned reward) { _firstTimeBonusReward = reward; }
    virtual RewardUnit getRewardCurrencyUnit() const { return _rewardCurrencyUnit; }
    virtual void setRewardCurrencyUnit(RewardUnit unit) { _rewardCurrencyUnit = unit; }
    virtual unsigned getMatchScore() const { return _matchScore; }
    virtual void setMatchScore(unsigned score) { _matchScore = score; }
    virtual bool getIsNewRecord() const { return _isNewRecord; }
    virtual void setIsNewRecord(bool isNew) { _isNewRecord = isNew; }
    virtual unsigned getCurrentStarsEarned() const { return _currentStarsEarned; }
    virtual void setCurrentStarsEarned(unsigned stars) { _currentStarsEarned = stars; }
    // Not retained: the regain costs live in the level data.
    virtual eng::Array* getRegainCostArray() const { return _regainCostArray; }
    virtual void setRegainCostArray(eng::Array* costs) { _regainCostArray = costs; }
    virtual unsigned getLifetimePartnerships() const { return _lifetimePartnerships; }
    virtual void setLifetimePartnerships(unsigned count) { _lifetimePartnerships = count; }

private:
    friend struct eng::Construction;
    KXPostGameScreenModel() = default;
    bool init() { return true; }

    MatchEndData* _matchEndData = nullptr;
    unsigned _baseReward = 0;
    FuncAddCurrency _funcAddCurrency;
    unsigned _performanceBonusReward = 0;
    unsigned _firstTimeBonusReward = 0;
    RewardUnit _rewardCurrencyUnit = REWARD_UNIT_NONE;
    unsigned _matchScore = 0;
    bool _isNewRecord = false;
    unsigned _currentStarsEarned = 0;
    eng::Array* _regainCostArray = nullptr;
    unsigned _lifetimePartnerships = 0;
};
