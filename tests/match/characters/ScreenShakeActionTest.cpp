// The screen shake: random jolts within the strength of the origin, and the
// target back where it stood at the end.
#include <vector>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScreenShakeAction.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "support/EngineTest.h"

namespace {

class ScreenShakeActionTest : public kxtest::EngineTest {
protected:
    // The scene is started and one frame run before the test body, so the frames a test counts
    // begin with its own action.
    void SetUp() override {
        EngineTest::SetUp();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        target = eng::Node::create();
        scene->addChild(target);
        eng::Director::getInstance()->stepFrame();
    }
    // The director is reset first, while the base fixture is still set up.
    void TearDown() override {
        eng::Director::getInstance()->resetForTests();
        EngineTest::TearDown();
    }
    eng::Scene* scene = nullptr;
    eng::Node* target = nullptr;
};

TEST(ScreenShakeRandom, RangeRandSpansLowToHighInclusive) {
    // The three draws are the lowest, the middle and the highest value of lrand48. Over a span of
    // 16 from -8 they give -8 + 0, -8 + 8 and -8 + 16.
    eng::random::scriptLrand48({0, 1073741824, 2147483647});
    EXPECT_FLOAT_EQ(fgRangeRand(-8.0f, 8.0f), -8.0f);
    EXPECT_FLOAT_EQ(fgRangeRand(-8.0f, 8.0f), 0.0f);
    EXPECT_FLOAT_EQ(fgRangeRand(-8.0f, 8.0f), 8.0f);
    // The script is global state, and this plain TEST has no fixture to clear it.
    eng::random::resetAll();
}

TEST_F(ScreenShakeActionTest, JoltsStayWithinTheStrengthAndTheTargetReturnsAtTheEnd) {
    target->setPosition(0.0f, 0.0f);
    // The extremes first, then the generator's own draws.
    eng::random::scriptLrand48({0, 2147483647, 2147483647, 0});
    target->runAction(ScreenShakeAction::actionWithDuration(0.4f, 8.0f));
    EXPECT_TRUE(logs->hasLine("WE'RE SHAKING!"));
    std::vector<eng::Vec2> places;
    // 0.4 s is 24 frames at sixty a second, so these 23 still fall within the shake.
    for (int frame = 0; frame < 23; ++frame) {
        eng::Director::getInstance()->stepFrame();
        places.push_back(target->getPosition());
    }
    // Each frame takes two draws, x before y: 0 and the maximum give (-8, 8), then the maximum and
    // 0 give (8, -8).
    EXPECT_FLOAT_EQ(places[0].x, -8.0f);
    EXPECT_FLOAT_EQ(places[0].y, 8.0f);
    EXPECT_FLOAT_EQ(places[1].x, 8.0f);
    EXPECT_FLOAT_EQ(places[1].y, -8.0f);
    bool moved = false;
    for (const eng::Vec2& p : places) {
        EXPECT_LE(std::abs(p.x), 8.0f);
        EXPECT_LE(std::abs(p.y), 8.0f);
        // Without this a target that never moved would pass the limits above.
        moved = moved || p.x != 0.0f;
    }
    EXPECT_TRUE(moved);
    eng::Director::getInstance()->stepFrames(3);
    EXPECT_EQ(target->getPosition(), eng::Vec2(0.0f, 0.0f));
}

TEST_F(ScreenShakeActionTest, JoltsReplaceThePositionAndTheStopRestoresIt) {
    target->setPosition(30.0f, -12.0f);
    ScreenShakeAction* shake = ScreenShakeAction::actionWithDuration(0.4f, 5.0f, 2.0f);
    EXPECT_FLOAT_EQ(shake->getStrengthX(), 5.0f);
    EXPECT_FLOAT_EQ(shake->getStrengthY(), 2.0f);
    target->runAction(shake);
    eng::Director::getInstance()->stepFrame();
    // The target stood at x 30, so a jolt added to its place would be at least 25. At most 5 shows
    // that the jolt is measured from the origin.
    EXPECT_LE(std::abs(target->getPosition().x), 5.0f);
    EXPECT_LE(std::abs(target->getPosition().y), 2.0f);
    // Stopped early, the target is back at once.
    target->stopAllActions();
    EXPECT_EQ(target->getPosition(), eng::Vec2(30.0f, -12.0f));
}

TEST_F(ScreenShakeActionTest, ZeroStrengthHoldsTheOrigin) {
    target->setPosition(0.0f, 0.0f);
    target->runAction(ScreenShakeAction::actionWithDuration(0.4f, 0.0f));
    // Thirty frames run past the end of the 0.4 s, so the restored position is checked as well as
    // the jolts.
    for (int frame = 0; frame < 30; ++frame) {
        eng::Director::getInstance()->stepFrame();
        EXPECT_EQ(target->getPosition(), eng::Vec2(0.0f, 0.0f));
    }
}

}  // namespace
