/*
 * Sets the rotation from the starting angle plus a share of the turn, so rounding does not build
 * up: 30 turned by 90 gives 75 at fraction 0.5.
 */
#include "engine/RotateBy.h"

#include "engine/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    return eng::create<RotateBy>(&RotateBy::initWithAngle, duration, degrees);
}

bool RotateBy::initWithAngle(float duration, float degrees) {
    _degrees = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so a second run turns on from the angle it finds.
    if (target) _start = target->getRotation();
}

void RotateBy::update(float fraction) {
    if (_target) _target->setRotation(_start + _degrees * fraction);
}

}  // namespace eng
