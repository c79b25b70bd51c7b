/*
 * Carries the game from engine start to its first playable scene and keeps the session records as
 * the app leaves and returns. Launch creates the view before the design resolution is applied to
 * it, reports the first splash while the stored session counter is still zero, then runs the
 * loading scene; startTQSequence later raises that counter and replaces the scene. The game start
 * time ties the handlers together: launch and return to the foreground set it, and going to the
 * background subtracts it from the clock to report the session's length. Most work is handed to
 * singletons, so what matters here is the order of the calls and the conditions on them.
 */
#include "Classes/AppLifecycle.h"

#include <cstdint>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/LocalNotification.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

// The resource directories of the packaged art, in the order they are searched.
const struct ResourceTable {
    // The size must match the number of entries. A larger size would fill the tail with null
    // pointers, and resourceSearchPaths compares each entry with a std::string, which must not be
    // done with null.
    const char* directories[27];
} kResourceTable = {{
    "EngineResources/iPhonehd",
    "EngineResources/iPhonehd/BowlerIntro",
    "EngineResources/iPhonehd/HUD",
    "EngineResources/iPhonehd/Indicators",
    "EngineResources/iPhonehd/IngameTapButtons",
    "EngineResources/iPhonehd/Loader",
    "EngineResources/iPhonehd/PauseMenu",
    "EngineResources/iPhonehd/QuitMenu",
    "EngineResources/iPhonehd/Scorecard",
    "EngineResources/iPhonehd/Stadium",
    "EngineResources/iPhonehd/WorldDom",
    "ShellResources/iPhonehd",
    "ShellResources/iPhonehd/CommonAssets",
    "ShellResources/iPhonehd/LevelSelectionScreen",
    "ShellResources/iPhonehd/MainMenu",
    "ShellResources/iPhonehd/SettingsScreen",
    "ShellResources/iPhonehd/PostGameScreen",
    "ShellResources/iPhonehd/PreGameScreen",
    "ShellResources/iPhonehd/LockerRoom",
    "ShellResources/iPhonehd/CorporateScreen",
    "ShellResources/iPhonehd/LevelObjectiveNarrative",
    "ShellResources/iPhonehd/MoreGames",
    "ShellResources/iPhonehd/Social",
    "ShellResources/iPhonehd/UpsellScreen",
    "ShellResources/iPhonehd/DollarPurchaseScreen",
    "ShellResources/iPhonehd/LeaderboardScreen",
    "drawable",
}};

// Also an entry of the table above. It is put at the head of the list so that a file found here
// wins over one of the same name in the other directories.
const char* const kFirstSearchPath = "ShellResources/iPhonehd";

// Data, sounds, fonts and the ball flights follow the art.
const char* const kDataSearchPaths[] = {
    "Sounds",
    "json",
    "fonts",
    "BallAnimations/engine_ball_flights_BOWLING_fast",
    "BallAnimations/engine_ball_flights_BOWLING_medium",
    "BallAnimations/engine_ball_flights_BOWLING_slow",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_blows",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_FLAMING_sixes",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_fours",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_ones",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_outs",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_threes",
    "BallAnimations/engine_ball_flights_SHOT_RESULTS_twos",
};

const float kContentScaleFactor = 0.56f;
// Portrait format: 1536 / 2048 gives a width of three quarters of the height.
const float kDesignWidth = 1536.0f;
const float kDesignHeight = 2048.0f;

const char* onlineText(bool online) { return online ? "Online" : "Offline"; }

// The cast drops any fraction, so a clock at 1000.9 is stored as 1000 and a session length worked
// out from it can come out up to one second too long.
unsigned wholeSecondsNow() { return static_cast<unsigned>(currentTime()); }

}  // namespace

