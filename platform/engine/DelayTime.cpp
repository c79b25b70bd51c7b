/*
 * Builds the action through the initWithDuration that DelayTime inherits.
 */
#include "engine/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return eng::create<DelayTime>(&DelayTime::initWithDuration, duration); }

}  // namespace eng
