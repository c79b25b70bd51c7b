#pragma once
// Scales the target to a uniform scale, or to an x and a y scale.
#include "engine/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    friend struct Construction;
    ScaleTo() = default;
    bool initWithScale(float duration, float scaleX, float scaleY);

    float _endX = 1.0f, _endY = 1.0f;
    float _startX = 1.0f, _startY = 1.0f;
};

}  // namespace eng
