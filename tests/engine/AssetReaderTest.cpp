// The engine's reader thread and what the caches make of its readings:
// pictures, ball flights and skeletons looked up and read off the frame and
// kept by the main thread as a plain load would keep them; nothing lost or
// leaked when the caches are purged, or the reader stops, with readings in
// flight; file look-ups on the reader while the search paths change.
#include "engine/AssetReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAsset.h"
#include "engine/TimelineAssetCache.h"
#include "engine/internal/FileReadObserver.h"
#include "support/EngineTest.h"

namespace {

const char* kDescription = R"({ "fps": 30, "frames": 10, "sequences": [ { "name": "1101", "start": 1, "end": 9 } ] })";
const char* kSkeleton = R"({"bones": [{"name": "root"}], "slots": [], "animations": {}})";
const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

// Holds the reader on a job of its own until opened, so that what is asked
// for meanwhile is certainly still under way.
class ReaderGate {
public:
    ReaderGate() {
        _job = eng::AssetReader::getInstance()->read<int>([this] {
            std::unique_lock<std::mutex> lock(_mutex);
            _started = true;
            _changed.notify_all();
            _changed.wait(lock, [this] { return _open; });
            return 0;
        });
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [this] { return _started; });
    }
    ~ReaderGate() {
        open();
        _job.wait();
    }
    void open() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _started = false;
    bool _open = false;
    std::future<int> _job;
};

// Waits, a bounded while, until the condition holds.
template <typename Condition>
bool within(Condition condition) {
    for (int round = 0; round < 500; ++round) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

class AssetReaderTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = kxtest::makeTempDir();
        files()->setSearchPaths({folder});
    }
    void TearDown() override {
        eng::setFileReadObserver(nullptr);
        // Nothing of a test is left for the next one to find on the reader.
        EXPECT_TRUE(within([] { return eng::AssetReader::getInstance()->pendingCount() == 0; }));
        EngineTest::TearDown();
        kxtest::removeTree(folder);
    }
    static eng::FileUtils* files() { return eng::FileUtils::getInstance(); }
    static eng::TextureCache* textures() { return eng::Director::getInstance()->getTextureCache(); }
    static eng::TimelineAssetCache* timelines() { return eng::TimelineAssetCache::getInstance(); }
    static eng::SkeletonDataCache* skeletons() { return eng::SkeletonDataCache::getInstance(); }
    // Waits, a bounded while, for every cache's readings to be kept.
    static bool collectAll() {
        return within([] {
            const std::chrono::milliseconds patience(5);
            bool underWay = textures()->collectReadings(patience);
            underWay |= timelines()->collectReadings(patience);
            underWay |= skeletons()->collectReadings(patience);
            return !underWay;
        });
    }
    void writeAll() {
        kxtest::writeFile(folder + "pic.png", kxtest::readFile(kPictures + "rgb_3x2.png"));
        kxtest::writeFile(folder + "anim.json", kDescription);
        kxtest::writeFile(folder + "hero.json", kSkeleton);
        kxtest::writeFile(folder + "hero.atlas", "hero.png\n");
    }
    void preloadAll() {
        textures()->preload("pic.png");
        timelines()->preload("anim");
        skeletons()->preload("hero.json", "hero.atlas", 1.0f);
    }
    std::string folder;
};

TEST_F(AssetReaderTest, APreloadedPictureIsKeptByItsNameAsALoadWouldKeepIt) {
    kxtest::writeFile(folder + "pic.png", kxtest::readFile(kPictures + "rgb_3x2.png"));
    kxtest::writeFile(folder + "bad.png", "not a picture");
    EXPECT_EQ(textures()->preload("pic.png"), nullptr);
    EXPECT_EQ(textures()->preload("pic.png"), nullptr);  // under way already
    textures()->preload("bad.png");
    textures()->preload("missing.png");
    textures()->preload("");
    EXPECT_EQ(textures()->readingCount(), 3u);
    ASSERT_TRUE(collectAll());

    // A missing picture says nothing; one that is no PNG says what a load says.
    EXPECT_FALSE(logs->contains("picture not found"));
    EXPECT_EQ(logs->count("TextureCache: not a readable PNG picture: \"" + folder + "bad.png\""), 1);
    EXPECT_EQ(textures()->getTextureCount(), 1u);
    eng::Texture2D* picture = textures()->textureNamed("pic.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPath(), folder + "pic.png");
    EXPECT_EQ(picture->getPixelsWide(), 3);
    EXPECT_EQ(picture->getPixelsHigh(), 2);
    // Kept under its name: asked for again, no file is touched.
    const auto probes = files()->lookupProbeCount();
    EXPECT_EQ(textures()->addImage("pic.png"), picture);
    EXPECT_EQ(textures()->preload("pic.png"), picture);
    EXPECT_EQ(files()->lookupProbeCount(), probes);

    // What was not kept fails as a plain load does.
    EXPECT_EQ(textures()->addImage("bad.png"), nullptr);
    EXPECT_EQ(logs->count("TextureCache: not a readable PNG picture"), 2);
    EXPECT_EQ(textures()->addImage("missing.png"), nullptr);
    EXPECT_EQ(logs->count("TextureCache: picture not found: \"missing.png\""), 1);
}

TEST_F(AssetReaderTest, APreloadedBallFlightIsKeptAndAMalformedOneIsLoggedAsALoadWould) {
    kxtest::writeFile(folder + "anim.json", kDescription);
    kxtest::writeFile(folder + "bad.json", R"({ "fps": 30 })");
    timelines()->preload("anim");
    timelines()->preload("anim");
    timelines()->preload("bad");
    timelines()->preload("missing");
    EXPECT_EQ(timelines()->readingCount(), 3u);
    ASSERT_TRUE(collectAll());

    EXPECT_EQ(timelines()->count(), 1u);
    EXPECT_FALSE(logs->contains("no description"));
    EXPECT_EQ(logs->count("Timeline: the description of bad is malformed: \"frames\" must be"), 1);
    eng::TimelineAsset* anim = timelines()->assetFor("anim");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->getFrameCount(), 10);
    ASSERT_NE(anim->findSequence("1101"), nullptr);
    // Not kept, the others fail as a load does when wanted.
    EXPECT_EQ(timelines()->assetFor("bad"), nullptr);
    EXPECT_EQ(logs->count("Timeline: the description of bad is malformed"), 2);
    EXPECT_EQ(timelines()->assetFor("missing"), nullptr);
    EXPECT_EQ(logs->count("Timeline: no description missing.json for the animation missing"), 1);
}

