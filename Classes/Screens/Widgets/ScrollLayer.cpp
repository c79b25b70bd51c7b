/*
 * Shows pages side by side as an endless ring and turns them by sliding the whole layer.
 * _pageOrder holds page indexes from left to right, with the page in view at index 1 and a
 * neighbour waiting on its left. Each turn first carries the page at one end round to the other,
 * then slides the layer one page width, so the layer's x keeps growing or shrinking instead of
 * wrapping. _isTouching and _isMoving keep a new touch from starting during a drag or slide. The
 * page dots live on a separate layer and are redrawn after each turn.
 */
#include "Classes/Screens/Widgets/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/Screens/Widgets/ScrollLayerDelegate.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/EaseIn.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {

constexpr float kInstantJumpDuration = 0.0000001f;
const char* const kScrollingStateKey = "setPageScrollingState";

}  // namespace

ScrollLayer::~ScrollLayer() {
    // The listener's lambdas hold a bare this, so it must be gone before the layer is.
    unregisterTouchListener();
    if (_pages) _pages->release();
    if (_pageIndicatorLayer) _pageIndicatorLayer->release();
    removeAllChildrenWithCleanup(true);
    eng::log("ScrollLayer Destructor Called");
}

eng::EventListenerTouch* ScrollLayer::makeTouchListener() {
    eng::EventListenerTouch* listener = eng::EventListenerTouch::create();
    listener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](eng::Touch* t, eng::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](eng::Touch* t, eng::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](eng::Touch*, eng::Event*) {
        moveToPosition(_touchStartPosition);
        _isTouching = false;
    };
    // Our own reference keeps the pointer valid for the removal.
    listener->retain();
    return listener;
}

// Swaps the listener set up by initWithLayers for one with a fixed priority. Unregistering first
// keeps it to one listener, so a touch is not handled twice.
void ScrollLayer::registerTouchListener() {
    unregisterTouchListener();
    _touchListener = makeTouchListener();
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, 1);
}

void ScrollLayer::unregisterTouchListener() {
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
    _touchListener = nullptr;
}

bool ScrollLayer::layerWithLayers(eng::Array* pages, int startPage, bool hasIndicators, int unused, int pageWidth) {
    _hasPageIndicators = hasIndicators;
    return initWithLayers(pages, startPage, unused, pageWidth);
}

// Fails on a null or empty array and on an element that is not a node. pageWidth must not be zero,
// as movePage takes a remainder by it.
bool ScrollLayer::initWithLayers(eng::Array* pages, int startPage, int, int pageWidth) {
    if (!pages || pages->count() == 0 || !eng::Layer::init()) return false;
    unregisterTouchListener();
    _touchListener = makeTouchListener();
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    _moveCount = 0;
    _pageWidth = pageWidth;
    const int n = static_cast<int>(pages->count());
    _pageOrder.clear();
    for (int i = 0; i < n; ++i) {
        eng::Node* layer = dynamic_cast<eng::Node*>(pages->getObjectAtIndex(static_cast<size_t>(i)));
        if (!layer) return false;
        layer->setAnchorPoint(eng::Vec2(0, 0));
        // The last page starts left of the first, so that a swipe back from page one has something
        // to show. Four pages of width 100 lie at 0, 100, 200 and -100, giving the order {3, 0, 1,
        // 2}.
        const bool last = n > 1 && i == n - 1;
        layer->setPosition(eng::Vec2(last ? -static_cast<float>(_pageWidth) : static_cast<float>(i * _pageWidth), 0));
        layer->setTag(i + 1);
        addChild(layer);
    }
    if (n > 1) {
        _pageOrder.push_back(n - 1);
        for (int i = 0; i < n - 1; ++i) _pageOrder.push_back(i);
    } else {
        // A lone page is listed twice, which keeps index 1 filled.
        _pageOrder = {0, 0};
    }
    // Retained before the old array is released, in case both are the same one. The jump below
    // needs _pages and _pageOrder already in place.
    pages->retain();
    if (_pages) _pages->release();
    _pages = pages;
    JumpToPage(startPage);
    _pageCount = n;
    return true;
}

eng::Node* ScrollLayer::page(int index) const {
    return dynamic_cast<eng::Node*>(_pages->getObjectAtIndex(static_cast<size_t>(index)));
}

