/*
 * Sets a node up as a window-sized root whose centred anchor does not count for its position.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace eng {

Scene* Scene::create() { return eng::create<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace eng
