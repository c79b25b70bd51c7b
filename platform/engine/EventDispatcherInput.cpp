// Touch and keyboard delivery of the event dispatcher.
#include <algorithm>

#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/EventTouch.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace eng {

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    Touch* touch = event->getTouch();
    if (!touch) return;
    const int id = touch->getID();
    DispatchScope scope(this);
    // A snapshot: handlers may add or remove listeners while the loop runs.
    const std::vector<EventListener*> order = listenersInDispatchOrder(EventListenerTouch::kListenerID);
    if (event->getPhase() == EventTouch::Phase::Began) {
        for (EventListener* listener : order) {
            if (!isActive(listener) || listener->getKind() != EventListener::Kind::Touch) continue;
            auto* touchListener = static_cast<EventListenerTouch*>(listener);
            touchListener->onEvent(event);
            // Both conditions are needed. With A, B and C in order, C is not called if B claims
            // and swallows; it still is if B only claims, or swallows without claiming.
            if (touchListener->hasClaimed(id) && touchListener->isSwallowTouches()) break;
        }
        return;
    }
    for (EventListener* listener : order) {
        if (!isActive(listener) || listener->getKind() != EventListener::Kind::Touch) continue;
        // Called for non-claimers too; the listener itself drops phases of a touch it has not
        // claimed.
        listener->onEvent(event);
    }
    if (event->getPhase() == EventTouch::Phase::Moved) return;
    // The touch is over, also for claimers that were paused or off the scene meanwhile.
    auto entry = _listeners.find(EventListenerTouch::kListenerID);
    if (entry == _listeners.end()) return;
    for (EventListener* listener : entry->second) {
        if (listener->getKind() == EventListener::Kind::Touch) static_cast<EventListenerTouch*>(listener)->forget(id);
    }
}

// Asks every registered touch listener, including paused and disabled ones.
bool EventDispatcher::isTouchClaimed(int touchId) const {
    auto entry = _listeners.find(EventListenerTouch::kListenerID);
    if (entry == _listeners.end()) return false;
    return std::any_of(entry->second.begin(), entry->second.end(), [touchId](const EventListener* l) {
        return l->getKind() == EventListener::Kind::Touch &&
               static_cast<const EventListenerTouch*>(l)->hasClaimed(touchId);
    });
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event) {
    DispatchScope scope(this);
    const std::vector<EventListener*> order = listenersInDispatchOrder(EventListenerKeyboard::kListenerID);
    auto hasOwnListener = [](const Node* node) {
        if (!node) return false;
        const auto& own = node->_sceneGraphListeners;
        return std::any_of(own.begin(), own.end(), [](const EventListener* l) {
            return l->_registered && l->getKind() == EventListener::Kind::Keyboard &&
                   !static_cast<const EventListenerKeyboard*>(l)->isStandIn();
        });
    };
    for (EventListener* listener : order) {
        if (!isActive(listener) || listener->getKind() != EventListener::Kind::Keyboard) continue;
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener);
        if (keyListener->isStandIn() && hasOwnListener(listener->_node)) continue;
        keyListener->onEvent(event);
    }
}

}  // namespace eng
