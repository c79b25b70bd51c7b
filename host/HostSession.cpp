#include "host/HostSession.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/AppLifecycle.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "Classes/Screens/PostGame/KXPostGameScreen.h"
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/ActionManager.h"
#include "engine/Application.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FileUtils.h"
#include "engine/FileWriter.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/UserDefault.h"
#include "engine/internal/InputInjector.h"
#include "host-app/HostApp.h"
#include "host/MatchDriver.h"
#include "host/MatchPlay.h"
#include "host/PostGameDriver.h"
#include "host/SaveReport.h"
#include "host/ScreenView.h"
#include "host/TutorialDriver.h"

namespace host {

namespace {

// The application delegate of this run, made at launch.
AppLifecycle* s_app = nullptr;
// The frame whose step ran the start sequence; 0 before it has run.
unsigned long long s_startSequenceFrame = 0;

void makeDirectories(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

}  // namespace

bool startPlatform(const Options& options) {
    auto* files = eng::FileUtils::getInstance();
    files->setResourceRoot(options.resources);
    makeDirectories(options.writable);
    files->setWritablePath(options.writable);
    eng::log("host: resources at %s, writable path %s", files->getResourceRoot().c_str(),
             files->getWritablePath().c_str());
    if (options.returningPlayer) {
        // As a launch after the tutorial leaves the settings: the shell comes next.
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        settings->setBoolForKey(SettingsKeys::kTutorialPlayed, true);
        if (settings->getIntegerForKey(SettingsKeys::kLifetimeSessions, 0) == 0)
            settings->setIntegerForKey(SettingsKeys::kLifetimeSessions, 1);
        settings->flush();
        eng::log("host: the player has played the tutorial before");
    }

    // As the app's launch does: crash signals get the game's handler.
    setCrashSignalHandlerEnabled(true);

    hostapp::HostApp* app = hostapp::HostApp::getInstance();
    app->install();
    app->installFriendlyScript();
    ScreenView::watchOutsideRequests(app);
    app->registry().setBoolean("isInternetConnected", !options.offline);
    KX::Helper::registerNatives();

    if (!eng::CredentialStore::getInstance()->useFileOnWritablePath()) return false;
    if (!options.accountService.empty() && !AccountServiceSettings::getInstance()->setBaseUrl(options.accountService))
        return false;
    return true;
}

bool launchGame(float frameWidth, float frameHeight) {
    eng::Director* director = eng::Director::getInstance();
    eng::GLView::setDefaultFrameSize(frameWidth, frameHeight);
    s_app = new AppLifecycle();
    eng::Application::getInstance()->setDelegate(s_app);
    // The activity launches the application and then reports its first natives.
    hostapp::HostApp::getInstance()->launch();
    eng::GLView* view = director->getOpenGLView();
    const eng::Size visible = director->getVisibleSize();
    const eng::Vec2 origin = director->getVisibleOrigin();
    eng::log("host: view \"%s\" frame %gx%g, design 1536x2048 no-border, visible %gx%g at (%g, %g)",
             view->getViewName().c_str(), frameWidth, frameHeight, visible.width, visible.height, origin.x, origin.y);

    // The splash ends by itself once its waits are over.
    const int splashFrames = static_cast<int>(KXAndroidLoadingScreen::kLongestAdWaitSeconds * 60.0f) + 2;
    for (int frame = 0; frame < splashFrames && !s_app->hasStarted(); ++frame) stepFrame();
    if (!s_app->hasStarted()) {
        eng::log("host: the splash did not end");
        return false;
    }
    s_startSequenceFrame = director->getTotalFrames();
    KXShellController* shell = KXShellController::getInstance();
    const int rounds = answerWaitRounds();
    for (int round = 0; round < rounds && shell->getGameDataUtility(); ++round) {
        stepFrame();
    }
    if (shell->getGameDataUtility()) eng::log("host: the game-data update is still running; going on without it");
    // The entry advertisement stands in front of the home screen until it closes.
    UIOverlaysManager* stack = shell->getUIOverlaysManager();
    auto showsAd = [stack] {
        UIOverlay* top = stack ? stack->getTopOverlay() : nullptr;
        return top && top->getScreenName() == SCREEN_ADS;
    };
    for (int frame = 0; frame < 600 && showsAd(); ++frame) {
        stepFrame();
    }
    if (showsAd()) eng::log("host: the entry advertisement is still showing");

    CUserData* save = shell->getUserDataControllerObject()->getUserData();
    if (!save) {
        eng::log("host: no save model; the game data could not be loaded");
        return false;
    }
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    CTeamData* userTeam = shell->getTeamDataControllerObject()->getUserTeamData();
    eng::log("host: %u opposing teams, user team \"%s\"; %u levels; %u challenges unlocked; %u dollars",
             shell->getTeamDataControllerObject()->getTotalNumberOfTeams(),
             userTeam ? userTeam->getFullName().c_str() : "?", levels->getTotalLevels(),
             save->getUnlockedChallengesCount(), save->getUserDollarAmount());
    return true;
}

namespace {

using Deliveries = std::vector<autoplay::MatchDriver::Delivery>;

// Enough deliveries for any packaged match; the end rule stops it.
constexpr size_t kDeliveries = 600;
// Balls the player of a whole run taps before he lets every ball go.
constexpr size_t kTappedBeforeTiring = 24;

// A tap at the chosen frame of every delivery.
Deliveries tapEvery(int tapEarly) { return Deliveries(kDeliveries, autoplay::MatchDriver::tapEarly(tapEarly)); }

// Frames before the sweet spot at which the tired player taps: as far off as
// a tap can be and still be played.
constexpr int kTiredTapEarly = 5;

// Taps at the chosen frame, then tired taps: levels that good taps never end
// (no dots, six derby, time attack, the endless partnership) end with the
// mistimed balls.
Deliveries tapThenTire(int tapEarly) {
    Deliveries deliveries(kTappedBeforeTiring, autoplay::MatchDriver::tapEarly(tapEarly));
    deliveries.resize(kDeliveries, autoplay::MatchDriver::tapEarly(kTiredTapEarly));
    return deliveries;
}

// Plays the match `launch` starts with those answers to its deliveries, and
// reports every ball and the end record.
bool playLaunchedMatch(const std::string& id, const Deliveries& deliveries, const std::function<void()>& launch) {
    autoplay::MatchDriver driver(deliveries);
    reportBallByBall(driver);
    // The match's writes (its start's settings, its end's booking) are
    // reported at the frame after them, however quick the writer is.
    driver.onStep([] { settleWrites(); });
    GamePlay* earlier = autoplay::MatchDriver::scene();
    launch();
    stepFrame();  // the match scene replaces the running one
    GamePlay* scene = autoplay::MatchDriver::scene();
    if (!scene || scene == earlier) {
        eng::log("host: the match of level \"%s\" could not start (its level type is not playable yet)", id.c_str());
        return false;
    }
    if (!driver.playToEnd()) {
        eng::log("host: the match did not end");
        return false;
    }
    reportMatchEnd(driver.end());
    return true;
}

// Launched as the challenge screen would, so the play is counted and the
// result booked in the save like any other.
bool playLevel(CLevelData* level, int tapEarly, const Deliveries& deliveries) {
    KXShellController* shell = KXShellController::getInstance();
    const std::string id = level->getLevelId();
    eng::log("host: playing challenge %s (%s), tapping %d frames before the sweet spot", id.c_str(),
             levelTypeText(level->getLevelType()), tapEarly);
    return playLaunchedMatch(id, deliveries, [shell, id] {
        shell->getLevelDataControllerObject()->setSelectedChallenge(id);
        shell->startChallengeMatch();
    });
}

}  // namespace

void returnToShell() {
    if (!autoplay::MatchDriver::scene()) return;
    // As the screen's own way out would: a session of many matches keeps none of them.
    UIOverlaysManager* overlays = KXShellController::getInstance()->getUIOverlaysManager();
    if (eng::Array* stack = overlays ? overlays->getOverLayArray() : nullptr) {
        const std::vector<eng::Ref*> entries = stack->items();
        for (eng::Ref* entry : entries) {
            auto* screen = dynamic_cast<KXPostGameScreen*>(entry);
            if (!screen) continue;
            screen->removeFromParent();
            stack->removeObject(screen);
        }
    }
    if (eng::Scene* shell = KXShellScene::createScene(overlays)) eng::Director::getInstance()->replaceScene(shell);
    stepFrame();
}

unsigned long long startSequenceFrame() { return s_startSequenceFrame; }

bool isTutorialRunning() {
    // The start sequence may have chosen the tutorial without its frame having come yet.
    return autoplay::TutorialDriver::running() ||
           (KXShellController::getInstance()->isFirstGameLaunch() &&
            !eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kTutorialPlayed, false));
}

bool playTutorial(ScreenView* view) {
    autoplay::TutorialDriver driver;
    driver.onTap([view](const std::string& line) {
        if (view) view->note(line);
    });
    driver.onFrame([view] {
        if (view) view->refresh();
    });
    eng::log("host: a fresh install: the tutorial plays");
    if (!autoplay::TutorialDriver::running()) stepFrame();
    if (!driver.playToEnd()) {
        eng::log("host: the tutorial did not end");
        return false;
    }
    eng::log(
        "host: the tutorial is over after %d cards and %d balls; isTutorialPlayed is %s",
        static_cast<int>(driver.cardTexts().size()), driver.ballsCompleted(),
        eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kTutorialPlayed, false) ? "stored" : "not stored");
    // What the shell flow put up: the home screen with the challenge selection over it.
    UIOverlaysManager* overlays = KXShellController::getInstance()->getUIOverlaysManager();
    eng::Array* stack = overlays ? overlays->getOverLayArray() : nullptr;
    std::string names;
    if (stack)
        for (eng::Ref* object : *stack)
            if (auto* overlay = dynamic_cast<UIOverlay*>(object))
                names += (names.empty() ? "" : ", ") + overlay->getName();
    eng::log("host: the shell flow shows %s",
             names.empty() ? "no screen yet (the home and challenge screens are not built)" : names.c_str());
    return true;
}