// From {3, 0, 1, 2}, page 3 moves from -100 to 300 and the order becomes {0, 1, 2, 3}; once the
// layer has slid by -100, page 1 is in view at index 1.
void ScrollLayer::repositionForLeftSwipe() {
    const int first = _pageOrder.front();
    const int last = _pageOrder.back();
    _pageOrder.erase(_pageOrder.begin());
    _pageOrder.push_back(first);
    page(first)->setPosition(eng::Vec2(page(last)->getPositionX() + static_cast<float>(_pageWidth), 0));
}

// The mirror case: {3, 0, 1, 2} becomes {2, 3, 0, 1}, with page 2 placed one width left of page 3.
void ScrollLayer::repositionForRightSwipe() {
    const int last = _pageOrder.back();
    const int first = _pageOrder.front();
    std::rotate(_pageOrder.rbegin(), _pageOrder.rbegin() + 1, _pageOrder.rend());
    page(last)->setPosition(eng::Vec2(page(first)->getPositionX() - static_cast<float>(_pageWidth), 0));
}

void ScrollLayer::instantJump(const eng::Vec2& position) {
    runAction(eng::EaseIn::create(eng::MoveTo::create(kInstantJumpDuration, position), 0.0f));
}

// Page numbers count from 1, and anything below 2 leaves the layer alone. From the starting order
// {3, 0, 1, 2}, page 3 has index 2 and is found at place 3, so a becomes 2: two left shifts, then
// a jump to -200. Page 4 is found at place 0, so a becomes -1: one right shift and a jump to +100.
void ScrollLayer::JumpToPage(int pageNo) {
    if (pageNo < 2) return;
    int a = pageNo - 1;
    for (size_t index = 0; index < _pageOrder.size(); ++index) {
        if (_pageOrder[index] == a) a = static_cast<int>(index) - 1;
    }
    if (_pageCount == 2) {
        repositionForRightSwipe();
        a = -1;
    } else if (a < 0) {
        repositionForRightSwipe();
    } else {
        for (int i = 0; i < a; ++i) repositionForLeftSwipe();
    }
    instantJump(eng::Vec2(-static_cast<float>(a * _pageWidth), 0));
}

void ScrollLayer::animateTo(float x, float duration) {
    runAction(eng::EaseIn::create(eng::MoveTo::create(duration, eng::Vec2(x, 0)), 1.0f));
    // The callback is timed by kPageMoveDuration, not by the duration argument, which affects the
    // slide alone.
    scheduleOnce([this](float dt) { setPageScrollingState(dt); }, kPageMoveDuration, kScrollingStateKey);
}

void ScrollLayer::notifyDelegate() {
    if (_delegate) _delegate->movedToNewPage(getCurrentPageNo() - 1);
}

void ScrollLayer::moveToNextPage(float duration) { movePage(-1, duration); }

void ScrollLayer::moveToPreviousPage(float duration) { movePage(1, duration); }

// A direction of -1 goes to the next page and 1 to the previous one. The pages are reordered
// before the slide starts, so the incoming page is already in place, and calls made while
// _isMoving is set are dropped.
void ScrollLayer::movePage(int direction, float duration) {
    if (_isMoving) return;
    _isMoving = true;
    if (direction < 0)
        repositionForLeftSwipe();
    else
        repositionForRightSwipe();
    // On the page grid one page on; after a drag, one page on from where the drag began.
    const float x = getPositionX();
    // With width 100, a layer dragged from -100 to -160 must still end at -200; counting from -160
    // would stop it between two pages.
    const float from = static_cast<int>(x) % _pageWidth == 0 ? x : _touchStartPosition.x;
    animateTo(from + static_cast<float>(direction * _pageWidth), duration);
    updatePageIndicator();
    notifyDelegate();
}

// Slides back to where the touch began. The argument is not read; both callers here pass that same
// position.
void ScrollLayer::moveToPosition(const eng::Vec2&) {
    _isMoving = true;
    animateTo(_touchStartPosition.x, kPageMoveDuration);
}

void ScrollLayer::moveToPage(int pageNo) {
    JumpToPage(pageNo);
    updatePageIndicator();
    notifyDelegate();
}