// The task scheduled in syncUserDataCompletedEventListener captures this object as a raw pointer.
// Unscheduling everything registered for it as target keeps that task from running on a destroyed
// object.
AppLifecycle::~AppLifecycle() { eng::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

// Builds the list in three steps: the preferred directory, the art table without that directory,
// then the data directories. With 27 table entries, one of them the duplicate, that makes 1 + 26 +
// 13 = 40 paths.
std::vector<std::string> AppLifecycle::resourceSearchPaths() {
    std::vector<std::string> paths = {kFirstSearchPath};
    // One side of the comparison is a std::string, so the texts are compared and not the pointers.
    // The preferred directory is thereby skipped when its turn in the table comes.
    for (const char* directory : kResourceTable.directories)
        if (directory != paths.front()) paths.push_back(directory);
    for (const char* directory : kDataSearchPaths) paths.push_back(directory);
    return paths;
}

// Asks for 8 bits in each of the four colour channels, 32 in all, and another 32 for depth and
// stencil together (24 + 8). The call is static and needs no view; applicationDidFinishLaunching
// is where the view gets created.
void AppLifecycle::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    eng::GLView::setGLContextAttrs(attrs);
}

bool AppLifecycle::applicationDidFinishLaunching() {
    LocalNotification::resetAppBadgeCount();
    KX::Helper::getInstance()->performAutoGameServicesLogin();

    eng::Director* director = eng::Director::getInstance();
    // An existing view is kept; a new one is made only when the director has none. This has to
    // come before setResourceDirectoryPaths, which leaves out the design resolution when there is
    // no view.
    if (!director->getOpenGLView()) director->setOpenGLView(eng::GLView::createWithName("My Game"));
    director->setDisplayStats(false);
    setAnimationInterval(1.0 / 60.0);
    setResourceDirectoryPaths();

    KXCommonController* common = KXCommonController::getInstance();
    common->getKXEventLogger()->startFlurrySession("Analytics");
    // Start of the span that applicationDidEnterBackground reports as "Session_Time".
    common->setGameStartTime(wholeSecondsNow());
    dispatchSplashLaunchAnalyticsEvent();

    // The first scene has to be started with runWithScene; startTQSequence can then use
    // replaceScene because a scene is already running.
    director->runWithScene(KXAndroidLoadingScreen::scene());
    return true;
}

// The scale factor and the search paths are set in any case, the design resolution only if the
// director already has a view.
void AppLifecycle::setResourceDirectoryPaths() {
    eng::Director* director = eng::Director::getInstance();
    director->setContentScaleFactor(kContentScaleFactor);
    if (eng::GLView* view = director->getOpenGLView())
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, eng::ResolutionPolicy::NO_BORDER);
    // Replaces the list; the writable path is never on it.
    eng::FileUtils::getInstance()->setSearchPaths(resourceSearchPaths());
}

void AppLifecycle::dispatchSplashLaunchAnalyticsEvent() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The counter is read but not raised here; setupAnaylticsEventData does that later, in the
    // start sequence. A first launch that ends before then leaves the counter at 0, so the next
    // launch reports the first splash again.
    if (settings->getIntegerForKey(SettingsKeys::kLifetimeSessions, 0) != 0) return;
    KXCommonController* common = KXCommonController::getInstance();

    eng::Dictionary* publisherParameters = common->getNanoFirebaseParamsDictionary(true, false);
    publisherParameters->setObject(eng::String::create(""), "Acquisition_Source");
    publisherParameters->setObject(eng::String::create(""), "Installation_Source");
    GameManager::sharedGameManager()->_logEvent("Firstlaunch_Splash_Screen_Open", publisherParameters);

    eng::Dictionary* parameters = eng::Dictionary::create();
    // The placeholder user is sent when no device id has been stored yet.
    parameters->setObject(eng::String::create(settings->getStringForKey(SettingsKeys::kDeviceId, "dummy_user")),
                          "userId");
    common->getKXEventLogger()->logFlurryEvent("First_splash_screen_Open", parameters, false);
    common->setGameUIState(GAME_UI_STATE_SPLASH);
}

