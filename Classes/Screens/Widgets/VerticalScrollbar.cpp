/*
 * Draws a bar whose height shows how much of the content is visible and whose place shows which
 * part. init makes the bar once, and update then reads the view again each frame, so changes in
 * view size, content size or position are followed without a call from outside. The bar is placed
 * in the coordinates of the view's parent, so this node has to share that space.
 */
#include "Classes/Screens/Widgets/VerticalScrollbar.h"

#include <algorithm>

#include "engine/LayerColor.h"
#include "engine/ScrollView.h"

VerticalScrollbar* VerticalScrollbar::create(eng::ScrollView* view, float xOffset, float barWidth) {
    return eng::create<VerticalScrollbar>(
        [&](VerticalScrollbar* created) { return created->init(view, xOffset, barWidth); });
}

float VerticalScrollbar::fillRatio() const {
    const float vh = _scrollView->getViewSize().height;
    const float ch = _scrollView->getContentSize().height;
    // Content that fits gives a bar of no height, which hides it. A view of 400 over content of
    // 1600 gives 0.25, a bar 100 high.
    if (ch == 0 || vh >= ch) return 0.0f;
    return vh / ch;
}

float VerticalScrollbar::offsetRatio() const {
    const float range = _scrollView->getContentSize().height - _scrollView->getViewSize().height;
    // Nothing to scroll: the bar has no height, so any place will do.
    if (range == 0) return 0.0f;
    // The offset is 0 at the bottom of the content and minus the range at its top, so the ratio
    // runs from 0 down to -1 and leaves that span only in a bounce.
    return _scrollView->getContentOffset().y / range;
}

float VerticalScrollbar::viewBottom() const {
    return _scrollView->getPositionY() - _scrollView->getViewSize().height * _scrollView->getAnchorPoint().y;
}

bool VerticalScrollbar::init(eng::ScrollView* view, float xOffset, float barWidth) {
    if (!view || !eng::Node::init()) return false;
    _scrollView = view;
    const eng::Size& viewSize = view->getViewSize();
    _bar = eng::LayerColor::create(eng::Color4B(255, 255, 255, 150), barWidth, viewSize.height * fillRatio());
    if (!_bar) return false;
    _bar->setIgnoreAnchorPointForPosition(false);
    _bar->setAnchorPoint(eng::Vec2(1, 0));
    // This is the view's right edge plus the offset; the bar is anchored at its own right side and
    // grows leftwards from here.
    const float x = view->getPositionX() + viewSize.width * (1 - view->getAnchorPoint().x) + xOffset;
    const float barHeight = _bar->getContentSize().height;
    _bar->setPosition(eng::Vec2(x, viewBottom() - (viewSize.height - barHeight) * offsetRatio()));
    addChild(_bar);
    scheduleUpdate();
    return true;
}

void VerticalScrollbar::update(float) {
    const float vh = _scrollView->getViewSize().height;
    _bar->setContentSize(eng::Size(_bar->getContentSize().width, vh * fillRatio()));
    const float h = _bar->getContentSize().height;
    // The limits keep both scales below from going negative: 2 + r is 0 at -2, and 1 - r is 0 at
    // 1.
    const float r = std::clamp(offsetRatio(), -2.0f, 1.0f);
    const float b = viewBottom();
    float y = b - (vh - h) * r;
    float scaleY = 1.0f;
    // Past the top the bar shrinks with its upper end held in place. For a view of 400 and a bar
    // of 100, r = -1.2 gives scale 0.8 and y = b + 320, so the end stays at b + 400. Past the
    // bottom y is held at b instead, and r = 0.1 gives scale 0.9.
    if (y > b + (vh - h)) {
        scaleY = 2 + r;
        y = b + vh - h * scaleY;
    } else if (y < b) {
        scaleY = 1 - r;
        y = b;
    }
    _bar->setScaleY(scaleY);
    _bar->setPositionY(y);
}
