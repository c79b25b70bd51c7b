#pragma once
// Turns the target by an angle in degrees, clockwise positive.
#include "engine/ActionInterval.h"

namespace eng {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    friend struct Construction;
    RotateBy() = default;
    bool initWithAngle(float duration, float degrees);

    float _degrees = 0.0f;
    float _start = 0.0f;
};

}  // namespace eng
