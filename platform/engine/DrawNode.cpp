/*
 * Appends each rectangle as given; its corners are neither sorted nor checked.
 */
#include "engine/DrawNode.h"

namespace eng {

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    _solidRects.push_back(SolidRect{origin, destination, color});
}

}  // namespace eng
