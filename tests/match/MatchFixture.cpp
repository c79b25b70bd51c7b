#include "match/MatchFixture.h"

#include <cstdlib>

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "match/BallAnimationPaths.h"
#include "support/GameSingletons.h"

namespace matchtest {

namespace {

// The app makes Match at start-up, before any screen exists; the test binary
// does the same with every object the game keeps for the whole run, so that no
// test's live-object count or log capture sees the start-up reading of the
// match engine's documents, and any fixture can reset the game's singletons.
class MatchEngineEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        eng::setLogToStderr(std::getenv("KX_TEST_VERBOSE") != nullptr);
        auto* files = eng::FileUtils::getInstance();
        files->setResourceRoot(kxtest::resourcesDir());
        // What the start-up writes (settings) stays out of the working directory.
        _writable = kxtest::makeTempDir();
        files->setWritablePath(_writable);
        std::vector<std::string> paths = {"json/", ""};
        for (const std::string& path : kxtest::ballAnimationSearchPaths()) paths.push_back(path);
        files->setSearchPaths(paths);
        kxtest::makeLastingGameSingletons();
        // Match read its advertising rules; the common controller is made again on first use.
        KXCommonController::resetForTests();
        eng::AutoreleasePool::drainAll();
    }

    void TearDown() override { kxtest::removeTree(_writable); }

private:
    std::string _writable;
};

const ::testing::Environment* const kMatchEngineEnvironment =
    ::testing::AddGlobalTestEnvironment(new MatchEngineEnvironment());

}  // namespace

void MatchFixture::SetUp() {
    EngineTest::SetUp();
    // The app's resource folders (the layout document and pictures the pager and
    // popups build from), then those for data, sounds and the ball-flight animations.
    std::vector<std::string> paths = AppLifecycle::resourceSearchPaths();
    for (const char* path : {"json/", "", "Sounds/"}) paths.push_back(path);
    for (const std::string& path : kxtest::ballAnimationSearchPaths()) paths.push_back(path);
    useSearchPaths(paths);

    // Process-wide objects of the match engine, kept for the whole run.
    kxtest::makeLastingGameSingletons();
    Match* match = Match::getInstance();
    match->setIsTutorialMode(false);
    // The engine fixture's reset dropped the listeners Match made at its creation.
    match->registerEventListeners();
    eng::AutoreleasePool::drainAll();
    _liveAtStart = eng::Ref::liveObjectCount();

    KXShellController* shell = KXShellController::getInstance();
    shell->installTeamDataController(new CTeamDataManager());
    shell->installLevelDataController(new CLevelDataManager());
}

void MatchFixture::TearDown() {
    eng::Director::getInstance()->resetForTests();
    for (CLevelData* level : _levels) level->release();
    _levels.clear();
    kxtest::resetGameSingletons();
    EngineTest::TearDown();
}

CLevelData* MatchFixture::makeLevel(const LevelShape& levelShape) {
    const std::string entry =
        "{\"id\": \"7\", \"number\": \"7\", \"type\": \"" + levelShape.type + "\", \"overs\": \"" +
        std::to_string(levelShape.overs) +
        (levelShape.hasTarget ? "\", \"target\": \"" + std::to_string(levelShape.target) : std::string()) +
        "\", \"bowling_team\": \"" + levelShape.bowlingTeam + "\", \"bowling_index\": \"" + levelShape.bowlingIndex +
        "\", \"hud\": \"" + levelShape.hud + "\", \"free_regains\": \"" + std::to_string(levelShape.freeRegains) +
        "\", \"stadium\": {\"sky\": \"BG_Sky_day.png\", \"stadium\": \"BG_Stadium_small.png\"},"
        " \"stars\": {\"one\": \"" +
        std::to_string(levelShape.oneStar) + "\", \"two\": \"" + std::to_string(levelShape.twoStar) +
        "\", \"three\": \"" + std::to_string(levelShape.threeStar) + "\", \"unit\": \"runs\"}}";
    CLevelData* level = CLevelData::create(convertJsonStringToDictionary(entry));
    if (!level) return nullptr;
    level->retain();
    _levels.push_back(level);
    level->setBattingAndBowlingTeamObjects(false);
    return level;
}

CLevelData* MatchFixture::packagedLevel(const std::string& id) {
    CLevelDataManager* levels = KXShellController::getInstance()->getLevelDataControllerObject();
    CLevelData* level = levels ? levels->getLevelDataInfo(id) : nullptr;
    if (level) level->setBattingAndBowlingTeamObjects(false);
    return level;
}

MatchStartData* MatchFixture::startMatch(CLevelData* level, bool logicOnly) {
    MatchStartData* start = MatchStartData::create(level, 1.0f);
    if (!start) return nullptr;
    Match::getInstance()->setIsTutorialMode(logicOnly);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    return start;
}

void MatchFixture::playBall(int result) {
    Match::getInstance()->deliveryCompleted(result);
    TManager::getInstance()->updateTeamData(result);
}

void MatchFixture::playBalls(std::initializer_list<int> results) {
    for (int result : results) {
        if (Match::getInstance()->getBallNumber() == 0) startOver();
        playBall(result);
    }
}

void MatchFixture::startOver() { TManager::getInstance()->overChanged(); }

bool MatchFixture::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        eng::Director::getInstance()->stepFrame();
    }
    return condition();
}

}  // namespace matchtest
