#pragma once
// Bounce ease-out: lands at the end and bounces to rest there.
#include "engine/ActionEase.h"

namespace eng {

class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float fraction) const override;

private:
    friend struct Construction;
    EaseBounceOut() = default;
};

}  // namespace eng
