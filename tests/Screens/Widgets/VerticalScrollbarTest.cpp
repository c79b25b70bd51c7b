/*
 * Checks the size and place of a scrollbar against the offset of the scroll view it belongs to.
 * The view and its bar are put in the scene together, the offset is changed, one frame is stepped
 * so the bar can follow, and the drawn edges are read back.
 */
#include <gtest/gtest.h>

#include "Classes/Screens/Widgets/VerticalScrollbar.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"

namespace {

class VerticalScrollbarTest : public kxtest::WidgetTest {
protected:
    // A view 400 high at (100, 200), anchored at its corner.
    VerticalScrollbar* makeBar(float contentHeight) {
        view = eng::ScrollView::create(eng::Size(300, 400));
        view->setAnchorPoint(eng::Vec2(0, 0));
        view->setPosition(eng::Vec2(100, 200));
        view->setContentSize(eng::Size(300, contentHeight));
        scene->addChild(view);
        VerticalScrollbar* bar = VerticalScrollbar::create(view, -10, 15);
        scene->addChild(bar, 10);
        return bar;
    }
    // Bottom and top of the bar as drawn.
    std::pair<float, float> extent(VerticalScrollbar* bar) const {
        eng::LayerColor* layer = bar->getBar();
        // The bar may shrink by its y scale while its content size stays, so the drawn height is
        // the product of both.
        const float h = layer->getContentSize().height * layer->getScaleY();
        return {layer->getPositionY(), layer->getPositionY() + h};
    }
    void scrollTo(float offsetY) {
        view->setContentOffset(eng::Vec2(0, offsetY));
        step(1);
    }

    eng::ScrollView* view = nullptr;
};

TEST_F(VerticalScrollbarTest, ShorterContentShowsNoBar) {
    VerticalScrollbar* bar = makeBar(300);
    step(1);
    EXPECT_EQ(bar->getBar()->getContentSize().height, 0);
}

TEST_F(VerticalScrollbarTest, ContentTwiceTheViewGivesAHalfBarThatFollowsAndShrinksAtTheEnds) {
    VerticalScrollbar* bar = makeBar(800);
    EXPECT_FLOAT_EQ(bar->getBar()->getPositionX(), 100 + 300 - 10);
    // The view shows 400 of 800, so the bar takes the same share of the view's height: 400 * 400 /
    // 800 = 200.
    EXPECT_FLOAT_EQ(bar->getBar()->getContentSize().height, 200);
    // Offsets run from -400 (top) to 0 (bottom), a range of 400. An offset of -600 is 200 past the
    // top, half the range, so the bar halves to 100 and stays against the upper edge at 600. At
    // -2000 nothing of it is left.
    struct Case {
        const char* where;
        float offset;
        float bottom;
        float top;
    } cases[] = {
        {"top of the list", -400, 400, 600},
        {"bottom of the list", 0, 200, 400},
        {"pulled down by half the range", -600, 500, 600},
        {"pushed up by half the range", 200, 200, 300},
        {"pulled far down", -2000, 600, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        scrollTo(c.offset);
        const auto [bottom, top] = extent(bar);
        EXPECT_FLOAT_EQ(bottom, c.bottom);
        EXPECT_FLOAT_EQ(top, c.top);
    }
}

}  // namespace
