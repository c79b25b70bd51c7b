/*
 * Sends taps and the back key through the engine's InputInjector, with named nodes first resolved
 * to their world centre.
 */
#include "support/InputHelpers.h"

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/internal/InputInjector.h"

namespace kxtest {

bool tapAt(const eng::Vec2& world, int touchId) { return eng::InputInjector::getInstance()->tap(world, touchId); }

// False means a missing node or an unclaimed tap; only the first records a failure, and the test
// runs on.
bool tapNamed(const std::string& nameOrPath, int touchId) {
    eng::Node* node = eng::InputInjector::findInRunningScene(nameOrPath);
    if (!node) {
        ADD_FAILURE() << "no node \"" << nameOrPath << "\" in the running scene";
        return false;
    }
    return tapAt(eng::InputInjector::worldCentreOf(node), touchId);
}

void releaseBackKey() { eng::InputInjector::getInstance()->keyReleased(eng::KeyCode::BACK); }

// The point is taken into the node's own space, so its parents' transforms count too; a null node
// covers nothing.
bool covers(const eng::Node* node, const eng::Vec2& world) {
    return node && eng::Rect(eng::Vec2::ZERO, node->getContentSize()).containsPoint(node->convertToNodeSpace(world));
}

}  // namespace kxtest
