/*
 * Moves each axis in a straight line from the scale found at the start to its given end; from 1 to
 * 3, a fraction of 0.5 gives 2.
 */
#include "engine/ScaleTo.h"

#include "engine/Node.h"

namespace eng {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return eng::create<ScaleTo>(&ScaleTo::initWithScale, duration, scaleX, scaleY);
}

bool ScaleTo::initWithScale(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (!target) return;
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float fraction) {
    if (!_target) return;
    // The ends are set exactly as given, because start + (end - start) can miss the end by a float
    // rounding error.
    if (fraction == 1.0f) {
        _target->setScaleX(_endX);
        _target->setScaleY(_endY);
        return;
    }
    _target->setScaleX(_startX + (_endX - _startX) * fraction);
    _target->setScaleY(_startY + (_endY - _startY) * fraction);
}

}  // namespace eng