void AppLifecycle::setupAnaylticsEventData() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    // The stored number counts earlier launches, so the first launch reads 0 and gets 1, and the
    // second reads 1 and gets 2. The new value is flushed at once, so it is written out before the
    // rest of the start sequence runs.
    const int sessions = settings->getIntegerForKey(SettingsKeys::kLifetimeSessions, 0) + 1;
    settings->setIntegerForKey(SettingsKeys::kLifetimeSessions, sessions);
    settings->flush();
    // Zero means that no install day has been recorded. Once a day number is stored this branch is
    // skipped, so later launches leave the original day in place.
    if (settings->getIntegerForKey(SettingsKeys::kInstallDays, 0) == 0) {
        settings->setIntegerForKey(SettingsKeys::kInstallDays, static_cast<int>(getDaysSinceEpoch()));
        settings->flush();
    }
    const bool online = KX::Helper::isInternetConnected();
    KXShellController* shell = KXShellController::getInstance();
    // Compares the raised count, so 1 is the first launch. Only that launch also sends the
    // "Firstlaunch_User" event with the connection state.
    if (sessions == 1) {
        shell->logFlurryEvent(online ? "First_Launch_User_Online" : "First_Launch_User_Offline", nullptr, false);
        eng::Dictionary* parameters = KXCommonController::getInstance()->getPicoFirebaseParamsDictionary();
        parameters->setObject(eng::String::create(onlineText(online)), "User_type");
        GameManager::sharedGameManager()->_logEvent("Firstlaunch_User", parameters);
    } else {
        shell->logFlurryEvent(online ? "Launch_User_Online" : "Launch_User_Offline", nullptr, false);
    }
}

// Must run while a scene is already on screen, because both branches replace it. The launch is
// counted first, then the shell loads its data and sets up its controllers, and only afterwards is
// the shell asked which scene to show.
void AppLifecycle::startTQSequence() {
    // Set before the work below, so hasStarted() already answers true while the sequence is still
    // running.
    started = true;
    setupAnaylticsEventData();
    KXShellController* shell = KXShellController::getInstance();
    shell->updateGameData();
    shell->setupGameDataControllers();

    ScreenState* screen = ScreenState::getInstance();
    // Only requests the entry advertisement; nothing in this sequence waits for it or shows it.
    if (screen->canShowInterstitial(INTERSTITIAL_ENTRY)) screen->loadInterstitialAd(INTERSTITIAL_ENTRY);

    eng::Director* director = eng::Director::getInstance();
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (shell->isFirstGameLaunch()) {
        TutorialScreen* tutorial = TutorialScreen::create(shell);
        if (tutorial) {
            // The tutorial gets the shell's logging function before it becomes the running scene,
            // so the function is in place when the scene starts.
            tutorial->setFuncLogFlurryEvent(shell->getFuncLogFlurryEvent());
            director->replaceScene(tutorial);
        }
        settings->setBoolForKey(SettingsKeys::kPartnershipUnlocked, false);
        settings->flush();
    } else {
        // The shell scene is put in place before its UI flow starts, and the home screen state is
        // set last.
        director->replaceScene(KXShellScene::createScene(shell->getUIOverlaysManager()));
        shell->startShellUIFlow();
        KXCommonController::getInstance()->setGameUIState(GAME_UI_STATE_HOME_SCREEN);
    }

    // Sent after either branch. The connection is asked for again here, so the answer can differ
    // from the one logged in setupAnaylticsEventData.
    eng::Dictionary* parameters = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    parameters->setObject(eng::String::create(onlineText(KX::Helper::isInternetConnected())), "User_Status");
    GameManager::sharedGameManager()->_logEvent("Start_session", parameters);
}

