/*
 * Defines the shared constants and the geometric tests of the value types. The constants are built
 * by constexpr constructors from literals, so they are ready before any dynamic initialisation
 * runs.
 */
#include "engine/Types.h"

#include <cmath>

namespace eng {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::GRAY(166, 166, 166);

bool Vec2::fuzzyEquals(const Vec2& other, float tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    // Apart only if one ends before the other begins: x ranges 0 to 10 and 10 to 20 still meet.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

}  // namespace eng
