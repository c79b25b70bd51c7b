#include "host/HostSession.h"

#include <sys/stat.h>

#include "Classes/AppLifecycle.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/AccountServiceSettings.h"
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Application.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/UserDefault.h"
#include "host-app/HostApp.h"
#include "host/MatchDriver.h"

namespace host {

namespace {

// The application delegate of this run, made at launch.
AppLifecycle* s_app = nullptr;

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

    // As the app's launch does: crash signals get the game's handler.
    setCrashSignalHandlerEnabled(true);

    hostapp::HostApp* app = hostapp::HostApp::getInstance();
    app->install();
    app->installFriendlyScript();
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
    for (int frame = 0; frame < splashFrames && !s_app->hasStarted(); ++frame) director->stepFrame();
    if (!s_app->hasStarted()) {
        eng::log("host: the splash did not end");
        return false;
    }
    KXShellController* shell = KXShellController::getInstance();
    for (int round = 0; round < 300 && shell->getGameDataUtility(); ++round) {
        eng::HttpClient::getInstance()->waitForIdle(100);
        director->stepFrame();
    }
    if (shell->getGameDataUtility()) eng::log("host: the game-data update is still running; going on without it");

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

bool playChallenge(const Options& options) {
    KXShellController* shell = KXShellController::getInstance();
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    CLevelData* level = levels ? levels->getLevelDataInfo(options.level) : nullptr;
    if (!level) {
        eng::log("host: there is no level \"%s\"", options.level.c_str());
        return false;
    }
    if (level->getLevelType() == LEVEL_TYPE_TUTORIAL || !level->isLevelUnlocked()) {
        eng::log("host: level \"%s\" is not an unlocked challenge", options.level.c_str());
        return false;
    }
    eng::log("host: playing challenge %s (%s), tapping %d frames before the sweet spot", options.level.c_str(),
             levelTypeText(level->getLevelType()), options.tapEarly);

    // Enough taps for any packaged challenge; the end rule stops the match.
    std::vector<autoplay::MatchDriver::Delivery> taps(600, autoplay::MatchDriver::tapEarly(options.tapEarly));
    autoplay::MatchDriver driver(taps);
    int reported = 0;
    driver.onFrame([&reported, &driver](GamePlay*) {
        if (driver.deliveriesPlayed() == reported) return;
        reported = driver.deliveriesPlayed();
        Match* match = Match::getInstance();
        eng::log("host: ball %d: %u/%u after %u balls", reported, match->getMatchScore(), match->getWicketsFallen(),
                 match->getBallsPlayed());
    });
    // What the player reads on the HUD once each ball is closed.
    driver.onBallCompleted([](const autoplay::HudReading& hud) {
        if (!hud.present) return;
        std::string over;
        for (const std::string& ball : hud.currentOver) over += "[" + ball + "]";
        eng::log("host: HUD: %s | %s | %s %s | %s", hud.score.c_str(), hud.overs.c_str(), hud.rateCaption.c_str(),
                 hud.rateValue.c_str(), over.c_str());
    });
    // Launched as the challenge screen would, so the play is counted and the
    // result booked in the save like any other.
    levels->setSelectedChallenge(options.level);
    shell->startChallengeMatch();
    eng::Director::getInstance()->stepFrame();  // the match scene replaces the running one
    if (!autoplay::MatchDriver::scene()) {
        eng::log("host: the match of level \"%s\" could not start (its level type is not playable yet)",
                 options.level.c_str());
        return false;
    }
    if (!driver.playToEnd()) {
        eng::log("host: the match did not end");
        return false;
    }
    const autoplay::EndNumbers& end = driver.end();
    eng::log("host: match over: %u runs for %u wickets from %u balls (%u fours, %u sixes, %u dot balls)", end.score,
             end.wickets, end.balls, end.fours, end.sixes, end.dots);
    return true;
}

bool signInByDevice() {
    KXShellController* shell = KXShellController::getInstance();
    eng::Director* director = eng::Director::getInstance();
    if (!AccountServiceSettings::getInstance()->isConfigured()) {
        eng::log("host: the account service is not configured (its URL and signing key)");
        return false;
    }
    bool signedIn = false;
    eng::EventListenerCustom* listener = director->getEventDispatcher()->addCustomEventListener(
        "userDataUpdatedOnAuth", [&signedIn](eng::EventCustom*) { signedIn = true; }, 1);
    eng::UserDefault::getInstance()->setStringForKey("deviceId", KX::Helper::getDeviceId());
    const bool sent = shell->loginUserViaDeviceId();
    for (int round = 0; sent && round < 100 && !signedIn; ++round) {
        eng::HttpClient::getInstance()->waitForIdle(100);
        director->stepFrame();
    }
    director->getEventDispatcher()->removeEventListener(listener);
    CUserData* save = shell->getUserDataControllerObject()->getUserData();
    if (!signedIn) {
        eng::log("host: the device sign-in to the account service did not succeed");
        return false;
    }
    eng::log("host: signed in to the account service by device as user %u (\"%s\")", save->getUserId(),
             eng::UserDefault::getInstance()->getStringForKey("loginMethod").c_str());
    return true;
}

void finish() {
    KXShellController* shell = KXShellController::getInstance();
    if (CUserDataManager* save = shell->getUserDataControllerObject()) {
        eng::log("host: save written: %s", save->writeToUserDataJSON() ? "yes" : "no");
    }
    eng::Application::getInstance()->setDelegate(nullptr);
    if (s_app) s_app->release();
    s_app = nullptr;
    // What the last frame autoreleased (the save tree just written among it)
    // goes now: no frame follows to drain it.
    eng::AutoreleasePool::drainAll();
}

}  // namespace host
