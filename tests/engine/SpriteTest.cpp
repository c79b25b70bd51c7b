/*
 * Checks sprites against small pictures whose names give their size, so the expected numbers can
 * be read from the calls. A sprite gets its size from a picture, a texture or a frame; replacing
 * one must update size, path and frame together, and a failed replacement must alter nothing.
 * Failures are seen in two ways, through a null or unchanged result and through the captured log,
 * which is cleared between cases. Frame animations and nine-slice sprites are built from the same
 * pictures.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FrameAnimation.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

class SpriteTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pictures are in the second path, so each bare name has to be looked for beyond the
        // first.
        useSearchPaths({"missing-directory/", kPictures});
    }
};

TEST_F(SpriteTest, TakesItsContentSizeFromThePictureHeader) {
    // Width and height differ, so a mix-up of the two would show.
    Sprite* sprite = Sprite::create("rgba_37x21.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(37, 21));
    EXPECT_EQ(sprite->getTexturePath(), kPictures + "rgba_37x21.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 37, 21));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(sprite->isIgnoreAnchorPointForPosition());
    // The content scale factor changes no sizes.
    Director::getInstance()->setContentScaleFactor(2.0f);
    EXPECT_EQ(Sprite::create("rgb_3x2.png")->getContentSize(), Size(3, 2));
    // An absolute path is used as it is.
    kxtest::writeFile(writable("copy.png"), kxtest::readFile(kPictures + "gray_2x2.png"));
    Sprite* cached = Sprite::create(writable("copy.png"));
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->getContentSize(), Size(2, 2));
}

TEST_F(SpriteTest, AMissingOrUnreadablePictureGivesNullAndALogLine) {
    kxtest::writeFile(writable(".png"), "this is text, not a picture\n");
    // The name asked for and the whole log line it must cause; each kind of failure has its own
    // wording.
    struct Case {
        std::string name;
        std::string line;
    } cases[] = {
        {writable(".png"), "TextureCache: not a readable PNG picture: \"" + writable(".png") + "\""},
        {"absent.png", "TextureCache: picture not found: \"absent.png\""},
        {"", "TextureCache: no picture name given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line left by an earlier case could satisfy the check.
        logs->clear();
        EXPECT_EQ(Sprite::create(c.name), nullptr);
        EXPECT_TRUE(logs->hasLine(c.line));
    }
    // None of the failed loads may leave an entry in the cache.
    EXPECT_EQ(Director::getInstance()->getTextureCache()->getTextureCount(), 0u);
}

TEST_F(SpriteTest, AnEmptySpriteTakesTheContentSizeItIsGiven) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    sprite->setContentSize(Size(120, 40));
    // The anchor is the centre and the position is the origin, so the box starts at minus half the
    // size: -120/2 = -60 and -40/2 = -20.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(-60, -20, 120, 40));
}

TEST_F(SpriteTest, ChangingThePictureByNameTextureOrFrameSetsTheContentSize) {
    Sprite* sprite = Sprite::create("rgba_37x21.png");
    sprite->setTexture("rgb_3x2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(3, 2));
    EXPECT_EQ(sprite->getTexturePath(), kPictures + "rgb_3x2.png");

    Texture2D* gray = Director::getInstance()->getTextureCache()->addImage("gray_2x2.png");
    sprite->setTexture(gray);
    EXPECT_EQ(sprite->getTexture(), gray);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));

    // The frame covers only part of the picture, so the sprite must take 20 x 10 from the frame
    // and not 37 x 21.
    SpriteFrame* frame = SpriteFrame::create("rgba_37x21.png", Rect(5, 1, 20, 10));
    sprite->setSpriteFrame(frame);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getSpriteFrame(), frame);
    // Setting a texture lets go of the frame, so the sprite no longer reports one.
    sprite->setTexture("rgb_3x2.png");
    EXPECT_FALSE(sprite->isFrameDisplayed(frame));
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);

    Sprite* fromFrame = Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(fromFrame->getContentSize(), Size(20, 10));
    EXPECT_EQ(fromFrame->getTextureRect(), Rect(5, 1, 20, 10));
}

TEST_F(SpriteTest, ABadNewPictureLeavesTheSpriteAsItWas) {
    kxtest::writeFile(writable("text.png"), "text");
    Sprite* sprite = Sprite::create("rgba_37x21.png");
    // The three ways to fail: no name, no such file, and a file that is not a picture.
    for (const std::string& name : {std::string(), std::string("absent.png"), writable("text.png")}) {
        SCOPED_TRACE(name);
        logs->clear();
        sprite->setTexture(name);
        EXPECT_EQ(sprite->getContentSize(), Size(37, 21));
        EXPECT_EQ(sprite->getTexturePath(), kPictures + "rgba_37x21.png");
        EXPECT_TRUE(logs->contains("Sprite::setTexture:"));
    }
    // The cast picks the overload that takes a texture, not the one that takes a name.
    sprite->setTexture(static_cast<Texture2D*>(nullptr));
    sprite->setSpriteFrame(nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(37, 21));
}

TEST_F(SpriteTest, FlipsAreRecordedAndChangeNoGeometry) {
    Sprite* sprite = Sprite::create("rgba_37x21.png");
    sprite->setFlippedX(true);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    sprite->setFlippedY(true);
    sprite->setFlippedX(false);
    EXPECT_FALSE(sprite->isFlippedX());
    EXPECT_TRUE(sprite->isFlippedY());
    // Still the plain centred box: -37/2 = -18.5 and -21/2 = -10.5, with one flip set.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(-18.5f, -10.5f, 37, 21));
}

TEST_F(SpriteTest, AFrameAnimationHoldsItsFramesAndDuration) {
    // The null entry is left out and adds no time: two frames of 0.08 s make 0.16 s.
    FrameAnimation* animation = FrameAnimation::create({SpriteFrame::create("rgba_37x21.png", Rect(0, 0, 10, 10)),
                                                        nullptr, SpriteFrame::create("rgb_3x2.png", Rect(0, 0, 3, 2))},
                                                       0.08f);
    ASSERT_EQ(animation->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.16f);
    EXPECT_EQ(animation->getFrames()[1]->getRect(), Rect(0, 0, 3, 2));
    EXPECT_EQ(SpriteFrame::create("absent.png", Rect(0, 0, 1, 1)), nullptr);
}

TEST_F(SpriteTest, ANineSliceSpriteStartsAtThePictureSizeAndCanBeResized) {
    Scale9Sprite* panel = Scale9Sprite::create("rgba_37x21.png");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(37, 21));
    panel->setContentSize(Size(300, 80));
    EXPECT_EQ(panel->getContentSize(), Size(300, 80));
    // The picture's own size is kept apart from the content size, so resizing does not lose it.
    EXPECT_EQ(panel->getOriginalSize(), Size(37, 21));
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Scale9Sprite::create("absent.png"), nullptr);
    EXPECT_TRUE(logs->contains("picture not found"));
}

}  // namespace
