/*
 * Shakes a node for a set time by placing it at a random point on every update, then restores the
 * position recorded at the start. The jolts are absolute positions around (0, 0) and not offsets
 * from the recorded one, so the action suits a target resting at the origin.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScreenShakeAction.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"

float fgRangeRand(float low, float high) {
    // The largest draw, 2147483647, rounds up to 2^31 as a float, so the quotient can reach 1 and
    // the result can equal high.
    const float draw = static_cast<float>(eng::random::lrand48()) / 2147483648.0f;
    return low + (high - low) * draw;
}

ScreenShakeAction* ScreenShakeAction::actionWithDuration(float duration, float strength) {
    return actionWithDuration(duration, strength, strength);
}

ScreenShakeAction* ScreenShakeAction::actionWithDuration(float duration, float strengthX, float strengthY) {
    eng::log("WE'RE SHAKING!");
    return eng::create<ScreenShakeAction>(
        [=](ScreenShakeAction* action) { return action->initWithDuration(duration, strengthX, strengthY); });
}

bool ScreenShakeAction::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!eng::ActionInterval::initWithDuration(duration)) return false;
    _strengthX = strengthX;
    _strengthY = strengthY;
    return true;
}

void ScreenShakeAction::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    if (!target) return;
    // Recorded before the first jolt, because stop has no other source for the resting place.
    _startX = target->getPosition().x;
    _startY = target->getPosition().y;
}

void ScreenShakeAction::update(float) {
    if (!_target) return;
    // With a strength of 10, a draw of 0.25 gives -10 + 20 x 0.25 = -5. Each axis draws
    // separately.
    const float dx = fgRangeRand(-_strengthX, _strengthX);
    const float dy = fgRangeRand(-_strengthY, _strengthY);
    _target->setPosition(dx, dy);
}

void ScreenShakeAction::stop() {
    // Restores the target while _target is still set, before the base class ends the action.
    if (_target) _target->setPosition(_startX, _startY);
    eng::ActionInterval::stop();
}
