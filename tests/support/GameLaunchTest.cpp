#include "support/GameLaunchTest.h"

#include <cstdio>

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellController.h"
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/UserDefault.h"
#include "support/GameSingletons.h"

namespace kxtest {

void GameLaunchTest::SetUp() {
    // Kept for the whole run, as in the app: made before the live-object count.
    makeLastingGameSingletons();
    HostAppTest::SetUp();
    // The engine fixture's reset dropped the listeners Match made at its creation.
    Match::getInstance()->registerEventListeners();
    // Offline unless a test says otherwise: the game-data update then asks no server.
    host().registry().setBoolean("isInternetConnected", false);
    _app = new AppLifecycle();
    eng::Application::getInstance()->setDelegate(_app);
}

namespace {

// Ends the run of the game: its update waited out, then every object of it gone.
void endRun(hostapp::HostApp& host, AppLifecycle*& app) {
    EXPECT_TRUE(host.waitForJavaThread());
    KXShellController* shell = KXShellController::getInstance();
    for (int round = 0; round < 100 && shell->getGameDataUtility(); ++round) {
        eng::HttpClient::getInstance()->waitForIdle(100);
        eng::Director::getInstance()->stepFrame();
    }
    eng::Application::getInstance()->setDelegate(nullptr);
    eng::Director::getInstance()->resetForTests();
    resetGameSingletons();
    app->release();
    app = nullptr;
}

}  // namespace

void GameLaunchTest::TearDown() {
    endRun(host(), _app);
    HostAppTest::TearDown();
}

bool GameLaunchTest::relaunchGame() {
    // Whatever the frame of the first run would still have written.
    eng::Director::getInstance()->stepFrame();
    endRun(host(), _app);
    eng::AudioEngine::getInstance()->resetForTests();
    eng::UserDefault::getInstance()->reopen();
    Match::getInstance()->registerEventListeners();
    _app = new AppLifecycle();
    eng::Application::getInstance()->setDelegate(_app);
    return launchGame();
}

GameLaunchTest::Files GameLaunchTest::filesOnDisk(const std::vector<std::string>& names) const {
    Files files;
    for (const std::string& name : names) {
        File file{name, false, ""};
        if (std::FILE* stream = std::fopen(writable(name).c_str(), "rb")) {
            std::fclose(stream);
            file.present = true;
            file.bytes = readFile(writable(name));
        }
        files.push_back(file);
    }
    return files;
}

bool GameLaunchTest::relaunchAfterKill(const Files& found) {
    endRun(host(), _app);
    for (const File& file : found) {
        if (file.present)
            writeFile(writable(file.name), file.bytes);
        else
            std::remove(writable(file.name).c_str());
    }
    eng::AudioEngine::getInstance()->resetForTests();
    eng::UserDefault::getInstance()->reopen();
    Match::getInstance()->registerEventListeners();
    _app = new AppLifecycle();
    eng::Application::getInstance()->setDelegate(_app);
    return launchGame();
}

bool GameLaunchTest::launch() { return host().launch(); }

bool GameLaunchTest::runSplash() {
    const int longest = static_cast<int>(KXAndroidLoadingScreen::kLongestAdWaitSeconds * 60.0f) + 2;
    eng::Director* director = eng::Director::getInstance();
    for (int frame = 0; frame < longest && !_app->hasStarted(); ++frame) {
        director->stepFrame();
        // Natives from the Java side reach the main thread at a frame of their own.
        host().waitForJavaThread();
    }
    if (!_app->hasStarted()) return false;
    director->stepFrame();  // the scene the start sequence chose replaces the loading scene
    return true;
}

bool GameLaunchTest::launchGame() {
    if (!launch() || !runSplash()) return false;
    KXShellController* shell = KXShellController::getInstance();
    for (int round = 0; round < 100 && shell->getGameDataUtility(); ++round) {
        eng::HttpClient::getInstance()->waitForIdle(100);
        eng::Director::getInstance()->stepFrame();
    }
    return !shell->getGameDataUtility();
}

void GameLaunchTest::useReturningPlayer() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey("lifetime_sessions", 1);
    settings->setIntegerForKey("install_days", 20000);
    settings->setBoolForKey("isTutorialPlayed", true);
}

}  // namespace kxtest
