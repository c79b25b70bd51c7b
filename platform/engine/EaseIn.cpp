/*
 * Raises time to a rate stored before the wrapped action is initialised; 0.5 at rate 2 gives 0.25.
 */
#include "engine/EaseIn.h"

#include <cmath>

namespace eng {
EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return eng::create<EaseIn>([action, rate](EaseIn* e) {
        e->_rate = rate;
        return e->initWithAction(action);
    });
}

float EaseIn::ease(float t) const { return std::pow(t, _rate); }

}  // namespace eng
