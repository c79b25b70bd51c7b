#pragma once
// The horizontal, circular pager: pages sit one page width apart inside the
// pager, and the pager itself moves. Before each move the page that would
// fall off one end goes to the other end, so there is always a page on both
// sides of the current one; pageOrder holds the display order (element 1 is
// the current page, element 0 the one on its left).
#include <vector>

#include "engine/Layer.h"
#include "engine/Types.h"

class ScrollLayerDelegate;
namespace eng {
class Array;
class Dictionary;
class EventListenerTouch;
class Touch;
class Event;
}  // namespace eng

class ScrollLayer : public eng::Layer {
public:
    // Touch starts outside this world-y band (both ends excluded) are ignored.
    static constexpr float kTouchBandBottom = -182.0f;
    static constexpr float kTouchBandTop = 1199.0f;
    static constexpr int kSlowDragMoves = 29;
    static constexpr float kPageMoveDuration = 0.2f;
    static constexpr int kIndicatorZOrder = 0x7ffffffe;
    static constexpr int kIndicatorDotTagBase = 35;
    // The page dots of the popup style (the pager's): the current page's and the others'.
    static constexpr const char* kPopupDotSelected = "Indicators/PageDot_Selected_Popup.png";
    static constexpr const char* kPopupDotUnselected = "Indicators/PageDot_Unselected_Popup.png";

    static ScrollLayer* create() { return eng::create<ScrollLayer>(); }
    ~ScrollLayer() override;
    void onExit() override { eng::Layer::onExit(); }

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual eng::Layer* getPageIndicatorLayer() const { return _pageIndicatorLayer; }

    // Pages: an array of at least one layer; start page counted from 1.
    bool layerWithLayers(eng::Array* pages, int startPage, bool hasIndicators, int unused, int pageWidth);
    bool initWithLayers(eng::Array* pages, int startPage, int unused, int pageWidth);
    void initializePageIndicator(eng::Dictionary* layout, bool popupStyle);
    void addPageIndicatorsToParent(eng::Node* parent);
    void setPageIndicatorsVisibility(bool visible);
    void setDelegate(ScrollLayerDelegate* delegate) { _delegate = delegate; }

    // Counted from 1.
    int getCurrentPageNo() const { return _pageOrder.size() > 1 ? _pageOrder[1] + 1 : 1; }
    void JumpToPage(int page);
    void moveToNextPage(float duration);
    void moveToPreviousPage(float duration);
    void moveToPage(int page);
    void moveToPosition(const eng::Vec2& position);
    void resetToDefaultPage();
    void setPageScrollingState(float) { _isMoving = !_isMoving; }
    void setISVisible(float);
    void registerTouchListener();
    void unregisterTouchListener();

    bool isMoving() const { return _isMoving; }
    bool isTouching() const { return _isTouching; }
    const std::vector<int>& getPageOrder() const { return _pageOrder; }

private:
    friend struct eng::Construction;
    ScrollLayer() = default;
    eng::EventListenerTouch* makeTouchListener();
    eng::Node* page(int index) const;
    void repositionForLeftSwipe();
    void repositionForRightSwipe();
    void instantJump(const eng::Vec2& position);
    void animateTo(float x, float duration);
    // -1 to the next page, +1 to the previous one.
    void movePage(int direction, float duration);
    void updatePageIndicator();
    void notifyDelegate();

    eng::EventListenerTouch* _touchListener = nullptr;
    bool _isMoving = false;
    bool _isTouching = false;
    eng::Vec2 _touchStartPosition;
    std::vector<int> _pageOrder;
    eng::Array* _pages = nullptr;
    int _pageWidth = 0;
    int _pageCount = 0;
    int _touchStartX = 0;
    int _moveCount = 0;
    bool _hasPageIndicators = false;
    bool _isPopupIndicatorStyle = false;
    ScrollLayerDelegate* _delegate = nullptr;
    eng::Layer* _pageIndicatorLayer = nullptr;
};
