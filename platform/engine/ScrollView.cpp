/*
 * Turns touches, direct calls and timed steps into positions of a container node. That position is
 * the sole store of the offset, so getContentOffset() reads it back and there is no second copy to
 * keep in step. Drags, jumps and animation steps all write it with placeContainer() and then call
 * offsetChanged(). One touch at a time is followed through _touchId, from began over moved to
 * ended or cancelled. A new touch or a new offset stops a running animation first, so two sources
 * never write the position in turn.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"

namespace eng {

namespace {
const char* const kOffsetAnimationKey = "ScrollView.offsetAnimation";
// The tolerance of the frame loop's time comparisons.
constexpr float kTimeTolerance = 1e-6f;
}  // namespace

ScrollView::~ScrollView() {
    // The listener's callbacks hold a bare this, so it has to leave the dispatcher before the view
    // is gone.
    if (_listener) {
        getEventDispatcher()->removeEventListener(_listener);
        safeRelease(_listener);
    }
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    setViewSize(viewSize);
    setContainer(container ? container : Node::create());

    _listener = EventListenerTouch::create();
    _listener->retain();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    _listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
    return true;
}

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // Qualified, because the override in this class passes the size on to the container instead of
    // the node.
    Node::setContentSize(size);
}

void ScrollView::setContainer(Node* container) {
    // A null is ignored rather than emptying the view, so once a container is set there is one
    // until the next replaces it.
    if (!container || container == _container) return;
    if (_container) removeChild(_container, true);
    _container = container;
    _container->setIgnoreAnchorPointForPosition(false);
    // With the anchor in the corner, the position is the container's lower left corner at any
    // scale, which the arithmetic of minContainerOffset() relies on.
    _container->setAnchorPoint(Vec2::ZERO);
    _container->setPosition(Vec2::ZERO);
    _container->setScale(_zoomScale);
    addChild(_container);
}

void ScrollView::setContentSize(const Size& size) {
    if (_container) _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return _container ? _container->getContentSize() : Size::ZERO; }

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2::ZERO; }

Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    // A view 100 high over content 300 high gives -200 at scale 1 and -500 at scale 2; content 60
    // high gives +40.
    return Vec2(_viewSize.width - content.width * _zoomScale, _viewSize.height - content.height * _zoomScale);
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2::ZERO; }

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // The lower limit is applied last and so wins when the limits cross: with low 40 and high 0,
    // an offset of 10 becomes 0 and then 40. std::clamp would not do, as it requires low <= high.
    return Vec2(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        // The two setters call each other but cannot loop: this duration is positive, and the
        // other one comes back with animated false.
        setContentOffsetInDuration(offset, kBounceBackDuration);
        return;
    }
    stopOffsetAnimation();
    placeContainer(_bounceable ? offset : clampedOffset(offset));
    offsetChanged();
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (duration <= 0.0f) {
        setContentOffset(offset, false);
        return;
    }
    stopOffsetAnimation();
    _animating = true;
    _animationFrom = getContentOffset();
    // The target is clamped once, here; a later change of size or zoom does not move it.
    _animationTo = _bounceable ? offset : clampedOffset(offset);
    _animationDuration = duration;
    _animationElapsed = 0.0f;
    schedule([this](float dt) { stepOffsetAnimation(dt); }, 0.0f, kOffsetAnimationKey);
}

void ScrollView::stepOffsetAnimation(float dt) {
    // As an interval action: the first step adds a whole frame, the last lands exactly.
    _animationElapsed += dt;
    const float t = std::min(1.0f, _animationElapsed / _animationDuration);
    // Summed float steps can fall just short of the duration, and the tolerance then ends the move
    // without an extra frame. Three steps of 0.05 over 0.15 give a third, two thirds and the
    // target itself.
    const bool done = _animationElapsed + kTimeTolerance >= _animationDuration;
    placeContainer(done ? _animationTo : _animationFrom + (_animationTo - _animationFrom) * t);
    // Stopped before the notice, so the delegate sees no animation on the last step and can start
    // a new one that is not cancelled here.
    if (done) stopOffsetAnimation();
    offsetChanged();
}

void ScrollView::stopOffsetAnimation() {
    if (!_animating) return;
    _animating = false;
    unschedule(kOffsetAnimationKey);
}

void ScrollView::placeContainer(const Vec2& offset) {
    if (_container) _container->setPosition(offset);
}

void ScrollView::offsetChanged() {
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setZoomScale(float scale) {
    // An unchanged scale gives no notice. A new one moves the limits but leaves the offset where
    // it is.
    if (!_container || scale == _zoomScale) return;
    _zoomScale = scale;
    _container->setScale(scale);
    if (_delegate) _delegate->scrollViewDidZoom(this);
}

bool ScrollView::isPointInView(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    return Rect(0.0f, 0.0f, _viewSize.width, _viewSize.height).containsPoint(local);
}

bool ScrollView::isTrackingTouch(const Touch* touch) const {
    return touch && _touchId != kNoTouch && touch->getID() == _touchId;
}

float ScrollView::distanceMovedSinceTouchBegan() const {
    const Vec2 moved = getContentOffset() - _touchStartOffset;
    return std::sqrt(moved.x * moved.x + moved.y * moved.y);
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first is tracked, as its moves would pull the container
    // too.
    if (isTouchTracked() || !_container || !isVisibleWithAncestors()) return false;
    if (!isPointInView(touch->getLocation())) return false;
    stopOffsetAnimation();
    _touchId = touch->getID();
    _touchStartOffset = getContentOffset();
    _dragging = false;
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isTrackingTouch(touch) || _direction == Direction::NONE) return;
    // Both points are converted before subtracting, so the content stays under the finger in a
    // scaled view: at scale 2, a move of 20 on the screen is 10 here.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    if (_direction == Direction::VERTICAL) delta.x = 0.0f;
    if (_direction == Direction::HORIZONTAL) delta.y = 0.0f;
    if (delta == Vec2::ZERO) return;
    const Vec2 before = getContentOffset();
    Vec2 next = before + delta;
    if (!_bounceable) next = clampedOffset(next);
    // At a limit without bounce nothing moves, so neither the dragging flag nor the delegate hears
    // of it.
    if (next == before) return;
    _dragging = true;
    placeContainer(next);
    offsetChanged();
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!isTrackingTouch(touch)) return;
    finishTouch();
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!isTrackingTouch(touch)) return;
    finishTouch();
}

// Also runs after a touch that never moved, so a bounce that onTouchBegan() halted midway is taken
// up again from where it stood.
void ScrollView::finishTouch() {
    _touchId = kNoTouch;
    _dragging = false;
    const Vec2 offset = getContentOffset();
    const Vec2 inside = clampedOffset(offset);
    if (inside != offset) setContentOffsetInDuration(inside, kBounceBackDuration);
}

}  // namespace eng
