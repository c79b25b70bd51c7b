#pragma once
// A one-by-one touch listener: each handler call carries one touch.
//
// "Began" decides whether the listener claims the touch; only claimers hear
// its moves, end and cancel. Swallowing is read after "began" returns, so a
// handler may switch it on for the very touch it is claiming: a claiming,
// swallowing listener ends the visit of lower listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/EventListener.h"

namespace eng {

class Touch;

class EventListenerTouch : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using Handler = std::function<void(Touch*, Event*)>;
    static const std::string kListenerID;

    // Autoreleased.
    static EventListenerTouch* create();

    BeganHandler onTouchBegan;
    Handler onTouchMoved;
    Handler onTouchEnded;
    Handler onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    // Whether the listener claimed this touch and the touch goes on.
    bool hasClaimed(int touchId) const;

    void onEvent(Event* event) override;

private:
    friend struct Construction;
    friend class EventDispatcher;
    EventListenerTouch() : EventListener(Kind::Touch, kListenerID) {}
    bool init() { return true; }
    void forget(int touchId);

    bool _swallow = false;
    std::vector<int> _claimed;
};

}  // namespace eng
