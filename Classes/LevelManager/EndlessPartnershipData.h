#pragma once
// The rules of the endless partnership of "endlessPartnershipData.json":
// regain-wicket costs, dollars paid for overs, runs and sixes, the challenge
// that opens the mode and its timing-bar flag.
#include "Classes/LevelManager/RewardUnit.h"
#include "engine/DataTree.h"

class EndlessPartnershipData : public eng::Ref {
public:
    // A new autoreleased model, or null when the document is refused.
    static EndlessPartnershipData* create(eng::Dictionary* document);
    ~EndlessPartnershipData() override;

    bool init(eng::Dictionary* document);

    virtual RewardUnit getRegainWicketCostUnit() const { return _regainWicketCostUnit; }
    // The five costs as the document's own texts.
    virtual eng::Array* getRegainWicketCostsArray() const { return _regainWicketCosts; }
    virtual unsigned getRewardOversAmount() const { return _oversDollars; }
    virtual unsigned getRewardOversUnitCount() const { return _oversPer; }
    virtual unsigned getRewardScoreAmount() const { return _runsDollars; }
    virtual unsigned getRewardScoreUnitCount() const { return _runsPer; }
    virtual unsigned getRewardSixesAmount() const { return _sixesDollars; }
    virtual unsigned getRewardSixesUnitCount() const { return _sixesPer; }
    virtual unsigned getPartnershipUnlockChallengeNo() const { return _unlockChallengeNo; }
    virtual bool getIsTimingBarEnabledForInfiniteMode() const { return _timingBarEnabled; }

    // The dollars an endless match earns: for whole overs (balls / 6), runs
    // and sixes, "dollars" for each whole "per". A "per" of 0 pays nothing.
    unsigned getEndlessRewardValue(unsigned ballsPlayed, unsigned runsScored, unsigned sixesHit) const;

private:
    friend struct eng::Construction;
    EndlessPartnershipData() = default;

    RewardUnit _regainWicketCostUnit = REWARD_UNIT_NONE;
    eng::Array* _regainWicketCosts = nullptr;
    unsigned _oversDollars = 0;
    unsigned _oversPer = 0;
    unsigned _runsDollars = 0;
    unsigned _runsPer = 0;
    unsigned _sixesDollars = 0;
    unsigned _sixesPer = 0;
    unsigned _unlockChallengeNo = 0;
    bool _timingBarEnabled = false;
};
