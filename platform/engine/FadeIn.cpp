/*
 * Builds a FadeTo whose end value is fixed at 255.
 */
#include "engine/FadeIn.h"

namespace eng {

FadeIn* FadeIn::create(float duration) {
    return eng::create<FadeIn>([duration](FadeIn* fade) { return fade->initWithOpacity(duration, 255); });
}

}  // namespace eng
