#pragma once
// A node that paints shapes. Nothing is drawn; each shape is recorded in the
// order painted, in the node's own space.
#include <vector>

#include "engine/Node.h"

namespace eng {

class DrawNode : public Node {
public:
    struct SolidRect {
        Vec2 origin;
        Vec2 destination;
        Color4F color;
    };

    static DrawNode* create() { return eng::create<DrawNode>(); }

    // The axis-aligned rectangle between two opposite corners.
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    const std::vector<SolidRect>& getSolidRects() const { return _solidRects; }
    void clear() { _solidRects.clear(); }

protected:
    friend struct eng::Construction;
    DrawNode() = default;

private:
    std::vector<SolidRect> _solidRects;
};

}  // namespace eng