TEST_F(AssetReaderTest, WhatIsWantedWhileBeingReadWaitsForThatReading) {
    writeAll();
    int reads = 0;
    std::mutex mutex;
    eng::setFileReadObserver([&](const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex);
        reads += path == folder + "anim.json";
    });
    ReaderGate gate;
    preloadAll();
    gate.open();
    eng::Texture2D* picture = textures()->addImage("pic.png");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixelsWide(), 3);
    ASSERT_NE(timelines()->assetFor("anim"), nullptr);
    EXPECT_EQ(textures()->readingCount(), 0u);
    EXPECT_EQ(timelines()->readingCount(), 0u);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(reads, 1) << "read again instead of waiting for the reading under way";
}

TEST_F(AssetReaderTest, APurgeWithReadingsInFlightKeepsNothingAndLeaksNothing) {
    writeAll();
    {
        ReaderGate gate;
        preloadAll();
        gate.open();
        eng::Director::getInstance()->purgeCachedData();
    }
    EXPECT_EQ(textures()->readingCount(), 0u);
    EXPECT_EQ(timelines()->readingCount(), 0u);
    EXPECT_EQ(skeletons()->readingCount(), 0u);
    EXPECT_EQ(textures()->getTextureCount(), 0u);
    EXPECT_EQ(timelines()->count(), 0u);
    EXPECT_EQ(skeletons()->count(), 0u);
    // The fixture's tear-down checks that no object of the readings is left alive.
}

TEST_F(AssetReaderTest, ReadingsDroppedByTheReadersStopAreMadeOnTheMainThreadWhenCollected) {
    writeAll();
    eng::AssetReader* reader = eng::AssetReader::getInstance();
    {
        ReaderGate gate;
        preloadAll();
        // The stop drops what has not begun and waits for the gate's job.
        std::thread stopper([reader] { reader->stop(); });
        EXPECT_TRUE(within([reader] { return reader->pendingCount() == 1; }));
        gate.open();
        stopper.join();
    }
    EXPECT_EQ(reader->pendingCount(), 0u);
    ASSERT_TRUE(collectAll());
    ASSERT_NE(textures()->textureNamed("pic.png"), nullptr);
    EXPECT_EQ(timelines()->count(), 1u);
    EXPECT_EQ(skeletons()->count(), 1u);
    EXPECT_FALSE(logs->contains("malformed"));
    // The next reading starts the reader again.
    EXPECT_EQ(reader->read<int>([] { return 7; }).get(), 7);
}

TEST_F(AssetReaderTest, ALookUpOnTheReaderUnderSearchPathsChangedMeanwhileIsNotRemembered) {
    const std::string other = kxtest::makeTempDir();
    kxtest::writeFile(folder + "pic.png", "a");
    kxtest::writeFile(other + "pic.png", "b");
    std::atomic<bool> done{false};
    std::atomic<int> made{0};
    std::future<int> lookUps = eng::AssetReader::getInstance()->read<int>([&done, &made] {
        for (; !done; ++made) eng::FileUtils::getInstance()->fullPathForFilename("pic.png");
        return made.load();
    });
    if (!within([&made] { return made > 0; })) {
        done = true;
        FAIL() << "the reader made no look-up";
    }
    std::string last;
    for (int change = 0; change < 2000; ++change) {
        last = change % 2 ? folder : other;
        files()->setSearchPaths({last});
    }
    done = true;
    EXPECT_GT(lookUps.get(), 0);
    EXPECT_EQ(files()->fullPathForFilename("pic.png"), last + "pic.png");
    kxtest::removeTree(other);
}

}  // namespace
