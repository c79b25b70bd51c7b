/*
 * Declares an interval action that holds two colours: the end is fixed at creation, while the
 * start is read from the target whenever the action starts on one.
 */
#pragma once
// Changes the target's colour to an RGB value.
#include <cstdint>

#include "engine/ActionInterval.h"
#include "engine/Types.h"

namespace eng {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float fraction) override;

private:
    friend struct Construction;
    TintTo() = default;
    bool initWithColor(float duration, const Color3B& color);

    Color3B _end;
    Color3B _start;
};

}  // namespace eng
