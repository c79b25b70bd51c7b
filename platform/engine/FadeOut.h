#pragma once
// Fades the target out to opacity 0.
#include "engine/FadeTo.h"

namespace eng {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    friend struct Construction;
    FadeOut() = default;
};

}  // namespace eng
