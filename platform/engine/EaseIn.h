#pragma once
// Rate ease-in: t^rate. Rate 1 is linear; rate 0 jumps to the end at the first step.
#include "engine/ActionEase.h"

namespace eng {

class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float fraction) const override;

private:
    friend struct Construction;
    EaseIn() = default;
    float _rate = 1.0f;
};

}  // namespace eng