bool playChallenge(const Options& options) {
    KXShellController* shell = KXShellController::getInstance();
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    CLevelData* level = levels ? levels->getLevelDataInfo(options.level) : nullptr;
    if (!level) {
        eng::log("host: there is no level \"%s\"", options.level.c_str());
        return false;
    }
    if (isTutorialRunning()) {
        eng::log("host: the tutorial is running; a challenge can be played after it");
        return false;
    }
    if (level->getLevelType() == LEVEL_TYPE_TUTORIAL || !level->isLevelUnlocked()) {
        eng::log("host: level \"%s\" is not an unlocked challenge", options.level.c_str());
        return false;
    }
    return playLevel(level, options.tapEarly, tapEvery(options.tapEarly));
}

bool playEveryLevelType(const Options& options) {
    KXShellController* shell = KXShellController::getInstance();
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    if (!levels) return false;
    // The player picks his matches from the menu, with the home screen at the
    // bottom of the stack: a match closes what was opened above it.
    UIOverlaysManager* stack = shell->getUIOverlaysManager();
    UIOverlay* bottom = stack && stack->getOverLayArray()->count() > 0
                            ? dynamic_cast<UIOverlay*>(stack->getOverLayArray()->getFirstObject())
                            : nullptr;
    if (!bottom || bottom->getScreenName() != SCREEN_MAIN_MENU) {
        shell->openMainMenuScreen();
        answerPrompts(nullptr);
    }
    std::set<level_type> played;
    int failures = 0;
    for (unsigned number = 1; number <= levels->getTotalLevels(); ++number) {
        CLevelData* level = levels->getLevelDataInfo(std::to_string(number));
        if (!level || level->getLevelType() == LEVEL_TYPE_TUTORIAL || played.count(level->getLevelType())) continue;
        played.insert(level->getLevelType());
        if (!level->isLevelUnlocked()) {
            // For this run only: the save keeps the challenges the player has unlocked.
            eng::log("host: challenge %u is locked; it is opened for this run", number);
            level->setUnlockFlagOfLevel();
        }
        if (!playLevel(level, options.tapEarly, tapThenTire(options.tapEarly)) || !leavePostGame(nullptr)) ++failures;
        // Back in the menu, the player answers what it offers before choosing the next match.
        answerPrompts(nullptr);
    }
    if (CLevelData* endless = levels->getInfiniteLevelDataInfo()) {
        eng::log("host: playing the endless partnership, tapping %d frames before the sweet spot", options.tapEarly);
        if (!playLaunchedMatch(endless->getLevelId(), tapThenTire(options.tapEarly),
                               [shell] { shell->startInfiniteMatch(); }) ||
            !leavePostGame(nullptr))
            ++failures;
    }
    if (failures != 0) {
        eng::log("host: %d of the matches of %zu level types and the endless partnership failed", failures,
                 played.size());
        return false;
    }
    eng::log("host: %zu level types and the endless partnership each played to its end", played.size());
    return true;
}

