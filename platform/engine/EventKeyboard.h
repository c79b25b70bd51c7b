#pragma once
// A key press or release. The back key shares code 6 with escape.
#include "engine/Event.h"

namespace eng {

enum class KeyCode : int { NONE = 0, BACK = 6, ESCAPE = 6, ENTER = 35 };

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::Keyboard), _keyCode(keyCode), _pressed(pressed) {}

    KeyCode getKeyCode() const { return _keyCode; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _keyCode;
    bool _pressed;
};

}  // namespace eng
