/*
 * Turns touch events into handler calls and keeps the IDs of the touches this listener has
 * claimed. Began may add an ID, later phases are heard only with it, and an end or cancel removes
 * it.
 */
#include "engine/EventListenerTouch.h"

#include <algorithm>

#include "engine/EventTouch.h"
#include "engine/Touch.h"

namespace eng {

const std::string EventListenerTouch::kListenerID = "#touch-one-by-one";

EventListenerTouch* EventListenerTouch::create() { return eng::create<EventListenerTouch>(); }

bool EventListenerTouch::hasClaimed(int touchId) const {
    return std::find(_claimed.begin(), _claimed.end(), touchId) != _claimed.end();
}

// Does nothing for an ID that was not claimed.
void EventListenerTouch::forget(int touchId) {
    _claimed.erase(std::remove(_claimed.begin(), _claimed.end(), touchId), _claimed.end());
}

void EventListenerTouch::onEvent(Event* event) {
    if (!event || event->getType() != Event::Type::Touch) return;
    auto* touchEvent = static_cast<EventTouch*>(event);
    Touch* touch = touchEvent->getTouch();
    if (!touch) return;
    const int id = touch->getID();
    switch (touchEvent->getPhase()) {
        case EventTouch::Phase::Began:
            forget(id);  // a claim left over from a touch this listener missed the end of
            // Recorded after the handler returns true, so hasClaimed is still false inside it.
            // Without a handler nothing is claimed.
            if (onTouchBegan && onTouchBegan(touch, event)) _claimed.push_back(id);
            break;
        case EventTouch::Phase::Moved:
            if (hasClaimed(id) && onTouchMoved) onTouchMoved(touch, event);
            break;
        case EventTouch::Phase::Ended:
            if (!hasClaimed(id)) break;
            // Dropped before the handler runs, which therefore no longer sees this touch as
            // claimed by the listener.
            forget(id);
            if (onTouchEnded) onTouchEnded(touch, event);
            break;
        case EventTouch::Phase::Cancelled:
            if (!hasClaimed(id)) break;
            forget(id);
            if (onTouchCancelled) onTouchCancelled(touch, event);
            break;
    }
}

}  // namespace eng
