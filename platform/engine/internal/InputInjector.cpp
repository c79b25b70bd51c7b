/*
 * Turns injected touches and keys into engine events and hands them to the director's event
 * dispatcher before the call returns. A touch stays in the id map from its began to its ended or
 * cancelled, so a gesture must open with touchBegan, and the later calls find the same Touch
 * object by id. Taps and drags are built from these calls. Each delivery sits between InputBegins
 * and InputEnds, so that a frame observer can time it; a refused call sends neither.
 */
#include "engine/internal/InputInjector.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/internal/FrameObserver.h"

namespace eng {

InputInjector* InputInjector::getInstance() {
    static InputInjector* instance = new InputInjector();
    return instance;
}

bool InputInjector::touchBegan(int id, const Vec2& world) {
    if (_touches.count(id)) {
        log("InputInjector: touch %d is down already", id);
        return false;
    }
    notifyFrameMoment(FrameMoment::InputBegins);
    Touch* touch = Touch::create(id, world);
    // The map holds a plain pointer, so this retain keeps the touch alive between calls; finish or
    // resetForTests gives it back.
    touch->retain();
    _touches[id] = touch;
    EventTouch event(EventTouch::Phase::Began, touch);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    // Asked after the dispatch, as the listeners get their chance to claim the touch during it.
    const bool claimed = Director::getInstance()->getEventDispatcher()->isTouchClaimed(id);
    notifyFrameMoment(FrameMoment::InputEnds);
    return claimed;
}

void InputInjector::touchMoved(int id, const Vec2& world) {
    auto it = _touches.find(id);
    if (it == _touches.end()) {
        log("InputInjector: touch %d is not down", id);
        return;
    }
    notifyFrameMoment(FrameMoment::InputBegins);
    Touch* touch = it->second;
    touch->moveTo(world);
    EventTouch event(EventTouch::Phase::Moved, touch);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    notifyFrameMoment(FrameMoment::InputEnds);
}

void InputInjector::finish(int id, bool cancelled, const Vec2& world) {
    auto it = _touches.find(id);
    if (it == _touches.end()) {
        log("InputInjector: touch %d is not down", id);
        return;
    }
    notifyFrameMoment(FrameMoment::InputBegins);
    Touch* touch = it->second;
    // Out of the map before the dispatch: a listener that asks isTouchDown gets false, and one
    // that begins a new touch with this id is not refused. The retain is kept until the event has
    // been delivered.
    _touches.erase(it);
    // A cancelled touch stays at its last point; the zero point touchCancelled passes is not used.
    if (!cancelled) touch->moveTo(world);
    EventTouch event(cancelled ? EventTouch::Phase::Cancelled : EventTouch::Phase::Ended, touch);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    touch->release();
    notifyFrameMoment(FrameMoment::InputEnds);
}

void InputInjector::touchEnded(int id, const Vec2& world) { finish(id, false, world); }

void InputInjector::touchCancelled(int id) { finish(id, true, Vec2::ZERO); }

bool InputInjector::tap(const Vec2& world, int id) {
    const bool claimed = touchBegan(id, world);
    // A listener may have finished this touch through the injector during the began; ending it
    // again would only log.
    if (_touches.count(id)) touchEnded(id, world);
    return claimed;
}

void InputInjector::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    // Zero or fewer steps would skip the loop and deliver no move, so they count as one.
    if (steps < 1) steps = 1;
    touchBegan(id, from);
    if (!_touches.count(id)) return;
    // From x 0 to x 100 in 4 steps, the moves land at 25, 50, 75 and 100: the last one is already
    // at the end point.
    for (int i = 1; i <= steps; ++i) touchMoved(id, from + (to - from) * (float(i) / float(steps)));
    touchEnded(id, to);
}

void InputInjector::keyPressed(KeyCode keyCode) {
    notifyFrameMoment(FrameMoment::InputBegins);
    EventKeyboard event(keyCode, true);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    notifyFrameMoment(FrameMoment::InputEnds);
}

void InputInjector::keyReleased(KeyCode keyCode) {
    notifyFrameMoment(FrameMoment::InputBegins);
    EventKeyboard event(keyCode, false);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    notifyFrameMoment(FrameMoment::InputEnds);
}

Vec2 InputInjector::worldCentreOf(const Node* node) {
    if (!node) return Vec2::ZERO;
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

Node* InputInjector::findInRunningScene(const std::string& nameOrPath) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || nameOrPath.empty()) return nullptr;
    if (Node* node = scene->findByNamePath(nameOrPath)) return node;
    return scene->findDescendantByName(nameOrPath);
}

bool InputInjector::tapNode(const std::string& nameOrPath, int id) {
    Node* node = findInRunningScene(nameOrPath);
    if (!node) {
        log("InputInjector: no node \"%s\" in the running scene", nameOrPath.c_str());
        return false;
    }
    return tap(worldCentreOf(node), id);
}

void InputInjector::resetForTests() {
    std::map<int, Touch*> touches;
    // Swapped out first, so the map is already empty while the touches are released.
    touches.swap(_touches);
    for (auto& entry : touches) entry.second->release();
}

}  // namespace eng