bool signInByDevice() {
    KXShellController* shell = KXShellController::getInstance();
    eng::Director* director = eng::Director::getInstance();
    if (!AccountServiceSettings::getInstance()->isConfigured()) {
        eng::log("host: the account service is not configured (its URL and signing key)");
        return false;
    }
    if (shell->isUserLoggedIn()) {
        eng::log("host: already signed in to the account service as user %d (\"%s\")",
                 eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kUserId, 0),
                 eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kLoginMethod).c_str());
        return true;
    }
    bool signedIn = false;
    eng::EventListenerCustom* listener = director->getEventDispatcher()->addCustomEventListener(
        "userDataUpdatedOnAuth", [&signedIn](eng::EventCustom*) { signedIn = true; }, 1);
    eng::UserDefault::getInstance()->setStringForKey(SettingsKeys::kAccountDeviceId, KX::Helper::getDeviceId());
    const bool sent = shell->loginUserViaDeviceId();
    const int rounds = answerWaitRounds();
    for (int round = 0; sent && round < rounds && !signedIn; ++round) {
        stepFrame();
    }
    director->getEventDispatcher()->removeEventListener(listener);
    CUserData* save = shell->getUserDataControllerObject()->getUserData();
    if (!signedIn) {
        eng::log("host: the device sign-in to the account service did not succeed");
        return false;
    }
    // What the game's own anonymous sign-in records once it is answered.
    shell->userDataUpdatedOnAnonymousLoginEventListener(nullptr);
    eng::log("host: signed in to the account service by device as user %u (\"%s\")", save->getUserId(),
             eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kLoginMethod).c_str());
    return true;
}

