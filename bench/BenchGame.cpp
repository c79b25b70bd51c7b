#include "bench/BenchGame.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/JniBridge.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "host-app/HostApp.h"
#include "host/HostSession.h"
#include "host/MatchDriver.h"
#include "support/GameSingletons.h"

namespace bench {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string makeTempDir() {
    char pattern[] = "/tmp/kxbench-XXXXXX";
    return ::mkdtemp(pattern) ? std::string(pattern) + "/" : std::string();
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void removeTree(const std::string& path) {
    if (!path.empty()) ::nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The player taps a little early on every delivery: he keeps his wicket but
// scores below the rate the 20-over chase asks, so it lasts its 20 overs.
constexpr int kTapEarlyFrames = 3;

// The application delegate of the launch under way.
AppLifecycle* s_app = nullptr;

std::string& writableFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string packagedText(const std::string& path) { return readFile(std::string(KX_BENCH_RESOURCES) + "/" + path); }

void prepareFreshInstall(Install install) {
    eng::setLogToStderr(std::getenv("KX_BENCH_VERBOSE") != nullptr);
    // The singletons kept for the whole run read their documents when first made.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(KX_BENCH_RESOURCES);
    files->setSearchPaths({"json/", ""});
    eng::Application::getInstance()->setDelegate(nullptr);
    eng::Director::getInstance()->resetForTests();
    kxtest::resetGameSingletons();
    // The match listens for its start from the first getInstance on; the
    // director's reset took its listeners.
    Match::getInstance()->registerEventListeners();
    eng::UserDefault::getInstance()->resetForTests();
    hostapp::HostApp* app = hostapp::HostApp::getInstance();
    app->waitForJavaThread();
    app->resetForTests();
    app->uninstall();
    eng::JniBridge::getInstance()->resetForTests();

    std::string& folder = writableFolder();
    if (!folder.empty()) removeTree(folder);
    folder = makeTempDir();
    host::Options options;
    options.resources = KX_BENCH_RESOURCES;
    options.writable = folder;
    options.offline = true;
    options.returningPlayer = install == Install::ReturningPlayer;
    host::startPlatform(options);
}

bool launch() {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView::setDefaultFrameSize(1536.0f, 2048.0f);
    s_app = new AppLifecycle();
    eng::Application::getInstance()->setDelegate(s_app);
    // The activity launches the application and then reports its first natives.
    hostapp::HostApp::getInstance()->launch();
    // The splash ends by itself once its waits are over; the start sequence then loads the data and the save.
    const int splashFrames = static_cast<int>(KXAndroidLoadingScreen::kLongestAdWaitSeconds * 60.0f) + 2;
    for (int frame = 0; frame < splashFrames && !s_app->hasStarted(); ++frame) director->stepFrame();
    KXShellController* shell = KXShellController::getInstance();
    return s_app->hasStarted() && shell->getUserDataControllerObject() &&
           shell->getUserDataControllerObject()->getUserData();
}

void settle() {
    eng::Director* director = eng::Director::getInstance();
    KXShellController* shell = KXShellController::getInstance();
    for (int round = 0; round < 300 && shell->getGameDataUtility(); ++round) {
        eng::HttpClient::getInstance()->waitForIdle(100);
        director->stepFrame();
    }
    director->stepFrame();  // the scene the start sequence chose replaces the loading scene
}

void finishLaunch() {
    settle();
    hostapp::HostApp::getInstance()->waitForJavaThread();
    eng::Application::getInstance()->setDelegate(nullptr);
    if (s_app) s_app->release();
    s_app = nullptr;
}

bool playLevel(const std::string& levelId, const std::function<void()>& beforeFrame, autoplay::EndNumbers* end) {
    // The tutorial's match makes no scene of a new start record: the level would not be played.
    if (Match::getInstance()->getIsTutorialMode()) {
        eng::log("bench: the tutorial's match is under way; level %s cannot start", levelId.c_str());
        return false;
    }
    KXShellController* shell = KXShellController::getInstance();
    CLevelData* level = shell->getLevelDataControllerObject()->getLevelDataInfo(levelId);
    if (!level) {
        eng::log("bench: there is no level %s", levelId.c_str());
        return false;
    }
    // Started as the challenge screen starts it, so the result is booked and
    // paid out like any other: a locked level is opened for the run only.
    if (!level->isLevelUnlocked()) level->setUnlockFlagOfLevel();
    std::vector<autoplay::MatchDriver::Delivery> taps(1000, autoplay::MatchDriver::tapEarly(kTapEarlyFrames));
    autoplay::MatchDriver driver(taps);
    driver.onStep(beforeFrame);
    shell->getLevelDataControllerObject()->setSelectedChallenge(levelId);
    shell->startChallengeMatch();
    eng::Director::getInstance()->stepFrame();
    if (!autoplay::MatchDriver::scene()) {
        eng::log("bench: the match of level %s did not start", levelId.c_str());
        return false;
    }
    if (driver.playToEnd(1000000)) {
        if (end) *end = driver.end();
        return true;
    }
    eng::log("bench: the match of level %s did not end", levelId.c_str());
    return false;
}

}  // namespace bench
