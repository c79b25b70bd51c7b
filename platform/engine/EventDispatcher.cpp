/*
 * Keeps listeners in a table from listener ID to list and calls them synchronously in a computed
 * order. Registration retains and numbers a listener; each dispatch filters and sorts a snapshot
 * of one ID's list and calls what is still active. Removal takes listeners out of the table first
 * and then unregisters them, which gives back the retain at once or, during a dispatch, when the
 * outermost scope closes. A node-bound listener also stands in its node's own list, so both must
 * change together. Draw places are cached until the running scene or the scene graph version
 * changes.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventKeyboard.h"
#include "engine/EventTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace eng {

EventDispatcher::DispatchScope::DispatchScope(EventDispatcher* dispatcher) : _dispatcher(dispatcher) {
    ++_dispatcher->_dispatchDepth;
}

EventDispatcher::DispatchScope::~DispatchScope() {
    // A callback that dispatches again raises the depth to 2; the inner scope brings it back to 1
    // and releases nothing, because the outer loop still holds pointers.
    if (--_dispatcher->_dispatchDepth > 0) return;
    // Releasing may destroy objects whose destructors touch the dispatcher again.
    while (!_dispatcher->_releaseAfterDispatch.empty()) {
        // Swapped out so that a release which adds to the pending list cannot disturb the loop;
        // the outer loop then picks up the additions.
        std::vector<EventListener*> batch;
        batch.swap(_dispatcher->_releaseAfterDispatch);
        for (EventListener* listener : batch) listener->release();
    }
}

bool EventDispatcher::registerListener(EventListener* listener) {
    if (!listener) {
        ENG_ASSERT(false, "EventDispatcher: null listener");
        return false;
    }
    if (listener->_registered) {
        ENG_ASSERT(false, "EventDispatcher: the listener is registered already");
        return false;
    }
    // This retain is paired with the release that unregister gives or postpones.
    listener->retain();
    listener->_registered = true;
    // The number breaks ties between equal priorities. A listener removed and added again gets a
    // new one and goes behind its equals.
    listener->_order = _nextOrder++;
    _listeners[listener->getListenerID()].push_back(listener);
    return true;
}

bool EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        ENG_ASSERT(false, "EventDispatcher: fixed priority 0 is not allowed, it belongs to scene-graph listeners");
        return false;
    }
    // Tested before any field is written: a refused second registration must not change the
    // priority or node of the one in force.
    if (listener && listener->_registered) return registerListener(listener);
    if (listener) {
        listener->_fixedPriority = fixedPriority;
        listener->_node = nullptr;
        // A listener paused on a node earlier would otherwise stay silent, since pausing and
        // resuming by target reach only node-bound listeners.
        listener->_paused = false;
    }
    return registerListener(listener);
}

bool EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        ENG_ASSERT(false, "EventDispatcher: a scene-graph listener needs a node");
        return false;
    }
    // A null or registered listener skips this and is refused by registerListener below.
    if (listener && !listener->_registered) {
        listener->_fixedPriority = 0;
        listener->_node = node;
        // A paused node's new listeners wait for its resume too.
        listener->_paused = !node->isRunning() || Director::getInstance()->getScheduler()->isTargetPaused(node);
    }
    if (!registerListener(listener)) return false;
    // Added only after registration succeeded, because unregister expects to find the listener in
    // this list. The node is not retained here, so the listener must be removed before the node is
    // destroyed.
    node->_sceneGraphListeners.push_back(listener);
    return true;
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback,
                                                             int fixedPriority) {
    if (fixedPriority == 0) {
        ENG_ASSERT(false, "EventDispatcher: fixed priority 0 is not allowed, it belongs to scene-graph listeners");
        return nullptr;
    }
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener || !addEventListenerWithFixedPriority(listener, fixedPriority)) return nullptr;
    return listener;
}

EventListenerCustom* EventDispatcher::addCustomEventListenerWithSceneGraphPriority(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback, Node* node) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener || !addEventListenerWithSceneGraphPriority(listener, node)) return nullptr;
    return listener;
}

// The caller must have taken the listener out of _listeners already. The listener may be destroyed
// here when no dispatch is running, so it must not be used afterwards.
void EventDispatcher::unregister(EventListener* listener) {
    listener->_registered = false;
    if (Node* node = listener->_node) {
        auto& own = node->_sceneGraphListeners;
        own.erase(std::find(own.begin(), own.end(), listener));
    }
    listener->_node = nullptr;
    if (_dispatchDepth > 0) {
        // The dispatcher's retain passes to this list, which keeps pointers in running snapshots
        // valid; the cleared _registered flag makes those loops skip the listener.
        _releaseAfterDispatch.push_back(listener);
    } else {
        listener->release();
    }
}

template <typename Predicate>
void EventDispatcher::removeWhere(Predicate predicate) {
    // Matches are still retained while they wait here, so the predicate may refer to data inside a
    // listener, such as its own event name.
    std::vector<EventListener*> removed;
    for (auto entry = _listeners.begin(); entry != _listeners.end();) {
        auto& list = entry->second;
        for (auto it = list.begin(); it != list.end();) {
            if (predicate(*it)) {
                removed.push_back(*it);
                it = list.erase(it);
            } else {
                ++it;
            }
        }
        // An ID without listeners loses its entry, so a key in the table means at least one
        // listener.
        entry = list.empty() ? _listeners.erase(entry) : std::next(entry);
    }
    // Unregistered only after the tables are consistent: a release may re-enter.
    for (EventListener* listener : removed) unregister(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    // The handle is compared, never read: it may be stale.
    if (!listener) return;
    // The whole table is searched because a stale handle cannot be asked for its ID.
    removeWhere([listener](EventListener* l) { return l == listener; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    removeWhere([&eventName](EventListener* l) {
        // The kind is checked too, so a custom name equal to an input ID such as "#keyboard" does
        // not remove the input listeners.
        return l->getKind() == EventListener::Kind::Custom && l->getListenerID() == eventName;
    });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node || node->_sceneGraphListeners.empty()) return;
    // Only the lists of the node's own listeners are touched.
    const std::vector<EventListener*> removed = node->_sceneGraphListeners;
    for (EventListener* listener : removed) {
        auto entry = _listeners.find(listener->getListenerID());
        if (entry == _listeners.end()) continue;
        auto& list = entry->second;
        list.erase(std::find(list.begin(), list.end(), listener));
        if (list.empty()) _listeners.erase(entry);
    }
    // Unregistered only after the tables are consistent: a release may re-enter.
    for (EventListener* listener : removed) unregister(listener);
}

void EventDispatcher::removeAllEventListeners() {
    removeWhere([](EventListener*) { return true; });
}

// Sets a flag and keeps no count, so one resume undoes several pauses. Fixed-priority listeners
// are not in a node's list and are not reached.
void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    if (!node) return;
    for (EventListener* l : node->_sceneGraphListeners) l->_paused = paused;
    if (!recursive) return;
    for (Node* child : node->getChildren()) setPausedForTarget(child, true, paused);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

namespace {
// The dispatch groups: negative fixed priorities, scene-graph listeners, positive fixed priorities.
struct Placed {
    EventListener* listener;
    // 0, 1 or 2 in the order named above; it is compared before anything else.
    int group;
    // Ascending within a fixed group: the fixed priority.
    int rank;
    uint64_t order;
    // A range in _placeSteps, used by group 1 only. Indices stay good when that vector grows.
    uint32_t placeBegin;
    uint32_t placeSize;
};
}  // namespace

// Works out a node's place at its first request and then answers from the cache. The reference
// holds until the cache is cleared, since an unordered_map does not move its elements when it
// grows.
const EventDispatcher::Place& EventDispatcher::placeOf(const Node* node) {
    const Scene* running = Director::getInstance()->getRunningScene();
    const uint64_t version = Node::sceneGraphVersion();
    // The build count is tested as well because a null scene with version 0 would match the
    // initial fields. Places index into the steps, so both are cleared together.
    if (running != _sceneOrderScene || version != _sceneOrderVersion || _sceneOrderBuilds == 0) {
        _places.clear();
        _placeSteps.clear();
        _sceneOrderScene = running;
        _sceneOrderVersion = version;
        ++_sceneOrderBuilds;
    }
    auto [entry, added] = _places.try_emplace(node);
    Place& place = entry->second;
    if (!added) return place;
    // Walked from the node up, then turned round: the scene's child first.
    const size_t begin = _placeSteps.size();
    // The own slot ends each range: children with negative z compare below it, those with positive
    // z above it.
    _placeSteps.push_back({0, 0});
    const Node* root = node;
    // For a node (z 2, arrival 7) whose parent (z 0, arrival 4) is a child of the scene, this
    // leaves {0,0}, {2,7}, {0,4}, reversed to {0,4}, {2,7}, {0,0}. The root adds no step of its
    // own.
    for (; root->_parent; root = root->_parent) _placeSteps.push_back({root->_localZOrder, root->_arrival});
    std::reverse(_placeSteps.begin() + static_cast<std::ptrdiff_t>(begin), _placeSteps.end());
    place.begin = static_cast<uint32_t>(begin);
    place.size = static_cast<uint32_t>(_placeSteps.size() - begin);
    place.inRunningScene = running && root == running;
    return place;
}

// The first differing step decides. A parent {0,4}, {0,0} and its child {0,4}, {-1,5}, {0,0}
// differ at the second step: -1 is below 0, so the child is drawn first, beneath its parent.
bool EventDispatcher::drawnBefore(const Place& a, const Place& b) const {
    const size_t steps = std::min(a.size, b.size);
    for (size_t i = 0; i < steps; ++i) {
        const PlaceStep& x = _placeSteps[a.begin + i];
        const PlaceStep& y = _placeSteps[b.begin + i];
        if (x.z != y.z) return x.z < y.z;
        if (x.arrival != y.arrival) return x.arrival < y.arrival;
    }
    return false;  // the same node
}

std::vector<EventListener*> EventDispatcher::listenersInDispatchOrder(const std::string& listenerID) {
    std::vector<EventListener*> result;
    auto entry = _listeners.find(listenerID);
    if (entry == _listeners.end()) return result;

    std::vector<Placed> placed;
    placed.reserve(entry->second.size());
    for (EventListener* l : entry->second) {
        // Filtered at the start of the dispatch; the state can change before a listener's turn, so
        // the dispatch loops check it again.
        if (!l->_registered || !l->_enabled || l->_paused) continue;
        if (!l->_node) {
            placed.push_back({l, l->_fixedPriority < 0 ? 0 : 2, l->_fixedPriority, l->_order, 0, 0});
            continue;
        }
        // Only nodes of the running scene hear anything.
        const Place& place = placeOf(l->_node);
        if (!place.inRunningScene) continue;
        placed.push_back({l, 1, 0, l->_order, place.begin, place.size});
    }
    // Fixed priorities 3, -1 and -5 plus one node listener come out as -5, -1, the node listener,
    // 3.
    std::sort(placed.begin(), placed.end(), [this](const Placed& a, const Placed& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.group == 1) {
            // Topmost first: the later in draw order goes first.
            const Place pa{a.placeBegin, a.placeSize, true};
            const Place pb{b.placeBegin, b.placeSize, true};
            if (drawnBefore(pb, pa)) return true;
            if (drawnBefore(pa, pb)) return false;
        } else if (a.rank != b.rank) {
            return a.rank < b.rank;
        }
        // Order numbers are unique, so the result is fully determined although std::sort is not
        // stable.
        return a.order < b.order;
    });
    result.reserve(placed.size());
    for (const Placed& p : placed) result.push_back(p.listener);
    return result;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event) return;
    switch (event->getType()) {
        case Event::Type::Touch:
            dispatchTouchEvent(static_cast<EventTouch*>(event));
            return;
        case Event::Type::Keyboard:
            dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
            return;
        case Event::Type::Custom:
            break;
    }
    const std::string& id = static_cast<EventCustom*>(event)->getEventName();
    // Opened before the snapshot is taken, so that its pointers stay valid until the loop has
    // ended.
    DispatchScope scope(this);
    const std::vector<EventListener*> order = listenersInDispatchOrder(id);
    for (EventListener* listener : order) {
        // Earlier listeners may have removed, disabled or paused this one.
        if (!isActive(listener)) continue;
        // A custom event named like an input ID would find that input's listeners under the same
        // key.
        if (listener->getKind() != EventListener::Kind::Custom) continue;
        listener->onEvent(event);
    }
}

bool EventDispatcher::isActive(const EventListener* listener) {
    return listener->_registered && listener->_enabled && !listener->_paused;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on the stack, so a callback must not keep the pointer after it returns.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

// Disabled and paused listeners count as well.
size_t EventDispatcher::listenerCount(const std::string& listenerID) const {
    auto entry = _listeners.find(listenerID);
    return entry == _listeners.end() ? 0 : entry->second.size();
}

size_t EventDispatcher::totalListenerCount() const {
    size_t total = 0;
    for (const auto& entry : _listeners) total += entry.second.size();
    return total;
}

// Compares pointers only, so a stale handle can be asked about.
bool EventDispatcher::hasListener(const EventListener* listener) const {
    for (const auto& entry : _listeners) {
        if (std::find(entry.second.begin(), entry.second.end(), listener) != entry.second.end()) return true;
    }
    return false;
}

}  // namespace eng
