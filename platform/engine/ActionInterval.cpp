/*
 * Turns frame times into a fraction of the duration, counting from zero again at each start.
 */
#include "engine/ActionInterval.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(float duration) {
    setDuration(std::max(duration, 0.0f));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.0;
    _started = false;
}

void ActionInterval::step(float dt) {
    _started = true;
    _elapsed += dt;
    const double duration = getDuration();
    // With a duration of 0 the first test holds, which avoids a division by zero.
    const float fraction =
        _elapsed + kTolerance >= duration ? 1.0f : static_cast<float>(std::max(0.0, _elapsed / duration));
    update(fraction);
}

// Without _started a zero duration would be done before its first step.
bool ActionInterval::isDone() const { return _started && _elapsed + kTolerance >= getDuration(); }

}  // namespace eng
