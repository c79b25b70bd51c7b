/*
 * Tracks one touch through its start, previous and current points, which are equal until the first
 * move, and converts them to view pixels on request.
 */
#include "engine/Touch.h"

#include "engine/Director.h"
#include "engine/GLView.h"

namespace eng {

Touch* Touch::create(int id, const Vec2& worldLocation) { return eng::create<Touch>(&Touch::init, id, worldLocation); }

bool Touch::init(int id, const Vec2& worldLocation) {
    _id = id;
    _location = _previous = _start = worldLocation;
    return true;
}

void Touch::moveTo(const Vec2& worldLocation) {
    _previous = _location;
    _location = worldLocation;
}

Vec2 Touch::worldToView(const Vec2& world) {
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return world;
    const Vec2 origin = view->getVisibleOrigin();
    // With a visible origin of (0, 0), a scale of 2 and a frame 640 high, world (100, 50) becomes
    // x 200 and y 640 - 100 = 540.
    const float x = (world.x - origin.x) * view->getScaleX();
    const float y = view->getFrameSize().height - (world.y - origin.y) * view->getScaleY();
    return Vec2(x, y);
}

Vec2 Touch::getLocationInView() const { return worldToView(_location); }
Vec2 Touch::getPreviousLocationInView() const { return worldToView(_previous); }
Vec2 Touch::getStartLocationInView() const { return worldToView(_start); }

}  // namespace eng
