/*
 * Takes the rate-th root of time, so 0.5 at rate 2 gives about 0.71, a fast start.
 */
#include "engine/EaseOut.h"

#include <cmath>

namespace eng {
EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return eng::create<EaseOut>([action, rate](EaseOut* e) {
        e->_rate = rate;
        return e->initWithAction(action);
    });
}

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }

}  // namespace eng
