#include "engine/AnimateFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

class AnimateFramesTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({kPictures});
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame();
        // Three frames of one picture, 0.1 s each.
        for (int i = 0; i < 3; ++i) frames.push_back(SpriteFrame::create("rgba_37x21.png", Rect(i * 10, 0, 10, 5)));
        animation = FrameAnimation::create(frames, 0.1f);
        animation->retain();  // keeps the frames for the checks after the action is gone
    }
    void TearDown() override {
        animation->release();
        EngineTest::TearDown();
    }

    // The index of the frame the sprite shows, or -1.
    int shownFrame(const Sprite* sprite) const {
        for (size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i])) return int(i);
        }
        return -1;
    }

    Scene* scene = nullptr;
    std::vector<SpriteFrame*> frames;
    FrameAnimation* animation = nullptr;
};

TEST_F(AnimateFramesTest, ShowsEachFrameForItsDelayAndRepeatsForever) {
    Sprite* badge = Sprite::create("rgb_3x2.png");
    scene->addChild(badge);
    badge->runAction(RepeatForever::create(AnimateFrames::create(animation)));
    std::vector<int> shown;
    // 0.1 s is exactly 6 steps of 1/60 s.
    for (int step = 1; step <= 20; ++step) {
        Director::getInstance()->stepFrame();
        if (step % 3 == 0 || step == 1 || step == 19) shown.push_back(shownFrame(badge));
    }
    // Steps 1, 3, 6, 9, 12, 15, 18, 19: frame 1 from step 6, frame 2 from step
    // 12 to the end of the round at step 18, frame 0 again from step 19.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 2, 0}));
    EXPECT_EQ(badge->getContentSize(), Size(10, 5));
}

TEST_F(AnimateFramesTest, RunOnceKeepsTheLastFrameAndANonSpriteIsLeftAlone) {
    Sprite* sprite = Sprite::create("rgb_3x2.png");
    scene->addChild(sprite);
    sprite->runAction(AnimateFrames::create(animation));
    Director::getInstance()->stepFrames(30);
    EXPECT_EQ(shownFrame(sprite), 2);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);

    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(AnimateFrames::create(animation));
    Director::getInstance()->stepFrames(2);
    EXPECT_TRUE(logs->contains("AnimateFrames: the target is not a sprite"));
    EXPECT_EQ(AnimateFrames::create(nullptr), nullptr);
}

}  // namespace
