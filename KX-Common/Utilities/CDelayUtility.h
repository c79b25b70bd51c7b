#pragma once
// Named countdowns measured in frames of the match loop, so a paused or slowed
// match delays its timed steps with it. Expiry dispatches "delayCompleted"
// with the delay's name as an engine string.
#include <string>

#include "engine/Dictionary.h"
#include "engine/Ref.h"

class CDelayUtility : public eng::Ref {
public:
    static CDelayUtility* create(unsigned ticksPerSecond);
    ~CDelayUtility() override;

    bool initializeDelayUtility(unsigned ticksPerSecond);
    bool scheduleDelay(const std::string& name, float seconds);
    void unscheduleDelay(const std::string& name);
    void unscheduleAllDelays();
    bool isDelayScheduled(const std::string& name) const;
    bool isDelayActive(const std::string& name) const;
    // Advances every delay by one tick; called once per frame by the owner.
    void updateTicks();

private:
    friend struct eng::Construction;
    CDelayUtility() = default;

    unsigned _ticksPerSecond = 0;
    eng::Dictionary* _delays = nullptr;
};
