// The match's files read ahead while the pre-game splash is up: the frame
// that builds the stadium and the characters, and the first over's pager,
// then find every skeleton, ball flight, document, layout entry and set-up
// picture in the engine's caches. The warm-up itself skips what is missing
// without a word and holds its pictures until it goes.
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/LayoutElement.h"
#include "Classes/Screens/ScreenArguments.h"
#include "Classes/Screens/ScreenName.h"
#include "Classes/Screens/UIOverlay.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "KX-Engine/Classes/KX-Engine/Screens/MatchWarmUp.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAssetCache.h"
#include "engine/internal/FileReadObserver.h"
#include "match/InMatchFixture.h"

namespace {

using matchtest::InMatchFixture;
using matchtest::LevelShape;

const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

class MatchWarmUpTest : public InMatchFixture {
protected:
    void SetUp() override {
        InMatchFixture::SetUp();
        // Made at the launch in the game: its sound tables are not the match's to read.
        KXSoundManager::sharedManager();
        eng::setFileReadObserver([this](const std::string& path) {
            std::lock_guard<std::mutex> lock(_mutex);
            _read.push_back(path);
        });
    }
    void TearDown() override {
        eng::setFileReadObserver(nullptr);
        InMatchFixture::TearDown();
    }
    std::vector<std::string> takeReads() {
        std::lock_guard<std::mutex> lock(_mutex);
        std::vector<std::string> read;
        read.swap(_read);
        return read;
    }
    static eng::TextureCache* textures() { return eng::Director::getInstance()->getTextureCache(); }

    std::mutex _mutex;
    std::vector<std::string> _read;
};

TEST_F(MatchWarmUpTest, TheSetUpFrameAndTheFirstPagerReadNothingTheSplashDidNotRead) {
    // As on the first match after a launch: nothing of the match is cached.
    eng::Director::getInstance()->purgeCachedData();
    GamePlay* scene = startScene(LevelShape());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->assetWarmUp(), nullptr);

    // Frame by frame until the set-up has built the stadium.
    size_t picturesBefore = 0;
    size_t stepsBefore = 0;
    std::vector<std::string> readInSetUp;
    for (int frame = 0; frame < 120 && !scene->gameLayer; ++frame) {
        takeReads();
        picturesBefore = textures()->getTextureCount();
        stepsBefore = scene->assetWarmUp()->pendingSteps();
        eng::Director::getInstance()->stepFrame();
        readInSetUp = takeReads();
    }
    ASSERT_NE(scene->gameLayer, nullptr);
    ASSERT_NE(scene->batsman, nullptr);
    EXPECT_EQ(stepsBefore, 0u) << "the warm-up was not over before the set-up";
    EXPECT_TRUE(readInSetUp.empty()) << readInSetUp.front();
    EXPECT_EQ(textures()->getTextureCount(), picturesBefore) << "the set-up loaded pictures of its own";
    EXPECT_EQ(eng::SkeletonDataCache::getInstance()->readingCount(), 0u);

    const size_t entriesBefore = KXScreensManager::sharedManager()->builtEntryCount();
    const size_t picturesBeforePager = textures()->getTextureCount();
    ASSERT_TRUE(stepUntil([scene] { return scene->isPaginationMenuShown(); }, 60));
    const std::vector<std::string> readForPager = takeReads();
    EXPECT_TRUE(readForPager.empty()) << readForPager.front();
    EXPECT_EQ(KXScreensManager::sharedManager()->builtEntryCount(), entriesBefore);
    EXPECT_EQ(textures()->getTextureCount(), picturesBeforePager) << "the pager loaded pictures of its own";
}

TEST_F(MatchWarmUpTest, TheResultScreenIsBuiltFromWhatTheSplashRead) {
    // The tap that ends the match builds its result screen: it finds the layout
    // entry, each element's reading, the pictures and the skeletons in the caches.
    const struct {
        const char* type;
        ScreenName postGame;
    } cases[] = {{"slog", SCREEN_CHALLENGE_POST_GAME}, {"infinite_partnership", SCREEN_INFINITE_POST_GAME}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        eng::Director::getInstance()->purgeCachedData();
        LevelShape shape;
        shape.type = c.type;
        if (c.postGame == SCREEN_INFINITE_POST_GAME) shape.overs = -1;
        GamePlay* scene = startScene(shape);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(stepUntil([scene] { return scene->gameLayer != nullptr; }, 120));
        takeReads();
        const size_t entriesBefore = KXScreensManager::sharedManager()->builtEntryCount();
        const uint64_t readingsBefore = LayoutElement::readingsMade();
        const size_t skeletonsBefore = eng::SkeletonDataCache::getInstance()->count();
        const size_t picturesBefore = textures()->getTextureCount();

        ScreenContext context;
        context.arguments = PostGameArguments{};
        UIOverlay* screen = createScreen(c.postGame, context);
        ASSERT_NE(screen, nullptr);
        eng::Director::getInstance()->getRunningScene()->addChild(screen, 1);
        const std::vector<std::string> read = takeReads();
        EXPECT_TRUE(read.empty()) << read.front();
        EXPECT_EQ(KXScreensManager::sharedManager()->builtEntryCount(), entriesBefore);
        EXPECT_EQ(LayoutElement::readingsMade(), readingsBefore);
        EXPECT_EQ(eng::SkeletonDataCache::getInstance()->count(), skeletonsBefore);
        EXPECT_EQ(textures()->getTextureCount(), picturesBefore) << "the result screen loaded pictures of its own";
        screen->removeFromParentAndCleanup(true);
    }
}

