#pragma once
// Elastic ease-in with a period (0.3 when none is given).
#include "engine/ActionEase.h"

namespace eng {

class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    float ease(float fraction) const override;

private:
    friend struct Construction;
    EaseElasticIn() = default;
    float _period = 0.3f;
};

}  // namespace eng
