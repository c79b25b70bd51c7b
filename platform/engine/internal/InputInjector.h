#pragma once
// Touches and keys injected between frames by tests and the host program,
// each delivered synchronously through the director's event dispatcher.
// Points are world points in design space.
#include <map>
#include <string>

#include "engine/EventKeyboard.h"
#include "engine/Types.h"

namespace eng {

class Node;
class Touch;

class InputInjector {
public:
    static InputInjector* getInstance();

    // Whether any listener claimed the touch. An id already down is refused
    // with a log line.
    bool touchBegan(int id, const Vec2& world);
    // Unknown ids are ignored with a log line.
    void touchMoved(int id, const Vec2& world);
    void touchEnded(int id, const Vec2& world);
    void touchCancelled(int id);
    // Began and ended at one point; whether anyone claimed it.
    bool tap(const Vec2& world, int id = 0);
    // Began at one point, one move per step to the other, ended there.
    void drag(const Vec2& from, const Vec2& to, int steps = 1, int id = 0);
    bool isTouchDown(int id) const { return _touches.count(id) > 0; }

    void keyPressed(KeyCode keyCode);
    void keyReleased(KeyCode keyCode);

    // The centre of the node's content rectangle in world space.
    static Vec2 worldCentreOf(const Node* node);
    // Under the running scene: a "/" name path first, then the first node
    // of that name anywhere in draw order; null when none.
    static Node* findInRunningScene(const std::string& nameOrPath);
    // Taps the centre of the node found by findInRunningScene; false when
    // there is none (with a log line) or nobody claimed the tap.
    bool tapNode(const std::string& nameOrPath, int id = 0);

    // Drops the touches that are down without delivering anything.
    void resetForTests();

private:
    InputInjector() = default;
    void finish(int id, bool cancelled, const Vec2& world);

    std::map<int, Touch*> _touches;  // retained while down
};

}  // namespace eng
