/*
 * Checks that a LayerColor keeps its geometry whatever its opacity, that its fill colour is put
 * together from the node's colour and opacity, and that it takes the window size when none is
 * given. A last test covers DrawNode, which keeps its rectangles as a list that can be read back.
 */
#include "engine/LayerColor.h"

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/GLView.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class LayerColorTest : public kxtest::EngineTest {};

TEST_F(LayerColorTest, KeepsItsSizeAndBoxAtOpacityZero) {
    LayerColor* hit = LayerColor::create(Color4B(255, 0, 0, 255), 200, 80);
    // With the anchor ignored the box would start at the position itself; here it starts at y =
    // 100 - 0.5 * 80 = 60.
    hit->setIgnoreAnchorPointForPosition(false);
    hit->setAnchorPoint(Vec2(0, 0.5f));
    hit->setPosition(10, 100);
    hit->setOpacity(0);
    EXPECT_EQ(hit->getContentSize(), Size(200, 80));
    EXPECT_EQ(hit->getBoundingBox(), Rect(10, 60, 200, 80));
    // Opacity replaces the alpha given at creation: 255 becomes 0, and red stays.
    EXPECT_EQ(hit->getFillColor(), Color4B(255, 0, 0, 0));

    hit->setColor(Color3B(0, 0, 0));
    hit->setOpacity(150);
    EXPECT_EQ(hit->getFillColor(), Color4B(0, 0, 0, 150));
}

TEST_F(LayerColorTest, WithoutASizeTakesTheWindowSize) {
    GLView* view = GLView::createWithName("My Game");
    view->setFrameSize(1080, 1920);
    view->setDesignResolutionSize(1536, 2048, ResolutionPolicy::NO_BORDER);
    Director::getInstance()->setOpenGLView(view);
    LayerColor* dimmer = LayerColor::create(Color4B(0, 0, 0, 190));
    // The size is the design resolution, not the 1080 x 1920 frame.
    EXPECT_EQ(dimmer->getContentSize(), Size(1536, 2048));
    EXPECT_EQ(dimmer->getOpacity(), 190);
}

TEST_F(LayerColorTest, ADrawNodeRecordsItsSolidRectanglesInOrder) {
    DrawNode* panel = DrawNode::create();
    panel->drawSolidRect(Vec2(10, 20), Vec2(110, 220), Color4F(1, 1, 1, 0.2f));
    panel->drawSolidRect(Vec2(0, 0), Vec2(5, 5), Color4F(0, 0, 0, 1));
    ASSERT_EQ(panel->getSolidRects().size(), 2u);
    EXPECT_EQ(panel->getSolidRects()[0].origin, Vec2(10, 20));
    EXPECT_EQ(panel->getSolidRects()[0].destination, Vec2(110, 220));
    EXPECT_EQ(panel->getSolidRects()[0].color, Color4F(1, 1, 1, 0.2f));
    panel->clear();
    EXPECT_TRUE(panel->getSolidRects().empty());
}

}  // namespace
