/*
 * Keeps both ends of a linear fade: the end is set at creation, the start is read when the action
 * starts.
 */
#pragma once
// Changes the target's opacity to a value.
#include <cstdint>

#include "engine/ActionInterval.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

protected:
    friend struct Construction;
    FadeTo() = default;
    bool initWithOpacity(float duration, uint8_t opacity);

private:
    uint8_t _end = 255;
    // Replaced by the target's own opacity in startWithTarget.
    uint8_t _start = 255;
};

}  // namespace eng
