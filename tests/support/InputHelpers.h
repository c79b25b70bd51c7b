#pragma once
// A player's hand in tests: taps at points or on named nodes of the running
// scene and the back key, with a test failure when the node is missing.
#include <string>

#include "engine/Types.h"

namespace eng {
class Node;
}

namespace kxtest {

// Whether any listener claimed the tap.
bool tapAt(const eng::Vec2& world, int touchId = 0);
// The node is found by name path or, failing that, by name anywhere under
// the running scene; a missing node fails the test.
bool tapNamed(const std::string& nameOrPath, int touchId = 0);
// A release of the back key (code 6).
void releaseBackKey();
// Whether the world point lies on the node's content rectangle.
bool covers(const eng::Node* node, const eng::Vec2& world);

}  // namespace kxtest
