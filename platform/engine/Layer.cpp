#include "engine/Layer.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"

namespace eng {

Layer* Layer::create() { return eng::create<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer::~Layer() {
    if (_keypadListener) {
        getEventDispatcher()->removeEventListener(_keypadListener);
        safeRelease(_keypadListener);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!enabled) {
        if (_keypadListener) dispatcher->removeEventListener(_keypadListener);
        safeRelease(_keypadListener);
        return;
    }
    // Removing every listener of the node also takes the switch's.
    if (_keypadListener && _keypadListener->isRegistered()) return;
    safeRelease(_keypadListener);
    EventListenerKeyboard* listener = EventListenerKeyboard::create();
    listener->setStandIn(true);
    listener->onKeyPressed = [this](KeyCode keyCode, Event* event) { onKeyPressed(keyCode, event); };
    listener->onKeyReleased = [this](KeyCode keyCode, Event* event) { onKeyReleased(keyCode, event); };
    if (!dispatcher->addEventListenerWithSceneGraphPriority(listener, this)) return;
    _keypadListener = listener;
    _keypadListener->retain();
}

bool Layer::isKeypadEnabled() const { return _keypadListener && _keypadListener->isRegistered(); }

void Layer::onKeyPressed(KeyCode, Event*) {}

void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace eng