class MatchWarmUpStepsTest : public kxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useSearchPaths({kPictures});
    }
    static eng::TextureCache* textures() { return eng::Director::getInstance()->getTextureCache(); }
};

TEST_F(MatchWarmUpStepsTest, MissingFilesAreSkippedSilentlyAndPicturesAreHeldUntilItGoes) {
    auto warmUp = std::make_unique<MatchWarmUp>();
    int plain = 0;
    warmUp->addPicture("missing.png");
    warmUp->addPicture("");
    warmUp->addSkeleton("missing.json", "missing.atlas", 1.0f);
    warmUp->addTimeline("missing.gaf");
    warmUp->addPicture("rgb_3x2.png");
    warmUp->addStep([&plain] { ++plain; });
    EXPECT_EQ(warmUp->pendingSteps(), 6u);

    // No budget and frames to spare: one step a frame. Two frames left: half of
    // what is left, rounded up (the skeleton's step queues the readings' wait
    // behind the rest). The last frame: all of it.
    EXPECT_TRUE(warmUp->runFrame(std::chrono::microseconds(0), 100));
    EXPECT_EQ(warmUp->pendingSteps(), 5u);
    EXPECT_TRUE(warmUp->runFrame(std::chrono::microseconds(0), 2));
    EXPECT_EQ(warmUp->pendingSteps(), 3u);
    EXPECT_FALSE(warmUp->runFrame(std::chrono::microseconds(0), 1));
    EXPECT_EQ(warmUp->pendingSteps(), 0u);
    EXPECT_EQ(plain, 1);
    EXPECT_TRUE(logs->lines().empty()) << logs->lines().front();
    EXPECT_EQ(eng::SkeletonDataCache::getInstance()->count(), 0u);
    EXPECT_EQ(eng::TimelineAssetCache::getInstance()->count(), 0u);
    EXPECT_EQ(warmUp->heldPictureCount(), 1u);

    // Unused by any node, the picture stays while the warm-up holds it.
    eng::AutoreleasePool::drainAll();
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->getTextureCount(), 1u);
    warmUp.reset();
    textures()->removeUnusedTextures();
    EXPECT_EQ(textures()->getTextureCount(), 0u);
}

TEST_F(MatchWarmUpStepsTest, ALayoutIsBuiltAnElementAStepAndTheLastFrameDoesWhatIsLeft) {
    const std::string folder = kxtest::makeTempDir();
    kxtest::writeFile(folder + KXScreensManager::kLayoutFile, R"({"screens": [{"screen": "card", "assets": [
        {"name": "rgb_3x2", "type": "sprite"}, {"name": "B", "type": "label"}, {"name": "C", "type": "label"}]}]})");
    useSearchPaths({folder, kPictures});
    KXScreensManager::resetForTests();
    KXScreensManager* screens = KXScreensManager::sharedManager();
    const uint64_t readings = LayoutElement::readingsMade();
    auto warmUp = std::make_unique<MatchWarmUp>();
    warmUp->addLayout("card");

    // One step a frame: the entry without its elements, then an element a step.
    EXPECT_TRUE(warmUp->runFrame(std::chrono::microseconds(0), 100));
    EXPECT_EQ(screens->buildEntryAhead("card", 0), 3u);
    EXPECT_TRUE(warmUp->runFrame(std::chrono::microseconds(0), 100));
    EXPECT_EQ(screens->buildEntryAhead("card", 0), 2u);
    // The last frame: the rest, and what the rest adds (the readings, the picture held).
    EXPECT_FALSE(warmUp->runFrame(std::chrono::microseconds(0), 1));
    EXPECT_EQ(warmUp->pendingSteps(), 0u);
    EXPECT_EQ(screens->buildEntryAhead("card", 0), 0u);
    EXPECT_EQ(screens->builtEntryCount(), 1u);
    EXPECT_EQ(LayoutElement::readingsMade(), readings + 3);
    EXPECT_EQ(warmUp->heldPictureCount(), 1u);
    EXPECT_TRUE(logs->lines().empty()) << logs->lines().front();
    warmUp.reset();
    KXScreensManager::resetForTests();
    kxtest::removeTree(folder);
}

TEST_F(MatchWarmUpStepsTest, SkeletonReadingsAreWaitedForLastAndWhollyInTheFrameBeforeTheSetUp) {
    const std::string folder = kxtest::makeTempDir();
    kxtest::writeFile(folder + "hero.json", R"({"bones": [{"name": "root"}], "slots": [], "animations": {}})");
    kxtest::writeFile(folder + "hero.atlas", "hero.png\n");
    useSearchPaths({folder});
    MatchWarmUp warmUp;
    warmUp.addSkeleton("hero.json", "hero.atlas", 1.0f);
    warmUp.addSkeleton("hero.json", "hero.atlas", 0.5f);
    bool after = false;
    warmUp.addStep([&after] { after = true; });

    // The readings do not hold up the step behind them; the last frame waits for them.
    EXPECT_TRUE(warmUp.runFrame(std::chrono::microseconds(0), 100));
    EXPECT_TRUE(warmUp.runFrame(std::chrono::microseconds(0), 100));
    EXPECT_TRUE(warmUp.runFrame(std::chrono::microseconds(0), 100));
    EXPECT_TRUE(after);
    EXPECT_FALSE(warmUp.runFrame(std::chrono::microseconds(0), 1));
    EXPECT_EQ(warmUp.pendingSteps(), 0u);
    EXPECT_EQ(eng::SkeletonDataCache::getInstance()->readingCount(), 0u);
    EXPECT_EQ(eng::SkeletonDataCache::getInstance()->count(), 2u);
    kxtest::removeTree(folder);
}

}  // namespace
