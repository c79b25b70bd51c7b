#pragma once
// Moves the target to a position in its parent's space.
#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    friend struct Construction;
    MoveTo() = default;
    bool initWithPosition(float duration, const Vec2& position);

    Vec2 _end;
    Vec2 _start;
};

}  // namespace eng
