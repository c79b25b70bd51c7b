// The engine's caches: timeline descriptions by animation name, skeletons by
// file and scale, and full paths by file name, with the one purge entry point.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAnimation.h"
#include "engine/TimelineAsset.h"
#include "engine/TimelineAssetCache.h"
#include "support/EngineTest.h"

namespace {

const char* kDescription = R"({ "fps": 30, "frames": 10, "sequences": [ { "name": "1101", "start": 1, "end": 9 } ] })";

class EngineCachesTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = kxtest::makeTempDir();
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }
    void TearDown() override {
        EngineTest::TearDown();
        kxtest::removeTree(folder);
    }
    std::string folder;
};

TEST_F(EngineCachesTest, ADescriptionIsReadOnceAndThePurgeLetsGoOfIt) {
    kxtest::writeFile(folder + "flight.gaf.json", kDescription);
    auto* cache = eng::TimelineAssetCache::getInstance();
    EXPECT_EQ(cache->count(), 0u);

    eng::TimelineAnimation* first = eng::TimelineAnimation::createWithFile("flight.gaf");
    ASSERT_NE(first, nullptr);
    // Changed on disk: the cached description still plays.
    kxtest::writeFile(folder + "flight.gaf.json", "not json");
    eng::TimelineAnimation* second = eng::TimelineAnimation::createWithFile("flight.gaf");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getAsset(), second->getAsset());
    EXPECT_EQ(cache->count(), 1u);

    // A description that cannot be loaded is not kept.
    EXPECT_EQ(eng::TimelineAnimation::createWithFile("missing.gaf"), nullptr);
    EXPECT_EQ(cache->count(), 1u);

    // The one purge empties the picture cache with it.
    eng::FileUtils::getInstance()->setSearchPaths({folder, kxtest::resourcesDir() + "/ShellResources/iPhonehd/"});
    eng::TextureCache* textures = eng::Director::getInstance()->getTextureCache();
    ASSERT_NE(textures->addImage("LockerRoom/BTN_Next.png"), nullptr);
    EXPECT_EQ(textures->getTextureCount(), 1u);

    eng::Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(textures->getTextureCount(), 0u);
    EXPECT_EQ(first->getAsset()->getFrameCount(), 10) << "a playing object keeps its asset";
    EXPECT_EQ(eng::TimelineAnimation::createWithFile("flight.gaf"), nullptr) << "read again after the purge";
}

