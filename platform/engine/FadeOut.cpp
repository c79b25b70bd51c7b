/*
 * Builds a FadeTo whose end value is fixed at 0.
 */
#include "engine/FadeOut.h"

namespace eng {

FadeOut* FadeOut::create(float duration) {
    return eng::create<FadeOut>([duration](FadeOut* fade) { return fade->initWithOpacity(duration, 0); });
}

}  // namespace eng
