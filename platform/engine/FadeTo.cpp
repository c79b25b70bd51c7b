/*
 * Moves opacity linearly from the value read at start to the one given at creation.
 */
#include "engine/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace eng {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return eng::create<FadeTo>(&FadeTo::initWithOpacity, duration, opacity);
}

bool FadeTo::initWithOpacity(float duration, uint8_t opacity) {
    _end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getOpacity();
}

void FadeTo::update(float fraction) {
    if (!_target) return;
    const float value = float(_start) + (float(_end) - float(_start)) * fraction;
    // Clamped because a fraction outside 0 to 1 would not fit the byte: 0 to 255 at 1.2 gives 306,
    // stored as 255.
    _target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace eng
