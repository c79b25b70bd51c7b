#pragma once
// One phase of one touch, as the dispatcher delivers it.
#include "engine/Event.h"

namespace eng {

class Touch;

class EventTouch : public Event {
public:
    enum class Phase { Began, Moved, Ended, Cancelled };

    EventTouch(Phase phase, Touch* touch) : Event(Type::Touch), _phase(phase), _touch(touch) {}

    Phase getPhase() const { return _phase; }
    Touch* getTouch() const { return _touch; }

private:
    Phase _phase;
    Touch* _touch;
};

}  // namespace eng
