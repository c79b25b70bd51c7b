#pragma once
// A window of a given view size onto a larger container node. The content
// offset is the container's position; it runs from the minimum offset
// (view size - content size, per axis) to the maximum (0, 0), and where the
// content is smaller than the view the minimum wins, so the content's top
// edge meets the view's.
//
// Touch: a touch that begins inside the view while the view and all its
// ancestors are visible is claimed and swallowed; dragging moves the
// container along the direction. Without bounce the offset stays within its
// limits; with bounce it may pass them and moves back over 0.15 s on
// release. There is no inertia. Animated offsets are stepped by the
// scheduler, one step a frame.
//
// Nothing is clipped: children outside the view stay in the tree, and the
// clipping switch is only reported. getContentSize() is the container's size;
// as a node (bounding box, anchor) the view has the view size.
#include "engine/Layer.h"
#include "engine/ScrollViewDelegate.h"

namespace eng {

class EventListenerTouch;
class Touch;

class ScrollView : public Layer {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    static constexpr float kBounceBackDuration = 0.15f;

    // A default container when none is given.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr) {
        return eng::create<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
    }
    ~ScrollView() override;

    bool initWithViewSize(const Size& viewSize, Node* container);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // Replaces the container (the old one is removed with clean-up).
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }

    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }
    void setClippingToBounds(bool clipping) { _clipping = clipping; }
    bool isClippingToBounds() const { return _clipping; }

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    Vec2 getContentOffset() const;
    // Without bounce the offset is clamped to its limits. Animated: over
    // kBounceBackDuration. Either way a running animation stops first.
    void setContentOffset(const Vec2& offset, bool animated = false);
    // A move of the container over the duration, one step a frame; 0 sets it at once.
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    bool isAnimatingOffset() const { return _animating; }
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The offset brought within its limits.
    Vec2 clampedOffset(const Vec2& offset) const;

    // The container's scale; the limits follow the scaled content size.
    void setZoomScale(float scale);
    float getZoomScale() const { return _zoomScale; }

    bool isTouchTracked() const { return _touchId != kNoTouch; }
    // Whether the container moved since the tracked touch began.
    bool isDragging() const { return _dragging; }

    // The handlers of the view's touch listener.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    friend struct eng::Construction;
    ScrollView() = default;

    // After every change of the offset: tells the delegate. Subclasses that
    // lay out by the offset do so first.
    virtual void offsetChanged();
    // Moves the container without animation or notice.
    void placeContainer(const Vec2& offset);
    // How far the container moved since the tracked touch began.
    float distanceMovedSinceTouchBegan() const;
    bool isPointInView(const Vec2& world) const;
    bool isTrackingTouch(const Touch* touch) const;
    void stopOffsetAnimation();

private:
    static constexpr int kNoTouch = -1;
    void stepOffsetAnimation(float dt);
    void finishTouch();

    Node* _container = nullptr;  // a child
    Size _viewSize;
    Direction _direction = Direction::BOTH;
    bool _bounceable = true;
    bool _clipping = true;
    float _zoomScale = 1.0f;
    ScrollViewDelegate* _delegate = nullptr;
    EventListenerTouch* _listener = nullptr;  // retained

    int _touchId = kNoTouch;
    Vec2 _touchStartOffset;
    bool _dragging = false;

    bool _animating = false;
    Vec2 _animationFrom;
    Vec2 _animationTo;
    float _animationDuration = 0.0f;
    float _animationElapsed = 0.0f;
};

}  // namespace eng
