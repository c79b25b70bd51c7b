/*
 * Joins two mirrored cubics at the midpoint, each covering half the time.
 */
#include "engine/EaseBackInOut.h"

#include <cmath>

namespace eng {
EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return eng::create<EaseBackInOut>([action](EaseBackInOut* e) { return e->initWithAction(action); });
}

float EaseBackInOut::ease(float t) const {
    const float overshoot = 1.70158f * 1.525f;
    // 0.5 becomes 1, takes the second branch as -1 and gives 0.5.
    t *= 2.0f;
    if (t < 1.0f) return (t * t * ((overshoot + 1.0f) * t - overshoot)) / 2.0f;
    t -= 2.0f;
    return (t * t * ((overshoot + 1.0f) * t + overshoot)) / 2.0f + 1.0f;
}

}  // namespace eng