// Closes the analytics session first, then pauses a running match and stores the user data. The
// session event reads its values from the shared controllers, so it is put together before the
// shell is told about the abandoned game.
void AppLifecycle::applicationDidEnterBackground() {
    ScreenState::getInstance()->setAppEnteringBackgroundTimeStamp();
    KXCommonController* common = KXCommonController::getInstance();
    KXShellController* shell = KXShellController::getInstance();

    eng::Dictionary* parameters = common->getFirebaseParamsDictionary();
    const std::string lastScreen = common->getLastScreenName();
    parameters->setObject(eng::String::create(lastScreen), "Previous_User_Page");
    parameters->setObject(eng::String::create(boolToString(lastScreen == "ads_screen")), "Ads_Impact");
    // Seconds since launch or since the last return to the foreground, whichever is later, as both
    // reset the start time. With a start at 1000 and a clock at 1090.5 the session lasted 90.5
    // seconds.
    const double away = currentTime() - static_cast<double>(common->getGameStartTime());
    parameters->setObject(getFormattedTime(static_cast<float>(away)), "Session_Time");
    parameters->setObject(eng::String::create(shell->getIsDailyBonusCollectedInThisSession() ? "Yes" : "No"),
                          "Collect_Daily_Bonus");
    GameManager::sharedGameManager()->_logEvent("Game_End_Session", parameters);
    shell->dispatchGameAbandonedEvent();

    eng::log("applicationDidEnterBackground called");
    if (shell->isGamePlayPauseEnabled()) {
        eng::log("MATCH_PAUSE_EVENT fired");
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("pauseMatchNotification");
    }
    // Nothing is written while the shell is still loading or before its user data controller
    // exists.
    if (!shell->isAppLoading() && shell->getUserDataControllerObject()) {
        eng::log(
            "applicationDidEnterBackground() writeToUserDataJSON(), isAppLoading = false && "
            "getUserDataControllerObject "
            "exists");
        shell->getUserDataControllerObject()->writeToUserDataJSON();
    } else {
        eng::Director::getInstance()->stopAnimation();
        eng::AudioEngine::getInstance()->pauseBackgroundMusic();
    }
}

// Repeats the match pause and the save of applicationDidEnterBackground under the same conditions,
// but sends no session event, so losing focus alone does not end the session in the analytics.
void AppLifecycle::applicationWillResignActive() {
    KXShellController* shell = KXShellController::getInstance();
    if (shell->isGamePlayPauseEnabled())
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("pauseMatchNotification");
    if (!shell->isAppLoading() && shell->getUserDataControllerObject())
        shell->getUserDataControllerObject()->writeToUserDataJSON();
}

// Begins a new session without a new launch: the start time is reset and "Start_session" is sent
// again, while the stored launch counter stays as it is.
void AppLifecycle::applicationWillEnterForeground() {
    eng::Director::getInstance()->startAnimation();
    ScreenState::getInstance()->updateLastAdShownTimestampOnEnteringForeground();
    // Cleared so that the next "Game_End_Session" answers for this session alone and not for a
    // bonus collected before the app went away.
    KXShellController::getInstance()->setIsDailyBonusCollectedInThisSession(false);
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();

    KXCommonController* common = KXCommonController::getInstance();
    eng::Dictionary* parameters = common->getFirebaseParamsDictionary();
    parameters->setObject(eng::String::create(onlineText(KX::Helper::isInternetConnected())), "User_Status");
    common->setGameStartTime(wholeSecondsNow());
    GameManager::sharedGameManager()->_logEvent("Start_session", parameters);
}

// The leading :: picks the free function of the same name. Without it the method would call itself
// without end.
void AppLifecycle::addLoaderScreen() { ::addLoaderScreen(); }

void AppLifecycle::removeLoaderScreen(float dt) { ::removeLoaderScreen(dt); }

void AppLifecycle::syncUserDataCompletedEventListener(eng::EventCustom*) {
    eng::Director* director = eng::Director::getInstance();
    // The loader goes away 0.1 seconds later instead of inside the event's own dispatch. Passing
    // this object as the target lets the destructor cancel the task.
    director->getScheduler()->scheduleOnce([this](float dt) { removeLoaderScreen(dt); }, this, 0.1f,
                                           "removeLoaderScreen");
    if (syncUserDataCompletedListener) {
        director->getEventDispatcher()->removeEventListener(syncUserDataCompletedListener);
        // Clearing the pointer makes a second call skip the removal of a listener that is already
        // gone.
        syncUserDataCompletedListener = nullptr;
    }
}