TEST_F(EngineCachesTest, ASkeletonIsReadOncePerScaleAndThePurgeLetsGoOfIt) {
    kxtest::writeFile(folder + "hero.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "cap", "bone": "root"}],
        "animations": {"wave": {"bones": {"root": {"rotate": [{"time": 0.5}]}}}}})");
    kxtest::writeFile(folder + "hero.atlas", "hero.png\n");
    auto* cache = eng::SkeletonDataCache::getInstance();
    EXPECT_EQ(cache->count(), 0u);

    eng::SkeletonAnimation* first = eng::SkeletonAnimation::create("hero.json", "hero.atlas", 1.0f);
    ASSERT_NE(first, nullptr);
    first->retain();
    // Changed on disk: the cached skeleton still plays; each node keeps its own slots.
    kxtest::writeFile(folder + "hero.json", "not json");
    eng::SkeletonAnimation* second = eng::SkeletonAnimation::create("hero.json", "hero.atlas", 1.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    second->findSlotData("cap")->setSetupColor(1.0f, 0.0f, 0.0f);
    second->setToSetupPose();
    EXPECT_EQ(first->getSlotColor("cap"), eng::Color4F(1, 1, 1, 1));
    EXPECT_EQ(cache->count(), 1u);

    // Another scale is another entry made from the same reading (the file is
    // not read again); the atlas is still asked for; a skeleton that cannot be
    // loaded is not kept.
    eng::SkeletonAnimation* half = eng::SkeletonAnimation::create("hero.json", "hero.atlas", 0.5f);
    ASSERT_NE(half, nullptr);
    EXPECT_FLOAT_EQ(half->getSkeletonData()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(first->getSkeletonData()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(half->getSkeletonData()->findAnimation("wave")->duration, 0.5f);
    EXPECT_EQ(eng::SkeletonAnimation::create("hero.json", "hero.atlas", 1.0f)->getSkeletonData(),
              first->getSkeletonData());
    EXPECT_EQ(cache->count(), 2u);
    EXPECT_EQ(eng::SkeletonAnimation::create("hero.json", "gone.atlas", 1.0f), nullptr);
    EXPECT_EQ(eng::SkeletonAnimation::create("missing.json", "hero.atlas", 1.0f), nullptr);
    EXPECT_EQ(cache->count(), 2u);

    eng::Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_FLOAT_EQ(first->getSkeletonData()->findAnimation("wave")->duration, 0.5f) << "a node keeps its skeleton";
    EXPECT_EQ(eng::SkeletonAnimation::create("hero.json", "hero.atlas", 1.0f), nullptr) << "read again after the purge";
    first->release();
}

TEST_F(EngineCachesTest, AFoundPathIsRememberedUntilTheSearchPathsChange) {
    auto* files = eng::FileUtils::getInstance();
    const std::string second = kxtest::makeTempDir();
    files->setSearchPaths({folder, second});
    kxtest::writeFile(second + "doc.json", "{}");
    EXPECT_EQ(files->fullPathForFilename("doc.json"), second + "doc.json");
    EXPECT_EQ(files->cachedFullPathCount(), 1u);

    // A copy that appears earlier in the search paths is seen only once they change.
    kxtest::writeFile(folder + "doc.json", "{}");
    EXPECT_EQ(files->fullPathForFilename("doc.json"), second + "doc.json");
    files->setSearchPaths({folder, second});
    EXPECT_EQ(files->cachedFullPathCount(), 0u);
    EXPECT_EQ(files->fullPathForFilename("doc.json"), folder + "doc.json");

    // A remembered file that has gone is looked up again; a missing name is not remembered.
    std::remove((folder + "doc.json").c_str());
    EXPECT_EQ(files->fullPathForFilename("doc.json"), second + "doc.json");
    std::remove((second + "doc.json").c_str());
    EXPECT_EQ(files->fullPathForFilename("doc.json"), "");
    EXPECT_EQ(files->cachedFullPathCount(), 0u);

    files->fullPathForFilename("absent.json");
    EXPECT_EQ(files->cachedFullPathCount(), 0u);
    kxtest::removeTree(second);
}

TEST_F(EngineCachesTest, EachSearchedFolderIsListedOnceSoAMissingNameCostsNoStat) {
    auto* files = eng::FileUtils::getInstance();
    const std::string second = kxtest::makeTempDir();
    kxtest::writeFile(second + "doc.json", "{}");
    ::mkdir((second + "HUD").c_str(), 0755);
    kxtest::writeFile(second + "HUD/pic.png", "png");
    files->setSearchPaths({folder, "no-such-folder/", second});

    const auto probes = files->lookupProbeCount();
    const auto listed = files->folderListingCount();
    EXPECT_EQ(files->fullPathForFilename("absent.json"), "");
    EXPECT_EQ(files->folderListingCount() - listed, 3u) << "the missing folder included";
    EXPECT_EQ(files->fullPathForFilename("other.json"), "");
    EXPECT_EQ(files->lookupProbeCount() - probes, 0u);
    EXPECT_EQ(files->folderListingCount() - listed, 3u);

    // A found name costs the one stat that confirms it; a folder part is listed on its own.
    EXPECT_EQ(files->fullPathForFilename("doc.json"), second + "doc.json");
    EXPECT_EQ(files->lookupProbeCount() - probes, 1u);
    EXPECT_EQ(files->fullPathForFilename("HUD/pic.png"), second + "HUD/pic.png");
    EXPECT_EQ(files->fullPathForFilename("HUD/doc.json"), "");

    // What the utilities write is found at once; what others write, after a purge.
    ASSERT_TRUE(files->writeStringToFile("{}", folder + "other.json"));
    EXPECT_EQ(files->fullPathForFilename("other.json"), folder + "other.json");
    EXPECT_EQ(files->fullPathForFilename("late.json"), "");
    kxtest::writeFile(second + "late.json", "{}");
    EXPECT_EQ(files->fullPathForFilename("late.json"), "");
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("late.json"), second + "late.json");
    kxtest::removeTree(second);
}

}  // namespace
