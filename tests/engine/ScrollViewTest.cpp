/*
 * Drives a scroll view by direct calls, simulated touches and stepped frames, and checks where its
 * container ends up. The fixture puts one vertical view on a running scene with a recorder as its
 * delegate, so a test can compare the offset, the container's position and the last notice.
 * Touches enter through the input injector, and animated moves advance as the test steps the
 * director, at 1/60 s a frame.
 */
#include "engine/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scene.h"
#include "engine/internal/InputInjector.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

struct ScrollRecorder : public ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset().y); }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    std::vector<float> offsets;
    int zooms = 0;
};

class ScrollViewTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director()->runWithScene(scene);
        director()->stepFrame();
        // A 100 x 100 window at (50, 50) onto content 100 x 300.
        view = ScrollView::create(Size(100, 100));
        view->setDirection(ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(100, 300));
        view->setPosition(50, 50);
        // The view gets the address of a fixture member, so tests read the notices straight from
        // it. The exact count of notices in the animation test relies on setup leaving none
        // behind.
        view->setDelegate(&recorder);
        scene->addChild(view);
    }
    static Director* director() { return Director::getInstance(); }
    static InputInjector* input() { return InputInjector::getInstance(); }

    Scene* scene = nullptr;
    ScrollView* view = nullptr;
    ScrollRecorder recorder;
};

TEST_F(ScrollViewTest, OffsetIsTheContainerPositionBetweenItsLimits) {
    EXPECT_EQ(view->getContentSize(), Size(100, 300));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(100, 300));
    EXPECT_EQ(view->getViewSize(), Size(100, 100));
    // As a node it is the window: the box is the view's.
    EXPECT_EQ(view->getBoundingBox(), Rect(50, 50, 100, 100));
    // View height 100 minus content height 300 gives -200, where the two tops meet. The widths are
    // equal, so x can only be 0.
    EXPECT_EQ(view->minContainerOffset(), Vec2(0, -200));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));

    struct Case {
        bool bounceable;
        Vec2 asked;
        Vec2 got;
    } cases[] = {
        {false, Vec2(0, -120), Vec2(0, -120)}, {false, Vec2(0, -500), Vec2(0, -200)}, {false, Vec2(30, 40), Vec2(0, 0)},
        {true, Vec2(0, -500), Vec2(0, -500)},  {true, Vec2(0, 40), Vec2(0, 40)},
    };
    // Without bounce each axis is clamped by itself, so (30, 40) becomes (0, 0). With bounce the
    // asked offset is taken as it is, past either limit.
    for (const Case& c : cases) {
        view->setBounceable(c.bounceable);
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got);
        EXPECT_EQ(view->getContainer()->getPosition(), c.got);
        EXPECT_EQ(recorder.offsets.back(), c.got.y);
    }
    // Content smaller than the view: the minimum wins, the tops meet.
    view->setBounceable(false);
    // The minimum is now 100 - 60 = 40, higher than the maximum, so the order of clamping decides
    // the result.
    view->setContentSize(Size(100, 60));
    view->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 40));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetMovesTheContainerFrameByFrame) {
    // 0.1 s is 6 frames, so each moves the container by -120 / 6 = -20. The call itself moves
    // nothing.
    view->setContentOffsetInDuration(Vec2(0, -120), 0.1f);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_TRUE(view->isAnimatingOffset());
    std::vector<float> seen;
    for (int frame = 0; frame < 8; ++frame) {
        director()->stepFrame();
        seen.push_back(view->getContentOffset().y);
    }
    const std::vector<float> expected = {-20, -40, -60, -80, -100, -120, -120, -120};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3) << "frame " << i + 1;
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -120));  // exactly, at the end
    EXPECT_FALSE(view->isAnimatingOffset());
    EXPECT_EQ(recorder.offsets.size(), 6u);  // one notice a step

    // The animated form of setContentOffset takes 0.15 s; a direct set stops it.
    view->setContentOffset(Vec2(0, 0), true);
    // Three of 9 frames cover a third of the way from -120 to 0, which gives -80.
    director()->stepFrames(3);
    EXPECT_NEAR(view->getContentOffset().y, -80, 1e-3);
    view->setContentOffset(Vec2(0, -10));
    // Ten frames outlast the stopped move, which would otherwise have carried the offset on to 0.
    director()->stepFrames(10);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -10));
}

