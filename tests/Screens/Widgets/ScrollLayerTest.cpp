/*
 * Swipes through a pager whose pages follow one another in a ring. The fixture is also the pager's
 * delegate, so page changes land in its own list. A flick is sent as injected touches and then
 * given enough frames for the page move to end, after which a test compares the page number, the
 * page really in view and the numbers reported. The pager counts pages from 1, while the delegate
 * is told numbers from 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Classes/Screens/Widgets/ScrollLayer.h"
#include "Classes/Screens/Widgets/ScrollLayerDelegate.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/internal/InputInjector.h"

namespace {

constexpr int kWidth = 2048;

class ScrollLayerTest : public kxtest::WidgetTest, public ScrollLayerDelegate {
protected:
    void movedToNewPage(int page) override { reported.push_back(page); }

    ScrollLayer* makePager(int pages, int startPage = 1, bool indicators = false) {
        eng::Array* layers = eng::Array::create();
        for (int i = 0; i < pages; ++i) layers->addObject(eng::Layer::create());
        ScrollLayer* pager = ScrollLayer::create();
        EXPECT_TRUE(pager->layerWithLayers(layers, startPage, indicators, -129, kWidth));
        pager->setDelegate(this);
        scene->addChild(pager);
        // One frame runs after the pager joins the scene, before a test touches it.
        step(1);
        return pager;
    }
    // A quick flick: one move, then the release; dx < 0 goes to the next page.
    void flick(float dx, float y = 600, int moves = 1) {
        eng::InputInjector* input = eng::InputInjector::getInstance();
        const eng::Vec2 start(1000, y);
        input->touchBegan(0, start);
        // The distance is split evenly over the moves, and no frame passes between them. A slow
        // drag therefore differs from a flick by its many small moves, such as 1500 points in 30
        // moves of 50.
        for (int i = 1; i <= moves; ++i) input->touchMoved(0, eng::Vec2(start.x + dx * i / moves, y));
        input->touchEnded(0, eng::Vec2(start.x + dx, y));
        step(15);  // past the 0.2 s page move
    }
    // The page (counted from 1) whose x sits at the pager's opposite: the one in view.
    int pageInView(ScrollLayer* pager) const {
        // Looks at positions rather than the page number, so a page that was counted but not
        // brought into view is noticed. With the pager at -2048, the page at 2048 is in view. A
        // result of 0 means that no page lines up.
        for (eng::Node* child : pager->getChildren()) {
            if (child->getPositionX() + pager->getPositionX() == 0) return child->getTag();
        }
        return 0;
    }

    std::vector<int> reported;
};

TEST_F(ScrollLayerTest, AFlickOnTheLastOfThreePagesGoesRoundToTheFirstAndBack) {
    ScrollLayer* pager = makePager(3);
    flick(-400);
    flick(-400);
    EXPECT_EQ(pager->getCurrentPageNo(), 3);
    EXPECT_EQ(pageInView(pager), 3);
    flick(-400);
    EXPECT_EQ(pager->getCurrentPageNo(), 1);
    EXPECT_EQ(pageInView(pager), 1);
    flick(400);
    EXPECT_EQ(pager->getCurrentPageNo(), 3);
    EXPECT_EQ(pageInView(pager), 3);
    // Pages 2, 3, 1 and 3 as the delegate sees them, one lower than getCurrentPageNo.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 0, 2}));
}

TEST_F(ScrollLayerTest, PagerSizesWrapRound) {
    struct Case {
        int pages;
        float dx;
        // A single page goes round to itself. With two pages both directions lead to the other
        // one, so the same page must be able to appear on either side.
        std::vector<int> shown;  // after each of three flicks
    } cases[] = {
        {1, -400, {1, 1, 1}},
        {2, -400, {2, 1, 2}},
        {2, 400, {2, 1, 2}},
        {4, 400, {4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, flick " << c.dx);
        ScrollLayer* pager = makePager(c.pages);
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i) {
            flick(c.dx);
            shown.push_back(pager->getCurrentPageNo());
            EXPECT_EQ(pageInView(pager), pager->getCurrentPageNo());
        }
        EXPECT_EQ(shown, c.shown);
        pager->removeFromParent();
    }
}

// The page changes somewhere between 200 and 300 points of travel. Distance is not enough by
// itself: 1500 points in 30 moves stay on the page, and so do 400 points starting above or below
// the touch band.
TEST_F(ScrollLayerTest, ShortFlicksSlowDragsAndTouchesOutsideTheBandSnapBack) {
    struct Case {
        const char* what;
        float dx;
        float y;
        int moves;
        int page;
    } cases[] = {
        {"a 200-point flick", -200, 600, 1, 1},         {"a 300-point flick", -300, 600, 1, 2},
        {"a slow drag of 30 moves", -1500, 600, 30, 1}, {"a touch at y 1200", -400, 1200, 1, 1},
        {"a touch at y -200", -400, -200, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollLayer* pager = makePager(3);
        flick(c.dx, c.y, c.moves);
        EXPECT_EQ(pager->getCurrentPageNo(), c.page);
        EXPECT_EQ(pageInView(pager), c.page);
        // The pager itself moves, one width of 2048 to the left for each page passed: page 1 rests
        // at 0 and page 2 at -2048.
        EXPECT_FLOAT_EQ(pager->getPositionX(), -(c.page - 1) * static_cast<float>(kWidth));
        pager->removeFromParent();
    }
}

TEST_F(ScrollLayerTest, ASecondSwipeWithinTheMoveIsIgnored) {
    ScrollLayer* pager = makePager(3);
    eng::InputInjector* input = eng::InputInjector::getInstance();
    input->touchBegan(0, eng::Vec2(1000, 600));
    input->touchMoved(0, eng::Vec2(600, 600));
    input->touchEnded(0, eng::Vec2(600, 600));
    // Six frames are 0.1 s, half of the page move.
    step(6);
    // The pager does not claim a touch while it moves, so the second swipe has no effect and the
    // result is page 2 instead of 3.
    EXPECT_FALSE(input->touchBegan(1, eng::Vec2(1000, 600)));
    input->touchEnded(1, eng::Vec2(600, 600));
    step(15);
    EXPECT_EQ(pager->getCurrentPageNo(), 2);
    EXPECT_FALSE(pager->isMoving());
}

TEST_F(ScrollLayerTest, AStartPageShowsAtOnceWithoutTellingTheDelegate) {
    struct Case {
        int pages;
        int start;
    } cases[] = {{4, 3}, {3, 3}, {2, 2}, {4, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.start << " of " << c.pages);
        ScrollLayer* pager = makePager(c.pages, c.start);
        EXPECT_EQ(pager->getCurrentPageNo(), c.start);
        EXPECT_EQ(pageInView(pager), c.start);
        pager->removeFromParent();
    }
    // The list is filled by all the pagers of this test, so one check at the end covers the four
    // start pages.
    EXPECT_TRUE(reported.empty());
}

TEST_F(ScrollLayerTest, TheDotsSitTwoWidthsApartAndFollowThePage) {
    ScrollLayer* pager = makePager(4, 1, true);
    pager->initializePageIndicator(nullptr, false);
    pager->addPageIndicatorsToParent(scene);
    eng::Layer* dots = pager->getPageIndicatorLayer();
    ASSERT_EQ(dots->getParent(), scene);
    // One below the largest int, so the dots are drawn over the pages.
    EXPECT_EQ(dots->getLocalZOrder(), 0x7ffffffe);
    ASSERT_EQ(dots->getChildren().size(), 4u);
    // Finds the lit dot by its picture, since the dots are told apart by texture. Their tags start
    // at 35, and -1 means that none is lit.
    auto selectedDot = [&]() {
        for (int i = 0; i < 4; ++i) {
            auto* dot = dynamic_cast<eng::Sprite*>(dots->getChildByTag(35 + i));
            if (dot->getTexturePath().find("PageDot_Selected.png") != std::string::npos) return i;
        }
        return -1;
    };
    const float w = dots->getChildByTag(35)->getContentSize().width;
    // The row is laid out around dot 2, which sits at 0: four dots of width w stand at -4w, -2w, 0
    // and 2w.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(dots->getChildByTag(35 + i)->getPositionX(), 2 * w * (i - 2));
    EXPECT_EQ(selectedDot(), 0);
    // Going back from page 1 wraps round to page 4, and the lit dot must jump from the first to
    // the last with it.
    flick(400);
    EXPECT_EQ(selectedDot(), 3);
}

}  // namespace
