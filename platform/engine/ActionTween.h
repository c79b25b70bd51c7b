#pragma once
// Tweens a value from one number to another and hands each step's value,
// with its key, to the target's ActionTweenDelegate; the last value is
// exactly `to`. With duration 0 the final value arrives while the action
// is being run, before runAction returns.
#include <string>

#include "engine/ActionInterval.h"

namespace eng {

class ActionTweenDelegate;

class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, double from, double to);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    friend struct Construction;
    ActionTween() = default;
    bool initWithValues(float duration, const std::string& key, double from, double to);
    void deliver(double value);

    std::string _key;
    double _from = 0.0;
    double _to = 0.0;
    bool _finalDelivered = false;
};

}  // namespace eng
