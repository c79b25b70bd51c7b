/*
 * Builds custom-event listeners from a checked name and callback, and passes custom events on to
 * that callback.
 */
#include "engine/EventListenerCustom.h"

#include "engine/Log.h"

namespace eng {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, const Callback& callback) {
    if (eventName.empty() || !callback) {
        ENG_ASSERT(false, "EventListenerCustom: a listener needs an event name and a callback");
        return nullptr;
    }
    auto* listener = new EventListenerCustom(eventName, callback);
    listener->autorelease();
    return listener;
}

void EventListenerCustom::onEvent(Event* event) {
    // The name is not compared here; the dispatcher looked the listener up by it.
    if (event && event->getType() == Event::Type::Custom) _callback(static_cast<EventCustom*>(event));
}

}  // namespace eng
