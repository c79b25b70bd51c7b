/*
 * Keeps the time itself and feeds eased fractions to a retained inner action, which is never
 * stepped.
 */
#include "engine/ActionEase.h"

#include "engine/Log.h"

namespace eng {

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: no action to ease");
        return false;
    }
    _inner = action;
    _inner->retain();
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() { safeRelease(_inner); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

// Exactly 1 bypasses the curve, so rounding there cannot leave the inner action short.
void ActionEase::update(float fraction) { _inner->update(fraction == 1.0f ? 1.0f : ease(fraction)); }

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

}  // namespace eng
