/*
 * Checks how long pictures and sprite frames stay cached and that names find them again. A texture
 * is stored once under its full path, whether asked for by name or by path. Lifetimes rest on
 * reference counts: new objects belong to the autorelease pool, so the tests retain what should
 * survive, drain the pool and only then ask the cache to drop what is unused. Draining must come
 * before the removal, since until then the pool still holds objects that nothing else uses.
 */
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

class TextureCacheTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({kPictures});
    }
    // Fetched from the director at each call, so the fixture keeps no pointer of its own.
    TextureCache* cache() { return Director::getInstance()->getTextureCache(); }
};

TEST_F(TextureCacheTest, KeepsOnePicturePerFullPath) {
    Texture2D* byName = cache()->addImage("rgb_3x2.png");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(cache()->addImage(kPictures + "rgb_3x2.png"), byName);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(cache()->getTextureForKey("rgb_3x2.png"), byName);
    EXPECT_EQ(cache()->getTextureForKey(kPictures + "rgb_3x2.png"), byName);
    // Looking up does not load.
    EXPECT_EQ(cache()->getTextureForKey("gray_2x2.png"), nullptr);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    // Sprites made afterwards use the cached picture.
    EXPECT_EQ(Sprite::create("rgb_3x2.png")->getTexture(), byName);
}

TEST_F(TextureCacheTest, RemovingUnusedKeepsWhatSpritesAndFramesStillShow) {
    Sprite* shown = Sprite::create("rgb_3x2.png");
    // Keeps the sprite, and through it the texture, alive past the drain below.
    shown->retain();
    SpriteFrame* frame = SpriteFrame::create("gray_2x2.png", Rect(0, 0, 1, 1));
    frame->retain();
    cache()->addImage("rgba_37x21.png");
    Sprite::create("palette_2x1.png");  // gone with the pool
    AutoreleasePool::drainAll();
    // Draining the pool takes nothing from the cache by itself; all four pictures stay until a
    // removal is asked for.
    ASSERT_EQ(cache()->getTextureCount(), 4u);

    cache()->removeUnusedTextures();
    // The sprite holds one texture and the frame holds another. The picture added directly and the
    // one whose sprite is gone have no other holder.
    EXPECT_EQ(cache()->getTextureCount(), 2u);
    EXPECT_TRUE(cache()->isCached("rgb_3x2.png"));
    EXPECT_TRUE(cache()->isCached("gray_2x2.png"));

    // A removed texture lives on in the sprite that shows it.
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(shown->getTexture()->getPixelsWide(), 3);
    shown->release();
    frame->release();
}

TEST_F(TextureCacheTest, SpriteFramesAreKeptByNameUntilUnused) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    SpriteFrame* first = SpriteFrame::create("rgba_37x21.png", Rect(0, 0, 10, 10));
    SpriteFrame* second = SpriteFrame::create("rgba_37x21.png", Rect(10, 0, 10, 10));
    frames->addSpriteFrame(first, "glow_1");
    frames->addSpriteFrame(second, "glow_2");
    EXPECT_EQ(frames->getSpriteFrameByName("glow_1"), first);
    EXPECT_EQ(frames->getSpriteFrameByName("glow_3"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);

    Sprite* sprite = Sprite::createWithSpriteFrame(second);
    sprite->retain();
    // After this the first frame is held by the cache alone, while the second is also held by the
    // retained sprite.
    AutoreleasePool::drainAll();
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameCount(), 1u);
    EXPECT_EQ(frames->getSpriteFrameByName("glow_2"), second);

    // Once the sprite shows something else, the frame is unused too.
    sprite->setTexture("rgb_3x2.png");
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
    sprite->release();
}

// A name leads straight to its texture only while the cache holds it: after
// each way of taking textures out, the name loads the picture again and the
// cache holds what it gave.
TEST_F(TextureCacheTest, ANameAskedForAfterItsTextureLeftLoadsItAgain) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*remove)(TextureCache*, Texture2D*);
    };
    const Case cases[] = {
        {"removed", [](TextureCache* c, Texture2D* t) { c->removeTexture(t); }},
        {"unused and removed", [](TextureCache* c, Texture2D*) { c->removeUnusedTextures(); }},
        {"all removed", [](TextureCache* c, Texture2D*) { c->removeAllTextures(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texture2D* first = cache()->addImage("rgb_3x2.png");
        ASSERT_NE(first, nullptr);
        // The second request goes through the name already known, so the removal that follows is
        // tried with that lookup in place.
        ASSERT_EQ(cache()->addImage("rgb_3x2.png"), first);
        // The cache must be the only holder left, or the "unused" case would find the texture
        // still in use and keep it.
        AutoreleasePool::drainAll();
        // After this call first may point to a destroyed texture, so it is not used again, not
        // even to compare it with the new one.
        c.remove(cache(), first);
        ASSERT_EQ(cache()->getTextureCount(), 0u);
        Texture2D* again = cache()->addImage("rgb_3x2.png");
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(cache()->getTextureCount(), 1u);
        EXPECT_EQ(cache()->getTextureForKey("rgb_3x2.png"), again);
        EXPECT_EQ(again->getPixelsWide(), 3);
        // Empties the cache so that the next case loads the picture afresh.
        cache()->removeAllTextures();
    }
}

}  // namespace
