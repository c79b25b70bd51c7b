#pragma once
#include <cstdint>
// The daily-bonus rules. Once the first challenge is completed a bonus falls
// due at the first local midnight after the previous collection; collecting
// on the day after the previous one pays 1000 dollars, later 200. All state
// lives in the settings store, so the controller itself keeps nothing.
#include "engine/Ref.h"

class KXDailyBonusDataController : public eng::Ref {
public:
    static constexpr unsigned kConsecutiveBonus = 1000;
    static constexpr unsigned kBrokenStreakBonus = 200;

    static KXDailyBonusDataController* create();
    ~KXDailyBonusDataController() override;
    bool init() { return true; }

    bool shouldShowDailyBonusPopup() const;
    void saveBonusCollectedTimeStampToUserDefault() const;
    unsigned getBonusAmount() const;
    // True until a day has been skipped since the last collection.
    bool isDailyBonusConsecutive() const;
    bool isFirstChallengeCompleted() const;
    // The next local midnight after the time (seconds since the epoch).
    int64_t getTimeStampForMidnight(int64_t time) const;
    bool isDifferenceGreaterThanDay(int64_t from, int64_t to) const { return to - from > 86399; }

private:
    friend struct eng::Construction;
    KXDailyBonusDataController();
};
