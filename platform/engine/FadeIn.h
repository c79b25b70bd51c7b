#pragma once
// Fades the target in to opacity 255.
#include "engine/FadeTo.h"

namespace eng {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    friend struct Construction;
    FadeIn() = default;
};

}  // namespace eng
