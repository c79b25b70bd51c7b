#pragma once
// A scene-graph node: children in z order, display state with optional
// cascade, geometry and space conversions, enter/exit/clean-up hooks, pause,
// and scheduling shortcuts with the node as target.
//
// Children sort by z, stably: equal z keeps the order of addition, and a
// reordered child counts as added last. Draw order: children with z < 0,
// the node, then the other children. Removing a child hands the parent's
// reference to the autorelease pool, so the child lives until the end of the
// frame step.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Action;
class EventDispatcher;
class EventListener;
class Scene;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- Tree ---
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Changes whenever a child is added, removed or reordered anywhere, or a
    // node is destroyed: what is worked out from the tree's shape (the draw
    // order of the running scene) may be kept until it changes.
    static uint64_t sceneGraphVersion() { return s_sceneGraphVersion; }
    // The first child with that tag or name; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Descends through names separated by "/" ("panel/button").
    Node* findByNamePath(const std::string& path) const;
    Node* findByTagPath(const std::vector<int>& tags) const;
    // The first descendant of that name, depth first in child order.
    Node* findDescendantByName(const std::string& name) const;
    // The scene at the root of this node's tree, if the root is one.
    Scene* getScene() const;

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    // Through the parent when there is one, so the child order follows.
    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    void reorderChild(Node* child, int localZOrder);

    // This node and its subtree in draw order.
    void collectInDrawOrder(std::vector<Node*>& out);

    // --- Display state ---
    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    // This node and every ancestor visible.
    bool isVisibleWithAncestors() const;

    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    uint8_t getOpacity() const { return _opacity; }
    // Own opacity x the parent's displayed opacity / 255 when the parent cascades.
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    Color3B getDisplayedColor() const;
    // Whether this node's opacity or colour reaches its children.
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // --- Geometry ---
    virtual void setPosition(const Vec2& position) { _position = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor) { _anchor = anchor; }
    const Vec2& getAnchorPoint() const { return _anchor; }
    Vec2 getAnchorPointInPoints() const;
    // On: the position places the corner, as for layers and scenes; scale
    // and rotation still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchor = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }

    virtual void setContentSize(const Size& size) { _contentSize = size; }
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX) { _scaleX = scaleX; }
    virtual void setScaleY(float scaleY) { _scaleY = scaleY; }
    // The x scale (the uniform one when both are equal).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise positive.
    virtual void setRotation(float degrees) { _rotation = degrees; }
    float getRotation() const { return _rotation; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect getBoundingBox() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- Per-node data ---
    // Retained.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    // Not owned.
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    // --- Lifecycle ---
    bool isRunning() const { return _running; }
    // Runs each time the node becomes part of the running scene; resumes its
    // timers, actions and listeners, then enters the children.
    virtual void onEnter();
    // Pauses timers, actions and listeners and exits the children.
    virtual void onExit();
    // Stops actions and timers of the whole subtree; listeners stay.
    virtual void cleanup();

    // --- Pause (this node only) ---
    virtual void pause();
    virtual void resume();

    // --- Scheduling with this node as target; new timers start paused while
    // the node is outside the running scene ---
    virtual void update(float dt);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    // Timers and the update; a paused node stays paused.
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // --- Actions (through the action runner) ---
    // Starts the action at once; it steps while the node runs and is not paused.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    friend struct Construction;
    Node() = default;

private:
    // The dispatcher keeps each node's scene-graph listeners on the node, so
    // that pausing, resuming or destroying a node reaches only its own, and
    // reads a node's place in draw order from its ancestors alone.
    friend class EventDispatcher;

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    std::vector<Node*> _children;
    Node* _parent = nullptr;
    static uint64_t s_sceneGraphVersion;
    // Stamped when the node takes its place among its siblings: equal z
    // draws in the order of these stamps, as the children are kept.
    uint64_t _arrival = 0;
    static uint64_t s_arrivals;
    int _tag = kInvalidTag;
    std::string _name;
    int _localZOrder = 0;

    bool _visible = true;
    uint8_t _opacity = 255;
    Color3B _color = Color3B::WHITE;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;

    Vec2 _position;
    Vec2 _anchor;
    bool _ignoreAnchor = false;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;

    Ref* _userObject = nullptr;
    void* _userData = nullptr;
    bool _running = false;
    std::vector<EventListener*> _sceneGraphListeners;
};

}  // namespace eng
