#pragma once
// A timed action that jolts its target to a random position within the
// strength of the origin every frame, and puts it back where it stood when
// the action ends. The match scene shakes its layer this way on a six.
#include "engine/ActionInterval.h"

namespace eng {
class Node;
}

// low + (high - low) x (lrand48() / 2^31) in float: between low and high, high included.
float fgRangeRand(float low, float high);

class ScreenShakeAction : public eng::ActionInterval {
public:
    static ScreenShakeAction* actionWithDuration(float duration, float strength);
    static ScreenShakeAction* actionWithDuration(float duration, float strengthX, float strengthY);

    void startWithTarget(eng::Node* target) override;
    void stop() override;
    // The elapsed fraction plays no part: every step is a fresh jolt.
    void update(float fraction) override;

    float getStrengthX() const { return _strengthX; }
    float getStrengthY() const { return _strengthY; }

private:
    friend struct eng::Construction;
    ScreenShakeAction() = default;
    bool initWithDuration(float duration, float strengthX, float strengthY);

    float _startX = 0.0f;
    float _startY = 0.0f;
    float _strengthX = 0.0f;
    float _strengthY = 0.0f;
};