TEST_F(ScrollViewTest, DraggingMovesAlongTheDirectionAndBouncesBackOnRelease) {
    // Without bounce the drag stops at the limit.
    view->setBounceable(false);
    input()->touchBegan(1, Vec2(100, 100));
    input()->touchMoved(1, Vec2(130, 80));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -20));  // x is not a scrolling axis
    EXPECT_TRUE(view->isDragging());
    // Moves add up by difference: 80 to -300 asks for another -380, and the offset is held at
    // -200.
    input()->touchMoved(1, Vec2(130, -300));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));
    input()->touchEnded(1, Vec2(130, -300));
    director()->stepFrames(10);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -200));

    // With bounce it passes the limit and moves back over 0.15 s.
    view->setBounceable(true);
    view->setContentOffset(Vec2(0, 0));
    input()->drag(Vec2(100, 100), Vec2(100, 130));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 30));
    director()->stepFrames(4);
    EXPECT_GT(view->getContentOffset().y, 0.0f);
    // With the 4 frames before, this makes the 9 frames of the return.
    director()->stepFrames(5);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    // A horizontal view ignores vertical movement.
    view->setDirection(ScrollView::Direction::HORIZONTAL);
    view->setContentSize(Size(400, 100));
    input()->drag(Vec2(100, 100), Vec2(60, 140));
    EXPECT_EQ(view->getContentOffset(), Vec2(-40, 0));
}

TEST_F(ScrollViewTest, ClaimsAndSwallowsOnlyTouchesThatBeginInsideAVisibleView) {
    int lowerHeard = 0;
    EventListenerTouch* lower = EventListenerTouch::create();
    // Refuses each touch it hears, so the count shows what the view let through while the injector
    // still reports such a touch as unclaimed.
    lower->onTouchBegan = [&](Touch*, Event*) {
        ++lowerHeard;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(lower, 5);

    EXPECT_TRUE(input()->tap(Vec2(60, 140)));
    EXPECT_EQ(lowerHeard, 0);  // swallowed
    EXPECT_FALSE(input()->tap(Vec2(40, 100)));
    EXPECT_EQ(lowerHeard, 1);

    // A second finger while one drags is refused.
    input()->touchBegan(1, Vec2(100, 100));
    EXPECT_FALSE(input()->touchBegan(2, Vec2(110, 110)));
    input()->touchEnded(2, Vec2(110, 110));
    input()->touchEnded(1, Vec2(100, 100));

    Node* holder = Node::create();
    scene->addChild(holder);
    // Holds the view while it has no parent, between leaving the scene and joining the holder.
    view->retain();
    view->removeFromParent();
    holder->addChild(view);
    view->release();
    // Only the parent is hidden, so the view has to take its ancestors into account.
    holder->setVisible(false);
    EXPECT_FALSE(input()->tap(Vec2(100, 100)));
    holder->setVisible(true);
    EXPECT_TRUE(input()->tap(Vec2(100, 100)));
}

TEST_F(ScrollViewTest, ZoomScalesTheContainerAndItsLimits) {
    view->setZoomScale(0.5f);
    EXPECT_EQ(recorder.zooms, 1);
    EXPECT_EQ(view->getContainer()->getScale(), 0.5f);
    // At half scale the content is 50 x 150, so the minimum is 100 - 50 = 50 and 100 - 150 = -50.
    EXPECT_EQ(view->minContainerOffset(), Vec2(50, -50));
    // Setting the scale it already has sends no second notice.
    view->setZoomScale(0.5f);
    EXPECT_EQ(recorder.zooms, 1);
}

}  // namespace
