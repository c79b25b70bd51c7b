#pragma once
// Waits for its duration.
#include "engine/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

private:
    friend struct Construction;
    DelayTime() = default;
};

}  // namespace eng
