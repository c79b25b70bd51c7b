#pragma once
// Base of the dispatcher's listeners. A listener has either a fixed priority
// (never 0) or a node whose place in the draw order sets its turn.
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { Custom, Touch, Keyboard };

    Kind getKind() const { return _kind; }
    // Listeners of one id hear the same events (a custom event's name).
    const std::string& getListenerID() const { return _listenerID; }

    // A disabled listener stays registered and hears nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    bool isRegistered() const { return _registered; }
    bool isPaused() const { return _paused; }
    int getFixedPriority() const { return _fixedPriority; }
    // Null for a fixed-priority listener.
    Node* getSceneGraphNode() const { return _node; }

    // Delivers one event; the dispatcher calls it in the listener's turn.
    virtual void onEvent(Event* event) = 0;

protected:
    EventListener(Kind kind, const std::string& listenerID) : _kind(kind), _listenerID(listenerID) {}

private:
    friend class EventDispatcher;
    Kind _kind;
    std::string _listenerID;
    bool _enabled = true;
    bool _registered = false;
    bool _paused = false;
    int _fixedPriority = 0;
    Node* _node = nullptr;
    uint64_t _order = 0;
};

}  // namespace eng
