#pragma once
// Listener for one custom event name.
#include <functional>
#include <string>

#include "engine/EventCustom.h"
#include "engine/EventListener.h"

namespace eng {

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;

    // Autoreleased; null without a name or a callback.
    static EventListenerCustom* create(const std::string& eventName, const Callback& callback);

    const std::string& getEventName() const { return getListenerID(); }
    void onEvent(Event* event) override;

private:
    EventListenerCustom(const std::string& eventName, const Callback& callback)
        : EventListener(Kind::Custom, eventName), _callback(callback) {}
    Callback _callback;
};

}  // namespace eng
