/*
 * Implements the scene tree: ownership and order of children, displayed state, transforms, and the
 * enter, exit and cleanup walks. A parent holds one reference to each child, while _parent is a
 * plain back pointer. _children stays sorted by z order and then by arrival, which lookups,
 * drawing and hit tests build on. Entering resumes a node's callbacks, actions and listeners, and
 * exiting pauses them. Those services belong to the director or the action manager and are keyed
 * by the node's address, so the destructor must withdraw the node from them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionHooks.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace eng {

// Goes up with each insertion, removal and reordering of children and each node's destruction, so
// comparing two readings tells whether the tree may have changed.
uint64_t Node::s_sceneGraphVersion = 0;
uint64_t Node::s_arrivals = 0;

namespace {
// The children of a node as they were when a walk over them began: a hook
// may add or remove children of the node it visits. Every walk under way
// keeps its snapshot on one stack, the inner ones above, so a walk allocates
// nothing once the stack has grown to the deepest tree's needs.
class ChildSnapshot {
public:
    explicit ChildSnapshot(const std::vector<Node*>& children) : _begin(stack().size()) {
        stack().insert(stack().end(), children.begin(), children.end());
        _end = stack().size();
    }
    // Walks nest, so the last snapshot taken is the first to go and cutting the stack back to
    // _begin drops just this one. Copying is ruled out because a copy would cut the stack twice.
    ~ChildSnapshot() { stack().resize(_begin); }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    size_t size() const { return _end - _begin; }
    // Read afresh each time: an inner walk may have moved the stack.
    Node* operator[](size_t i) const { return stack()[_begin + i]; }

private:
    static std::vector<Node*>& stack() {
        static std::vector<Node*> nodes;
        return nodes;
    }
    // Indexes and not iterators, because an inner snapshot may make the vector reallocate. With 3
    // nodes on the stack, a walk over 2 children gets the range 3 to 5.
    size_t _begin;
    size_t _end;
};
}  // namespace

Node* Node::create() { return eng::create<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    ++s_sceneGraphVersion;
    Director* director = Director::getInstance();
    // Scheduled updates capture this node's raw pointer, so they must be gone before the memory
    // is.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    if (ActionHooks* hooks = director->getActionHooks()) hooks->stopAllActionsForTarget(this);
    std::vector<Node*> children;
    // The list is emptied first, so whatever a child's destructor triggers finds no half-released
    // children here.
    children.swap(_children);
    for (Node* child : children) {
        // A child that someone else retains outlives this node and must not keep a pointer to it.
        child->_parent = nullptr;
        child->release();
    }
    safeRelease(_userObject);
}

// --- Tree ---

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->_localZOrder);
    else
        ENG_ASSERT(false, "Node::addChild: the child is null");
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        ENG_ASSERT(false, "Node::addChild: the child is null");
        return;
    }
    if (child->_parent) {
        ENG_ASSERT(false, "Node::addChild: the child already has a parent");
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well. A cycle would
    // make each walk up or down the tree endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child) {
            ENG_ASSERT(false, "Node::addChild: a node cannot be added below itself");
            return;
        }
    }
    child->retain();
    child->_parent = this;
    insertChild(child, localZOrder);
    // The hook comes last, when the child is already linked and in order, so it can use its parent
    // and siblings. Below a parent that is not running, the child waits for the parent's own
    // onEnter.
    if (_running) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent is about to be refused, so its tag is left alone.
    if (child && !child->_parent) child->_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->_parent) child->_name = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    ++s_sceneGraphVersion;
    child->_localZOrder = localZOrder;
    child->_arrival = ++s_arrivals;
    // upper_bound gives the place after the last equal z order, so equals keep their order of
    // arrival: a new 0 among -1, 0, 0, 2 goes to index 3, before the 2.
    auto position = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                     [](int z, const Node* n) { return z < n->_localZOrder; });
    _children.insert(position, child);
}

// Of several children with the same tag, the first in z order wins, and among equals the earliest
// to arrive.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

// Takes one name per level: "a/b" looks up the child "a" and then its child "b". An empty part
// matches no child, so "", "/a" and "a/" all give null.
Node* Node::findByNamePath(const std::string& path) const {
    const Node* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        node = node->getChildByName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(node == this ? nullptr : node);
}

Node* Node::findByTagPath(const std::vector<int>& tags) const {
    if (tags.empty()) return nullptr;
    const Node* node = this;
    for (int tag : tags) {
        node = node->getChildByTag(tag);
        if (!node) return nullptr;
    }
    return const_cast<Node*>(node);
}

// Depth first: the whole branch under one child is searched before the next sibling, so a deep
// match in an earlier branch beats a direct child further on.
Node* Node::findDescendantByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Null when the topmost node is not a scene, as in a branch that has not been attached yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::detachChild(Node* child, bool cleanup) {
    // The exit hooks may change this node's children; look the child up again after them.
    if (_running && child->_running) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;  // a hook removed it already
    _children.erase(it);
    ++s_sceneGraphVersion;
    child->_parent = nullptr;
    // Autorelease and not release: a walk further up the call stack may still hold the child in
    // its snapshot, and the caller may go on using it until the pool drains.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanup) {
    // The pointer is only compared until it is found among the children, so a node that belongs
    // elsewhere is left untouched.
    if (!child || std::find(_children.begin(), _children.end(), child) == _children.end()) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // With the list emptied beforehand, an exit hook that removes a sibling finds nothing to
    // remove, and children added by a hook go into the fresh list and stay.
    children.swap(_children);
    ++s_sceneGraphVersion;
    for (Node* child : children) {
        if (_running && child->_running) child->onExit();
        if (cleanup) child->cleanup();
        child->_parent = nullptr;
        child->autorelease();
    }
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder == _localZOrder) return;
    if (_parent)
        _parent->reorderChild(this, localZOrder);
    else
        _localZOrder = localZOrder;
}

// Taking the child out and inserting it again gives it a new arrival number, so it lands behind
// the siblings that already have that z order. The parent's reference is kept throughout, and no
// enter or exit hooks run.
void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    _children.erase(it);
    insertChild(child, localZOrder);
}

// Children with a negative z order come before the node, the others after it: children at -1, 0
// and 2 give -1, the node, 0, 2. This relies on _children being sorted.
void Node::collectInDrawOrder(std::vector<Node*>& out) {
    size_t i = 0;
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) _children[i]->collectInDrawOrder(out);
    out.push_back(this);
    for (; i < _children.size(); ++i) _children[i]->collectInDrawOrder(out);
}

// --- Display state ---

bool Node::isVisibleWithAncestors() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_visible) return false;
    }
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    if (!_parent || !_parent->_cascadeOpacity) return _opacity;
    // Multiplied in a wider type and rounded down: 128 under a parent displayed at 128 gives 16384
    // / 255 = 64. The recursion climbs until it reaches an ancestor whose parent does not cascade.
    return static_cast<uint8_t>(unsigned(_opacity) * _parent->getDisplayedOpacity() / 255u);
}

Color3B Node::getDisplayedColor() const {
    if (!_parent || !_parent->_cascadeColor) return _color;
    const Color3B parent = _parent->getDisplayedColor();
    return Color3B(static_cast<uint8_t>(unsigned(_color.r) * parent.r / 255u),
                   static_cast<uint8_t>(unsigned(_color.g) * parent.g / 255u),
                   static_cast<uint8_t>(unsigned(_color.b) * parent.b / 255u));
}

// --- Geometry ---

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchor.x * _contentSize.width, _anchor.y * _contentSize.height);
}

namespace {
// Exact values for the quarter turns that whole scenes use.
void cosSin(float degrees, float& c, float& s) {
    // fmod keeps the sign, so -90 stays -90 and its quarter is -1; adding 4 gives index 3, with
    // cosine 0 and sine -1. 450 becomes 90 and index 1.
    const double turns = std::fmod(double(degrees), 360.0);
    const double quarter = turns / 90.0;
    if (quarter == std::floor(quarter)) {
        static const float cosTable[4] = {1.0f, 0.0f, -1.0f, 0.0f};
        static const float sinTable[4] = {0.0f, 1.0f, 0.0f, -1.0f};
        int q = static_cast<int>(quarter) % 4;
        if (q < 0) q += 4;
        c = cosTable[q];
        s = sinTable[q];
        return;
    }
    const double radians = double(degrees) * M_PI / 180.0;
    c = static_cast<float>(std::cos(radians));
    s = static_cast<float>(std::sin(radians));
}
}  // namespace

AffineTransform Node::getNodeToParentTransform() const {
    float c = 1.0f, s = 0.0f;
    cosSin(_rotation, c, s);
    const Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t;
    // Scale, then turn clockwise, about the anchor.
    t.a = _scaleX * c;
    t.b = -_scaleX * s;
    t.c = _scaleY * s;
    t.d = _scaleY * c;
    Vec2 place = _position;
    // Shifting by the anchor makes _position the place of the unscaled, unturned corner, while
    // scaling and turning still go about the anchor.
    if (_ignoreAnchor) place += anchor;
    // Chosen so that the anchor point lands on place. For a 100 by 50 node anchored at its middle,
    // at (200, 100), unscaled and unturned, this gives (200 - 50, 100 - 25) = (150, 75).
    t.tx = place.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = place.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform is applied after what has been gathered so far, from the parent up
    // to the root.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

// The AR pair measures node points from the anchor, not from the corner, so the anchor offset is
// added on the way out and subtracted on the way back.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// --- Per-node data ---

void Node::setUserObject(Ref* object) {
    if (object == _userObject) return;
    // The new object is retained before the old one is released, since the old one may hold the
    // only other reference to it. The release comes last, when the field already has its new
    // value.
    safeRetain(object);
    Ref* old = _userObject;
    _userObject = object;
    if (old) old->release();
}

// --- Lifecycle ---

void Node::onEnter() {
    // Set before the children enter, so a child that a hook adds meanwhile is entered by addChild
    // itself.
    _running = true;
    resume();
    // A child's hook may add or remove siblings; removed ones live until the
    // pool drains, so the snapshot stays valid.
    const ChildSnapshot children(_children);
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        // Skips children that a hook moved away or that have already entered, and the rest once a
        // hook has taken this node out of the running tree.
        if (child->_parent == this && !child->_running && _running) child->onEnter();
    }
}

void Node::onExit() {
    pause();
    const ChildSnapshot children(_children);
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        if (child->_parent == this && child->_running) child->onExit();
    }
    // Cleared only after the children have exited, so their hooks still see a running parent.
    _running = false;
}

// Covers the whole branch, and leaves the tree links as they are. Listeners are not touched here;
// the destructor removes them.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const ChildSnapshot children(_children);
    for (size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        if (child->_parent == this) child->cleanup();
    }
}

void Node::pause() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    if (ActionHooks* hooks = director->getActionHooks()) hooks->pauseActionsForTarget(this);
    director->getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    if (ActionHooks* hooks = director->getActionHooks()) hooks->resumeActionsForTarget(this);
    director->getEventDispatcher()->resumeEventListenersForTarget(this);
}

// --- Scheduling ---

void Node::update(float) {}

void Node::scheduleUpdateWithPriority(int priority) {
    // Outside a running tree the update starts paused, and onEnter resumes it.
    getScheduler()->scheduleUpdate(
        this, priority, [this](float dt) { update(dt); }, !_running);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Interval 0 with no repeats leaves the delay as the only wait.
    getScheduler()->schedule(callback, this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTargetKeepingPause(this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

Action* Node::runAction(Action* action) {
    // The second test keeps a new action paused when the node is running but has been paused by
    // hand, so it starts with the others on resume.
    ActionManager::getInstance()->addAction(action, this, !_running || getScheduler()->isTargetPaused(this));
    return action;
}

void Node::stopAction(Action* action) {
    // An action that runs on another node is left alone.
    if (action && action->getTarget() == this) ActionManager::getInstance()->removeAction(action);
}

void Node::stopActionByTag(int tag) { ActionManager::getInstance()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::getInstance()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return ActionManager::getInstance()->getNumberOfRunningActionsInTarget(this);
}

void Node::stopAllActions() {
    // Goes through the director's hooks and not the action manager, so with no hooks installed
    // this does nothing.
    if (ActionHooks* hooks = Director::getInstance()->getActionHooks()) hooks->stopAllActionsForTarget(this);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace eng
