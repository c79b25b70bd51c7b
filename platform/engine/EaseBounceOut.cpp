/*
 * Chains four parabolas of equal steepness, each shifted to its own lowest point.
 */
#include "engine/EaseBounceOut.h"

#include <cmath>

namespace eng {
EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return eng::create<EaseBounceOut>([action](EaseBounceOut* e) { return e->initWithAction(action); });
}

float EaseBounceOut::ease(float t) const {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    // At t = 1 this leaves 0.125 / 2.75, whose term is 0.015625, so the result is 1.
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace eng
