/*
 * Blends a node's colour from the one it has at the start to a given end colour, each channel
 * separately, as update receives the progress fraction.
 */
#include "engine/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace eng {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return eng::create<TintTo>(&TintTo::initWithColor, duration, Color3B(red, green, blue));
}

bool TintTo::initWithColor(float duration, const Color3B& color) {
    _end = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) _start = target->getColor();
}

namespace {
uint8_t mix(uint8_t from, uint8_t to, float fraction) {
    // From 100 to 200 at 0.25 gives 125. A fraction above 1 can overshoot: 200 to 250 at 1.2 gives
    // 260, clamped to 255.
    const float value = float(from) + (float(to) - float(from)) * fraction;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

void TintTo::update(float fraction) {
    if (!_target) return;
    _target->setColor(
        Color3B(mix(_start.r, _end.r, fraction), mix(_start.g, _end.g, fraction), mix(_start.b, _end.b, fraction)));
}

}  // namespace eng