void ScrollLayer::resetToDefaultPage() {
    if (getCurrentPageNo() < 2) return;
    repositionForRightSwipe();
    instantJump(eng::Vec2(getPositionX() + static_cast<float>(_pageWidth), 0));
}

void ScrollLayer::setISVisible(float) {
    unschedule("setISVisible");
    setVisible(true);
}

bool ScrollLayer::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Turns away a second finger during a drag, and any touch while a page is sliding.
    if (_isTouching || _isMoving) return false;
    _moveCount = 0;
    _touchStartPosition = getPosition();
    const eng::Vec2 location = touch->getLocation();
    if (!(location.y > kTouchBandBottom && location.y < kTouchBandTop)) return false;
    _isTouching = true;
    _touchStartX = static_cast<int>(location.x);
    return true;
}

void ScrollLayer::onTouchMoved(eng::Touch* touch, eng::Event*) {
    _isMoving = true;
    // The layer follows at half the finger's distance: a finger moved by -200 shifts it by -100.
    setPosition(eng::Vec2(_touchStartPosition.x + (touch->getLocation().x - static_cast<float>(_touchStartX)) / 2, 0));
    ++_moveCount;
}

void ScrollLayer::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // onTouchMoved set this flag, and movePage would return at once if it were still set.
    _isMoving = false;
    const eng::Vec2 location = touch->getLocation();
    const int endX = static_cast<int>(ScreenState::getInstance()->getPointsWithOrientation(location.x, location.y));
    const int d = endX - _touchStartX;
    // Compared with the finger's travel, not the layer's. For a width of 800 a short drag turns
    // the page beyond 100, while one with more than kSlowDragMoves move events must pass 800; a
    // travel equal to the threshold slides back.
    const int threshold = _moveCount > kSlowDragMoves ? _pageWidth : _pageWidth / 8;
    if (d < -threshold)
        moveToNextPage(kPageMoveDuration);
    else if (d > threshold)
        moveToPreviousPage(kPageMoveDuration);
    else
        moveToPosition(_touchStartPosition);
    _isTouching = false;
}

void ScrollLayer::initializePageIndicator(eng::Dictionary* layout, bool popupStyle) {
    if (!_hasPageIndicators) return;
    _isPopupIndicatorStyle = popupStyle;
    if (!_pageIndicatorLayer) {
        _pageIndicatorLayer = eng::Layer::create();
        // Our own reference keeps the dots alive while they have no parent; the destructor
        // releases it. Later calls reuse the layer and only change its style and layout.
        _pageIndicatorLayer->retain();
    }
    _pageIndicatorLayer->setUserObject(layout);
    updatePageIndicator();
}

// The dots go on a parent of the caller's choosing, so they need not slide with the pages. Does
// nothing until initializePageIndicator has made their layer.
void ScrollLayer::addPageIndicatorsToParent(eng::Node* parent) {
    if (!_hasPageIndicators || !_pageIndicatorLayer || !parent) return;
    parent->addChild(_pageIndicatorLayer, kIndicatorZOrder);
}

void ScrollLayer::setPageIndicatorsVisibility(bool visible) {
    if (_pageIndicatorLayer) _pageIndicatorLayer->setVisible(visible);
}

void ScrollLayer::updatePageIndicator() {
    if (!_hasPageIndicators || !_pageIndicatorLayer) return;
    _pageIndicatorLayer->removeAllChildren();
    const int current = getCurrentPageNo();
    for (int i = 0; i < _pageCount; ++i) {
        const bool selected = i + 1 == current;
        const char* picture = _isPopupIndicatorStyle ? (selected ? kPopupDotSelected : kPopupDotUnselected)
                                                     : (selected ? "PageDot_Selected.png" : "PageDot_Unselected.png");
        eng::Sprite* dot = eng::Sprite::create(picture);
        if (!dot) continue;
        const float w = dot->getContentSize().width;
        // Dots stand two widths apart. The halved count is an integer: with a width of 10, five
        // dots sit at -40, -20, 0, 20 and 40, and four at -40, -20, 0 and 20.
        dot->setPosition(eng::Vec2(2 * i * w - 2 * (_pageCount / 2) * w, 0));
        _pageIndicatorLayer->addChild(dot, i, kIndicatorDotTagBase + i);
    }
}
