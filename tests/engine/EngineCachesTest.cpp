// The engine's caches: timeline descriptions by animation name, skeletons by
// file and scale (read ahead on a worker thread when asked), read documents,
// pictures by name and full paths by file name, with the one purge entry point.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/DocumentCache.h"
#include "engine/FileUtils.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAnimation.h"
#include "engine/TimelineAsset.h"
#include "engine/TimelineAssetCache.h"
#include "engine/internal/FileReadObserver.h"
#include "support/EngineTest.h"

namespace {

const char* kDescription = R"({ "fps": 30, "frames": 10, "sequences": [ { "name": "1101", "start": 1, "end": 9 } ] })";
const char* kSkeleton = R"({"bones": [{"name": "root"}], "slots": [{"name": "cap", "bone": "root"}],
    "animations": {"wave": {"bones": {"root": {"rotate": [{"time": 0.5}]}}}}})";
const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

// Waits, a bounded while, for the skeleton readings under way to be kept.
bool collectAllReadings() {
    for (int round = 0; round < 200; ++round)
        if (!eng::SkeletonDataCache::getInstance()->collectReadings(std::chrono::milliseconds(10))) return true;
    return false;
}

class EngineCachesTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = kxtest::makeTempDir();
        eng::FileUtils::getInstance()->setSearchPaths({folder});
    }
    void TearDown() override {
        eng::setFileReadObserver(nullptr);
        EngineTest::TearDown();
        kxtest::removeTree(folder);
    }
    // Counts the reads of files whose path ends with the name, on any thread.
    void countReadsOf(const std::string& name) {
        eng::setFileReadObserver([this, name](const std::string& path) {
            if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) ++reads;
        });
    }
    std::string folder;
    std::atomic<int> reads{0};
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

TEST_F(EngineCachesTest, APreloadedSkeletonIsReadOnceOnAWorkerAndTakenFromThere) {
    kxtest::writeFile(folder + "hero.json", kSkeleton);
    kxtest::writeFile(folder + "hero.atlas", "hero.png\n");
    countReadsOf("hero.json");
    auto* cache = eng::SkeletonDataCache::getInstance();

    cache->preload("hero.json", "hero.atlas", 1.0f);
    cache->preload("hero.json", "hero.atlas", 1.0f);  // under way already
    // Missing files start nothing and say nothing: the node that wants them will.
    cache->preload("missing.json", "hero.atlas", 1.0f);
    cache->preload("hero.json", "gone.atlas", 1.0f);
    EXPECT_EQ(cache->readingCount(), 1u);
    EXPECT_FALSE(logs->contains("Skeleton:"));

    ASSERT_TRUE(collectAllReadings());
    EXPECT_EQ(cache->readingCount(), 0u);
    EXPECT_EQ(cache->count(), 1u);
    eng::SkeletonAnimation* node = eng::SkeletonAnimation::create("hero.json", "hero.atlas", 1.0f);
    ASSERT_NE(node, nullptr);
    EXPECT_FLOAT_EQ(node->getSkeletonData()->findAnimation("wave")->duration, 0.5f);
    // Another scale of a kept file is copied at once.
    cache->preload("hero.json", "hero.atlas", 0.5f);
    EXPECT_EQ(cache->readingCount(), 0u);
    EXPECT_EQ(cache->count(), 2u);
    EXPECT_EQ(reads.load(), 1);

    // A node wanted while its skeleton is still being read waits for that reading.
    eng::Director::getInstance()->purgeCachedData();
    cache->preload("hero.json", "hero.atlas", 1.0f);
    eng::SkeletonAnimation* waited = eng::SkeletonAnimation::create("hero.json", "hero.atlas", 1.0f);
    ASSERT_NE(waited, nullptr);
    EXPECT_EQ(cache->readingCount(), 0u);
    EXPECT_EQ(reads.load(), 2);
}

TEST_F(EngineCachesTest, AMalformedPreloadIsLoggedOnceAndAPurgeWaitsForReadingsUnderWay) {
    kxtest::writeFile(folder + "bad.json", "not json");
    kxtest::writeFile(folder + "bad.atlas", "bad.png\n");
    kxtest::writeFile(folder + "hero.json", kSkeleton);
    kxtest::writeFile(folder + "hero.atlas", "hero.png\n");
    auto* cache = eng::SkeletonDataCache::getInstance();

    cache->preload("bad.json", "bad.atlas", 1.0f);
    ASSERT_TRUE(collectAllReadings());
    EXPECT_EQ(logs->count("Skeleton: the skeleton file bad.json is malformed"), 1);
    EXPECT_EQ(cache->count(), 0u);
    // Not kept, so asked for again it is read again, and fails as a plain read does.
    EXPECT_EQ(eng::SkeletonAnimation::create("bad.json", "bad.atlas", 1.0f), nullptr);
    EXPECT_EQ(logs->count("Skeleton: the skeleton file bad.json is malformed"), 2);

    cache->preload("hero.json", "hero.atlas", 1.0f);
    eng::Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->readingCount(), 0u);
    EXPECT_EQ(cache->count(), 0u);
}

TEST_F(EngineCachesTest, AKeptDocumentIsSharedUntilReplacedOrPurged) {
    auto* cache = eng::DocumentCache::getInstance();
    const long live = eng::Ref::liveObjectCount();
    eng::Dictionary* first = eng::Dictionary::create();
    cache->keep(folder + "doc.json", first);
    cache->keep("", first);
    cache->keep(folder + "none.json", nullptr);
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_EQ(cache->find(folder + "doc.json"), first);
    EXPECT_EQ(cache->find(folder + "none.json"), nullptr);

    eng::Dictionary* second = eng::Dictionary::create();
    cache->keep(folder + "doc.json", second);
    EXPECT_EQ(cache->find(folder + "doc.json"), second);
    eng::AutoreleasePool::drainAll();
    EXPECT_EQ(eng::Ref::liveObjectCount(), live + 1) << "the replaced value is let go of";

    eng::Director::getInstance()->purgeCachedData();
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(eng::Ref::liveObjectCount(), live);
}

TEST_F(EngineCachesTest, APictureAskedForAgainByNameIsNotLookedUpUntilTheSearchPathsChange) {
    const std::string second = kxtest::makeTempDir();
    kxtest::writeFile(folder + "pic.png", kxtest::readFile(kPictures + "rgb_3x2.png"));
    kxtest::writeFile(second + "pic.png", kxtest::readFile(kPictures + "gray_2x2.png"));
    auto* files = eng::FileUtils::getInstance();
    files->setSearchPaths({folder, second});
    eng::TextureCache* textures = eng::Director::getInstance()->getTextureCache();

    eng::Texture2D* first = textures->addImage("pic.png");
    ASSERT_NE(first, nullptr);
    const auto probes = files->lookupProbeCount();
    const auto listed = files->folderListingCount();
    EXPECT_EQ(textures->addImage("pic.png"), first);
    EXPECT_EQ(files->lookupProbeCount(), probes);
    EXPECT_EQ(files->folderListingCount(), listed);

    // Other search paths: the name may stand for another file.
    files->setSearchPaths({second, folder});
    eng::Texture2D* other = textures->addImage("pic.png");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getPixelsWide(), 2);
    EXPECT_EQ(first->getPixelsWide(), 3);
    // An unused picture removed from the cache is loaded again when asked for.
    eng::AutoreleasePool::drainAll();
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 0u);
    EXPECT_EQ(textures->addImage("pic.png")->getPixelsWide(), 2);
    kxtest::removeTree(second);
}
