#pragma once
// Synchronous delivery of events to listeners, in this order: negative fixed
// priorities ascending, then scene-graph listeners with the topmost node
// first (reverse draw order of the running scene), then positive fixed
// priorities ascending; equal priorities keep registration order.
//
// A scene-graph listener hears events only while its node is in the running
// scene and not paused. A listener added during a dispatch first hears the
// next one; one removed before its turn is not called. Removed listeners stay
// alive until the outermost dispatch ends.
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EventCustom.h"
#include "engine/EventListener.h"
#include "engine/EventListenerCustom.h"

namespace eng {

class EventKeyboard;
class EventTouch;
class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Both retain the listener; priority 0 and a listener registered twice are refused.
    bool addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    bool addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);

    // Shortcuts for custom events; null when refused.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback,
                                                int fixedPriority = 1);
    EventListenerCustom* addCustomEventListenerWithSceneGraphPriority(const std::string& eventName,
                                                                      const std::function<void(EventCustom*)>& callback,
                                                                      Node* node);

    // An unknown or already removed listener does nothing.
    void removeEventListener(EventListener* listener);
    // Fixed and scene-graph listeners of that name.
    void removeCustomEventListeners(const std::string& eventName);
    // The listeners bound to this node (not its children's).
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();

    // Scene-graph listeners of the node (and, when asked, of its subtree).
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // Custom, touch and keyboard events, each by the visiting rules of its kind.
    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // For event kinds with visiting rules of their own (touch, keyboard):
    // the listeners of an id that would hear an event now, in dispatch order.
    // Hold a DispatchScope while calling them.
    std::vector<EventListener*> listenersInDispatchOrder(const std::string& listenerID);

    class DispatchScope {
    public:
        explicit DispatchScope(EventDispatcher* dispatcher);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        EventDispatcher* _dispatcher;
    };

    // Whether some touch listener claimed this touch and it goes on.
    bool isTouchClaimed(int touchId) const;

    bool isDispatching() const { return _dispatchDepth > 0; }
    size_t listenerCount(const std::string& listenerID) const;
    size_t totalListenerCount() const;
    // Whether the dispatcher holds this very listener.
    bool hasListener(const EventListener* listener) const;
    // How often the draw places of the listeners' nodes have been worked out
    // afresh: they are kept from one dispatch to the next until the scene
    // graph changes, and only the nodes that have listeners are placed.
    size_t sceneOrderBuildCount() const { return _sceneOrderBuilds; }

private:
    // Began visits listeners in order until one claims and swallows; the
    // other phases reach the listeners that claimed the touch.
    void dispatchTouchEvent(EventTouch* event);
    // Every active keyboard listener once.
    void dispatchKeyboardEvent(EventKeyboard* event);
    static bool isActive(const EventListener* listener);
    void setPausedForTarget(Node* node, bool recursive, bool paused);

    // A node's place in the draw order of the running scene: the (z, arrival)
    // of each ancestor below the scene, down to the node, then the node's own
    // slot among its children. Places compare as their steps in order.
    struct PlaceStep {
        int z;
        uint64_t arrival;  // 0 for the node's own slot, between z < 0 and z >= 0
    };
    struct Place {
        uint32_t begin = 0;
        uint32_t size = 0;
        bool inRunningScene = false;
    };
    const Place& placeOf(const Node* node);
    bool drawnBefore(const Place& a, const Place& b) const;

    bool registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    template <typename Predicate>
    void removeWhere(Predicate predicate);

    std::unordered_map<std::string, std::vector<EventListener*>> _listeners;
    std::vector<EventListener*> _releaseAfterDispatch;
    int _dispatchDepth = 0;
    uint64_t _nextOrder = 0;
    // The places worked out since the scene graph last changed.
    std::unordered_map<const Node*, Place> _places;
    std::vector<PlaceStep> _placeSteps;
    const Node* _sceneOrderScene = nullptr;
    uint64_t _sceneOrderVersion = 0;
    size_t _sceneOrderBuilds = 0;
};

}  // namespace eng
