#pragma once
// An action that runs over a duration. Each step adds dt to the elapsed
// time (the first step too) and calls update with elapsed / duration,
// clamped to [0, 1]; once the elapsed time reaches the duration, within
// 1e-6 s, the last update is exactly 1 and the action is done.
//
// Subclass it for an action of your own: override startWithTarget (call
// the base first), update and stop (call the base last).
#include "engine/Action.h"

namespace eng {

class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double kTolerance = 1e-6;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    double getElapsed() const { return _elapsed; }

protected:
    ActionInterval() = default;
    // Negative durations count as 0.
    bool initWithDuration(float duration);

private:
    double _elapsed = 0.0;
    bool _started = false;
};

}  // namespace eng
