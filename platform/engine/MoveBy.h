#pragma once
// Moves the target by an offset in its parent's space.
#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& offset);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    friend struct Construction;
    MoveBy() = default;
    bool initWithOffset(float duration, const Vec2& offset);

    Vec2 _offset;
    Vec2 _start;
};

}  // namespace eng
