/*
 * Moves a node in a straight line from its position at the start to a fixed end.
 */
#include "engine/MoveTo.h"

#include "engine/Node.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return eng::create<MoveTo>(&MoveTo::initWithPosition, duration, position);
}

bool MoveTo::initWithPosition(float duration, const Vec2& position) {
    _end = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void MoveTo::update(float fraction) {
    if (!_target) return;
    // At fraction 1 the end is set as given, since the sum could miss it by a rounding error.
    _target->setPosition(fraction == 1.0f ? _end : _start + (_end - _start) * fraction);
}

}  // namespace eng
