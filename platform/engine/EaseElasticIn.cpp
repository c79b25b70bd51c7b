/*
 * Swings a sine wave whose size grows exponentially towards the end.
 */
#include "engine/EaseElasticIn.h"

#include <cmath>

namespace eng {
EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return eng::create<EaseElasticIn>([action, period](EaseElasticIn* e) {
        e->_period = period;
        return e->initWithAction(action);
    });
}

float EaseElasticIn::ease(float t) const {
    // The ends are returned exactly; at 0 the formula would leave a small remainder, about -0.0005
    // for period 0.3.
    if (t == 0.0f || t == 1.0f) return t;
    const float s = _period / 4.0f;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * float(M_PI * 2.0) / _period);
}

}  // namespace eng
