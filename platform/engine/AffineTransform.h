#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/Types.h"

namespace eng {

struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    static const AffineTransform IDENTITY;

    Vec2 apply(const Vec2& point) const;
    // The axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // This transform applied after the other one: this * other.
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform inverse() const;
};

}  // namespace eng
