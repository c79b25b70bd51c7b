/*
 * Checks that a clipping node holds its stencil outside the child list and still starts, stops and
 * cleans it up along with itself. One test lays out a progress bar and reads the shown fraction
 * back from the stencil's position; the other runs a scene and counts a scheduled tick. Only
 * recorded state is examined, never drawn pixels.
 */
#include "engine/ClippingNode.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

class ClippingNodeTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({kPictures});
    }
};

// The progress-bar shape: a fill and a stencil of the same picture, the
// stencil pushed left by the part not yet earned.
TEST_F(ClippingNodeTest, RecordsStencilAndThresholdSoTheShownFractionCanBeRead) {
    Sprite* track = Sprite::create("rgba_37x21.png");
    Sprite* fill = Sprite::create("rgba_37x21.png");
    fill->setAnchorPoint(Vec2::ZERO);
    Sprite* stencil = Sprite::create("rgba_37x21.png");
    stencil->setAnchorPoint(Vec2::ZERO);
    const float fraction = 3.0f / 8.0f;
    // With a width of 37 and a fraction of 3/8 the stencil moves to -23.125, so its right edge
    // lies at 13.875, which is 3/8 of 37. The zero anchor makes the position the left edge, which
    // this sum relies on.
    stencil->setPosition(-(1.0f - fraction) * track->getContentSize().width, 0);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->addChild(fill);
    track->addChild(clip);

    ASSERT_EQ(clip->getStencil(), stencil);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
    EXPECT_EQ(stencil->getParent(), nullptr);  // not a child: it only masks
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    const float shown = (stencil->getPositionX() + stencil->getContentSize().width) / track->getContentSize().width;
    EXPECT_FLOAT_EQ(shown, fraction);
    EXPECT_FLOAT_EQ(ClippingNode::create()->getAlphaThreshold(), 1.0f);
}

TEST_F(ClippingNodeTest, TheStencilEntersExitsAndIsCleanedUpWithTheNode) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();
    Node* stencil = Node::create();
    int ticks = 0;
    // An interval of zero fires once a frame, so two frames give two ticks.
    stencil->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    ClippingNode* clip = ClippingNode::create(stencil);

    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    Director::getInstance()->stepFrames(2);
    EXPECT_EQ(ticks, 2);

    // A stencil swapped in while running enters at once; the old one exits.
    stencil->retain();
    Node* other = Node::create();
    clip->setStencil(other);
    EXPECT_TRUE(other->isRunning());
    EXPECT_FALSE(stencil->isRunning());
    clip->setStencil(stencil);
    // The extra reference kept the stencil alive while the other one was in place; it is given
    // back only after the node has taken the stencil again.
    stencil->release();
    EXPECT_TRUE(stencil->isRunning());

    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_FALSE(stencil->isScheduled("tick"));
    Director::getInstance()->stepFrames(2);
    // No frame was stepped between the swaps and the removal, so the count is still the earlier
    // two.
    EXPECT_EQ(ticks, 2);
}

}  // namespace
