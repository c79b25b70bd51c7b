/*
 * Maps an interval's fraction to a number and hands it to the target, if that implements
 * ActionTweenDelegate. The end value goes out once per start.
 */
#include "engine/ActionTween.h"

#include "engine/ActionTweenDelegate.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

ActionTween* ActionTween::create(float duration, const std::string& key, double from, double to) {
    return eng::create<ActionTween>(&ActionTween::initWithValues, duration, key, from, to);
}

bool ActionTween::initWithValues(float duration, const std::string& key, double from, double to) {
    _key = key;
    _from = from;
    _to = to;
    return initWithDuration(duration);
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finalDelivered = false;
    if (target && !dynamic_cast<ActionTweenDelegate*>(target))
        log("ActionTween: the target of \"%s\" hears no tween values", _key.c_str());
    // Delivers the end value during the start; the flag then silences the update from the first
    // step.
    if (getDuration() <= 0.0f) update(1.0f);
}

void ActionTween::update(float fraction) {
    if (_finalDelivered) return;
    if (fraction == 1.0f) {
        _finalDelivered = true;
        deliver(_to);
        return;
    }
    // From 10 to 20, a fraction of 0.25 delivers 12.5; an eased 1.1 overshoots to 21.
    deliver(_from + (_to - _from) * double(fraction));
}

void ActionTween::deliver(double value) {
    if (auto* delegate = dynamic_cast<ActionTweenDelegate*>(_target))
        delegate->updateTweenActionWithDoubleValue(value, _key);
}

}  // namespace eng
