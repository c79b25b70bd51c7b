/*
 * Passes start, step and stop on to a retained interval action, and starts it again on the same
 * target in the step that finds it done.
 */
#include "engine/RepeatForever.h"

#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return eng::create<RepeatForever>(&RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    _inner = action;
    _inner->retain();
    return true;
}

RepeatForever::~RepeatForever() { safeRelease(_inner); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    if (!_target || !_inner->isDone()) return;
    // Taken before the restart: with a duration of 1 s and 1.25 s elapsed, the new round is
    // stepped by 0.25 s in this same call.
    const double overshoot = _inner->getElapsed() - _inner->getDuration();
    _inner->startWithTarget(_target);
    if (overshoot > ActionInterval::kTolerance) _inner->step(static_cast<float>(overshoot));
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

}  // namespace eng
