#pragma once
// Back ease-in-out: overshoots a little at both ends.
#include "engine/ActionEase.h"

namespace eng {

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    float ease(float fraction) const override;

private:
    friend struct Construction;
    EaseBackInOut() = default;
};

}  // namespace eng
