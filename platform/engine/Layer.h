#pragma once
// A plain layer: the window size as content size, placed by its corner
// (the anchor does not count for position unless switched on).
//
// Its own key switch makes key events reach onKeyPressed/onKeyReleased. When
// another keyboard listener is bound to the layer, that one alone delivers,
// so each key reaches the layer once.
#include "engine/EventKeyboard.h"
#include "engine/Node.h"

namespace eng {

class Event;
class EventListenerKeyboard;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // Switching it on again adds nothing.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const;

    virtual void onKeyPressed(KeyCode keyCode, Event* event);
    virtual void onKeyReleased(KeyCode keyCode, Event* event);

protected:
    friend struct Construction;
    Layer() = default;

private:
    EventListenerKeyboard* _keypadListener = nullptr;  // retained
};

}  // namespace eng
