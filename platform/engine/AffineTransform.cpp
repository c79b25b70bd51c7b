/*
 * Maps points and rectangles through a 2D affine matrix, and combines or inverts such matrices.
 */
#include "engine/AffineTransform.h"

#include <algorithm>

namespace eng {

const AffineTransform AffineTransform::IDENTITY{};

Vec2 AffineTransform::apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }

// The result is the upright box around the four mapped corners: a quarter turn (a 0, b 1, c -1, d
// 0) takes a 2 by 1 rectangle at the origin to x -1, y 0, width 1, height 2.
Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[4] = {
        apply(Vec2(rect.getMinX(), rect.getMinY())),
        apply(Vec2(rect.getMaxX(), rect.getMinY())),
        apply(Vec2(rect.getMinX(), rect.getMaxY())),
        apply(Vec2(rect.getMaxX(), rect.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The result applies o first, then this transform, so the order matters.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    AffineTransform r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return IDENTITY;  // a zero scale has no inverse; keep points where they are
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // Undoes the shift in the inverse's own scale: doubling plus 10 gives -5, so 3 goes to 16 and
    // back.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

}  // namespace eng