bool openOlderMainScene() {
    eng::Director* director = eng::Director::getInstance();
    // Through the scene table, with the shell's scene switch, as the scenes reach one another.
    KXShellController* shell = KXShellController::getInstance();
    eng::Scene* scene = shell->createScene(SCENE_OLDER_MAIN);
    auto* main = scene ? dynamic_cast<KXMainScreen*>(scene->getChildByName(KXMainScreen::kNodeName)) : nullptr;
    if (!main) {
        eng::log("host: the older main scene could not be made");
        return false;
    }
    director->replaceScene(scene);
    stepFrame();
    shell->rememberMainScene(main);
    shell->updateLoadingStatus();
    stepFrame();
    shell->showMainMenuWithDelay(0.0f);
    eng::log("host: the older main scene is open with its menu");
    return true;
}

bool gameHasSettled() {
    eng::Director* director = eng::Director::getInstance();
    return !director->getNextScene() && eng::pendingMainThreadWork() == 0 &&
           eng::HttpClient::getInstance()->pendingRequestCount() == 0 &&
           hostapp::HostApp::getInstance()->waitForJavaThread(0) && director->getScheduler()->timerCount() == 0 &&
           eng::ActionManager::getInstance()->getNumberOfEndingActions() == 0;
}

int answerWaitRounds() {
    constexpr int kMarginSeconds = 5;
    constexpr int kRoundsPerSecond = 10;
    eng::HttpClient* http = eng::HttpClient::getInstance();
    const int clientSeconds = http->getTimeoutForConnect() + http->getTimeoutForRead();
    const int gameSeconds = static_cast<int>(HttpManagerWrapper::kReadTimeout);
    return (std::max(clientSeconds, gameSeconds) + kMarginSeconds) * kRoundsPerSecond;
}

void settleWrites() {
    eng::FileWriter::getInstance()->flush();
    printWrittenFiles();
}

void waitForThreads() {
    settleWrites();
    constexpr int kJavaThreadWaitMs = 5000;
    constexpr int kMillisecondsPerRound = 100;
    hostapp::HostApp::getInstance()->waitForJavaThread(kJavaThreadWaitMs);
    eng::HttpClient* http = eng::HttpClient::getInstance();
    if (http->pendingRequestCount() > 0) http->waitForIdle(answerWaitRounds() * kMillisecondsPerRound);
}

void stepFrame() {
    waitForThreads();
    eng::Director::getInstance()->stepFrame();
}

void finish() {
    KXShellController* shell = KXShellController::getInstance();
    bool written = false;
    if (CUserDataManager* save = shell->getUserDataControllerObject()) {
        save->writeToUserDataJSON([&written](bool replaced) { written = replaced; });
        eng::FileWriter::getInstance()->flush();
        eng::log("host: save written: %s", written ? "yes" : "no");
    }
    eng::Application::getInstance()->setDelegate(nullptr);
    // The exit: the last frame's settings are written, and every write asked
    // for is on disk, before the process ends.
    eng::UserDefault::writeUnwrittenSets();
    settleWrites();
    if (s_app) s_app->release();
    s_app = nullptr;
    // What the last frame autoreleased (the save tree just written among it)
    // goes now: no frame follows to drain it.
    eng::AutoreleasePool::drainAll();
}

}  // namespace host
