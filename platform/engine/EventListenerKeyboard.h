#pragma once
// Hears key presses and releases.
#include <functional>
#include <string>

#include "engine/EventKeyboard.h"
#include "engine/EventListener.h"

namespace eng {

class EventListenerKeyboard : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;
    static const std::string kListenerID;

    // Autoreleased.
    static EventListenerKeyboard* create();

    Handler onKeyPressed;
    Handler onKeyReleased;

    void onEvent(Event* event) override;

    // A layer's own key switch registers a stand-in: it stays silent while
    // another keyboard listener is bound to the same node, so the layer
    // hears each key once.
    bool isStandIn() const { return _standIn; }
    void setStandIn(bool standIn) { _standIn = standIn; }

private:
    friend struct Construction;
    EventListenerKeyboard() : EventListener(Kind::Keyboard, kListenerID) {}
    bool init() { return true; }

    bool _standIn = false;
};

}  // namespace eng
