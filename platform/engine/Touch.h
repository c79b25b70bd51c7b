#pragma once
// One finger on the screen. Locations are world points in design space with
// the origin bottom-left; the view location is in frame pixels with the
// origin top-left.
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& worldLocation);

    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }
    // Through the director's view; the world location when there is none.
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;

    // The previous location becomes the current one.
    void moveTo(const Vec2& worldLocation);

    static Vec2 worldToView(const Vec2& world);

private:
    friend struct Construction;
    Touch() = default;
    bool init(int id, const Vec2& worldLocation);

    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace eng
