/*
 * Moves a node along a straight line from where it stood at the start.
 */
#include "engine/MoveBy.h"

#include "engine/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& offset) {
    return eng::create<MoveBy>(&MoveBy::initWithOffset, duration, offset);
}

bool MoveBy::initWithOffset(float duration, const Vec2& offset) {
    _offset = offset;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getPosition();
}

void MoveBy::update(float fraction) {
    // Computed from the start, not added up: from (10, 0) by (100, 0), fraction 0.5 gives (60, 0).
    if (_target) _target->setPosition(_start + _offset * fraction);
}

}  // namespace eng
