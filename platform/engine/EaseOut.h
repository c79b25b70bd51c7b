/*
 * Declares an eased wrapper around an interval action, its rate given at creation and read on
 * every ease() call.
 */
#pragma once
// Rate ease-out: t^(1/rate).
#include "engine/ActionEase.h"

namespace eng {

class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float fraction) const override;

private:
    friend struct Construction;
    EaseOut() = default;
    float _rate = 1.0f;
};

}  // namespace eng
