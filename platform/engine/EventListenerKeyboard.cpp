/*
 * Routes each key event to the press or release handler of the listener.
 */
#include "engine/EventListenerKeyboard.h"

namespace eng {

const std::string EventListenerKeyboard::kListenerID = "#keyboard";

EventListenerKeyboard* EventListenerKeyboard::create() { return eng::create<EventListenerKeyboard>(); }

void EventListenerKeyboard::onEvent(Event* event) {
    if (!event || event->getType() != Event::Type::Keyboard) return;
    auto* keyEvent = static_cast<EventKeyboard*>(event);
    // Bound by reference, so nothing is copied; an unset handler lets the event pass unheard.
    const Handler& handler = keyEvent->isPressed() ? onKeyPressed : onKeyReleased;
    if (handler) handler(keyEvent->getKeyCode(), event);
}

}  // namespace eng
