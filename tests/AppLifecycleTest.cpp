#include "Classes/AppLifecycle.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Managers/ServerSettings.h"
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "host/MatchDriver.h"
#include "http/TestHttpServer.h"
#include "support/GameLaunchTest.h"

namespace {

// The accessors fetch the singletons anew at each call, so a test can use them before and after
// the launch without holding a pointer across it.
class AppLifecycleTest : public kxtest::GameLaunchTest {
protected:
    eng::UserDefault* settings() { return eng::UserDefault::getInstance(); }
    eng::Director* director() { return eng::Director::getInstance(); }
    KXShellController* shell() { return KXShellController::getInstance(); }

    // Names sent to the session channel (through the once-only gate), in order.
    std::vector<std::string> sessionEvents() {
        // Both log methods are picked in one pass over all calls, which keeps the order between
        // them. Two separate searches would lose it, and the checks on back() depend on it.
        std::vector<std::string> names;
        for (const hostapp::CallRecord& call : host().calls().all())
            if (call.method == "logFlurryEvent" || call.method == "logFlurryEventWithParams")
                names.push_back(call.argument(0));
        return names;
    }
    // Names sent to the publisher channel, in order.
    std::vector<std::string> publisherEvents() {
        // The first argument of a recorded logEvent call is the event name, the second its
        // parameters.
        std::vector<std::string> names;
        for (const hostapp::CallRecord& call : host().calls().find("logEvent")) names.push_back(call.argument(0));
        return names;
    }
    // The parameters (indented JSON) of the last publisher event of that name.
    std::string publisherParameters(const std::string& name) {
        // Later matches overwrite earlier ones, so the last event of that name wins. With no such
        // event the text stays empty, and a hasPair check on it fails.
        std::string parameters;
        for (const hostapp::CallRecord& call : host().calls().find("logEvent"))
            if (call.argument(0) == name) parameters = call.argument(1);
        return parameters;
    }
    // The search paths as the game names them, under the resource root.
    static std::vector<std::string> installedSearchPaths() {
        // Cuts the root and one trailing slash, so that root plus "Sounds/" reads "Sounds". A path
        // outside the root keeps its full text.
        const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
        std::vector<std::string> paths;
        // Taken by value because the copy is edited; the list held by FileUtils stays as it is.
        for (std::string path : eng::FileUtils::getInstance()->getSearchPaths()) {
            if (path.compare(0, root.size(), root) == 0) path.erase(0, root.size());
            if (!path.empty() && path.back() == '/') path.pop_back();
            paths.push_back(path);
        }
        return paths;
    }
    static bool contains(const std::vector<std::string>& names, const std::string& name) {
        for (const std::string& entry : names)
            if (entry == name) return true;
        return false;
    }
    static bool hasPair(const std::string& json, const std::string& key, const std::string& value) {
        // A plain text search, not a parse: the spaces around the colon must match the game's JSON
        // writer, and only string values are found. Key User_type with value Offline looks for
        // "User_type" : "Offline".
        return json.find("\"" + key + "\" : \"" + value + "\"") != std::string::npos;
    }
};

TEST_F(AppLifecycleTest, LaunchSetsUpTheDisplayThePathsAndTheSplash) {
    ASSERT_TRUE(launch());

    eng::GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "My Game");
    EXPECT_FALSE(director()->isDisplayStats());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 0.56f);
    EXPECT_EQ(view->getDesignResolutionSize().width, 1536.0f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 2048.0f);
    EXPECT_EQ(view->getResolutionPolicy(), eng::ResolutionPolicy::NO_BORDER);
    const eng::GLContextAttrs attrs = eng::GLView::getGLContextAttrs();
    // The six values are compared as one list, so a failure prints them together.
    EXPECT_EQ(std::vector<int>({attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth, attrs.stencil}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));

    const std::vector<std::string> paths = installedSearchPaths();
    // Fatal on a mismatch, because the fixed indexes below would read past the end of a shorter
    // list.
    ASSERT_EQ(paths.size(), 40u);
    EXPECT_EQ(paths.front(), "ShellResources/iPhonehd");
    EXPECT_EQ(paths[1], "EngineResources/iPhonehd");
    EXPECT_EQ(paths[26], "drawable");
    EXPECT_EQ(paths[27], "Sounds");
    EXPECT_EQ(paths.back(), "BallAnimations/engine_ball_flights_SHOT_RESULTS_twos");
    // Starts at 1 because entry 0 is the one compared against. Only the front path is checked for
    // a repeat.
    for (size_t i = 1; i < paths.size(); ++i) EXPECT_NE(paths[i], paths.front()) << "listed twice at " << i;
    // The packaged data is found through them.
    EXPECT_FALSE(eng::FileUtils::getInstance()->fullPathForFilename("levelsData.json").empty());

    EXPECT_EQ(KXCommonController::getInstance()->getGameStartTime(), static_cast<unsigned>(currentTime()));
    EXPECT_EQ(host().calls().count("startFlurrySession"), 1u);
    // The running scene is looked at only after a frame has been stepped.
    director()->stepFrame();
    ASSERT_NE(director()->getRunningScene(), nullptr);
    ASSERT_EQ(director()->getRunningScene()->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<KXAndroidLoadingScreen*>(director()->getRunningScene()->getChildren().front()), nullptr);
}

TEST_F(AppLifecycleTest, LaunchKeepsAViewThatExistsAndPathsDoNotDependOnTheFrame) {
    eng::GLView* view = eng::GLView::createWithName("Activity view");
    // A landscape frame, set before the launch. The design width must still be 1536, and the paths
    // must equal the list of a function that is given no frame size at all.
    view->setFrameSize(2048.0f, 1536.0f);
    director()->setOpenGLView(view);
    ASSERT_TRUE(launch());
    EXPECT_EQ(director()->getOpenGLView(), view);
    EXPECT_EQ(view->getDesignResolutionSize().width, 1536.0f);
    EXPECT_EQ(installedSearchPaths(), AppLifecycle::resourceSearchPaths());
}

TEST_F(AppLifecycleTest, AFreshInstallShowsTheTutorialAfterTheSplash) {
    ASSERT_TRUE(launch());
    // During the splash nothing has been counted yet: the first-splash events go out.
    EXPECT_EQ(settings()->getIntegerForKey("lifetime_sessions", 0), 0);
    EXPECT_TRUE(contains(sessionEvents(), "First_splash_screen_Open"));
    EXPECT_TRUE(contains(publisherEvents(), "Firstlaunch_Splash_Screen_Open"));
    EXPECT_TRUE(hasPair(publisherParameters("Firstlaunch_Splash_Screen_Open"), "Installation_Source", ""));
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_SPLASH);

    // Taken after launch() so that the difference below covers only the flushes of the splash's
    // end.
    const unsigned flushesBefore = settings()->getFlushCount();
    ASSERT_TRUE(runSplash());
    EXPECT_EQ(settings()->getIntegerForKey("lifetime_sessions", 0), 1);
    EXPECT_EQ(settings()->getIntegerForKey("install_days", 0), static_cast<int>(getDaysSinceEpoch()));
    // The defaults passed here and in the next check are the opposite of what is expected, so a
    // key that was never written fails the check instead of passing by its default.
    EXPECT_FALSE(settings()->getBoolForKey("is_partnership_unlocked", true));
    EXPECT_TRUE(settings()->getBoolForKey("first_spash", false));
    // "first_spash", the two counters and the partnership flag each asked for a flush.
    EXPECT_GE(settings()->getFlushCount(), flushesBefore + 4);

    EXPECT_NE(dynamic_cast<TutorialScreen*>(director()->getRunningScene()), nullptr);
    auto* tutorial = static_cast<TutorialScreen*>(director()->getRunningScene());
    // Checked before the call below, which needs a functor that is set. The tutorial logs through
    // this functor, and the event must come out on the session channel of the host.
    ASSERT_TRUE(static_cast<bool>(tutorial->getFuncLogFlurryEvent()));
    tutorial->getFuncLogFlurryEvent()("Tutorial_abandon", nullptr, false);
    EXPECT_EQ(sessionEvents().back(), "Tutorial_abandon");

    // This test never sets the host's connection flag, and the launch is then reported as offline.
    // The first-launch event takes the place of the ordinary one; both must not be sent.
    EXPECT_TRUE(contains(sessionEvents(), "First_Launch_User_Offline"));
    EXPECT_FALSE(contains(sessionEvents(), "Launch_User_Offline"));
    EXPECT_TRUE(contains(publisherEvents(), "Firstlaunch_User"));
    EXPECT_TRUE(hasPair(publisherParameters("Firstlaunch_User"), "User_type", "Offline"));
    // The session start is the last publisher event, after the first-launch one.
    EXPECT_EQ(publisherEvents().back(), "Start_session");
    EXPECT_TRUE(hasPair(publisherParameters("Start_session"), "User_Status", "Offline"));
}

TEST_F(AppLifecycleTest, TheStartSequenceBuildsTheShellsDataManagers) {
    // A save with three challenges unlocked.
    std::string save = kxtest::readFile(kxtest::resourcesDir() + "/json/userData.json");
    const std::string unlocked = "\"unlockedChallenges\" : \"1\"";
    // Must hold before the replace: find() would return npos, and std::string::replace throws for
    // a position past the end. The searched text includes the spaces around the colon.
    ASSERT_NE(save.find(unlocked), std::string::npos);
    save.replace(save.find(unlocked), unlocked.size(), "\"unlockedChallenges\" : \"3\"");
    kxtest::writeFile(writable("userData.json"), save);
    ASSERT_TRUE(launchGame());
    EXPECT_FALSE(shell()->isAppLoading());
    EXPECT_NE(shell()->getTeamDataControllerObject(), nullptr);
    EXPECT_NE(shell()->getLevelDataControllerObject(), nullptr);
    EXPECT_NE(shell()->getItemsDataControllerObject(), nullptr);
    ASSERT_NE(shell()->getUserDataControllerObject(), nullptr);
    EXPECT_NE(shell()->getUserDataControllerObject()->getUserData(), nullptr);
    EXPECT_NE(shell()->getHelpDataControllerObject(), nullptr);
    EXPECT_NE(shell()->getAttributesController(), nullptr);
    EXPECT_NE(shell()->getUpsellPromptManager(), nullptr);
    EXPECT_EQ(settings()->getStringForKey("appVersion", ""), "1.0.0");
    EXPECT_GT(KXSoundManager::sharedManager()->getPreloadCount(), 0u);
    // The save's unlocked challenges are marked in the level catalogue.
    CLevelDataManager* levels = shell()->getLevelDataControllerObject();
    // Three unlocked challenges put the border between level 3 and level 4, so one level on each
    // side is checked.
    EXPECT_TRUE(levels->getLevelDataInfo("3")->isLevelUnlocked());
    EXPECT_FALSE(levels->getLevelDataInfo("4")->isLevelUnlocked());
}

TEST_F(AppLifecycleTest, ALaterLaunchShowsTheShell) {
    useReturningPlayer();
    // Online, the game-data update asks the data server, which has nothing newer.
    const std::string documents = writable("server/");
    // The folder is made empty, so the server has no file to offer. mkdir also fails if the folder
    // already exists, which would mean it might not be empty.
    ASSERT_EQ(::mkdir(documents.c_str(), 0755), 0);
    kxtest::TestHttpServer server;
    ASSERT_TRUE(server.start(documents));
    // The address and the connection flag are set ahead of the launch, so the update that runs
    // during it already asks the local server.
    ServerSettings::getInstance()->setStaticDataBaseUrl(server.baseUrl());
    host().registry().setBoolean("isInternetConnected", true);
    ASSERT_TRUE(launch());
    EXPECT_FALSE(contains(sessionEvents(), "First_splash_screen_Open"));
    EXPECT_FALSE(contains(publisherEvents(), "Firstlaunch_Splash_Screen_Open"));
    ASSERT_TRUE(runSplash());

    // The count goes on from the stored one. A fresh install ends the same sequence with 1.
    EXPECT_EQ(settings()->getIntegerForKey("lifetime_sessions", 0), 2);
    EXPECT_EQ(settings()->getIntegerForKey("install_days", 0), 20000);
    // With true as the default this fails only when the key holds false, the value that a fresh
    // install writes at this point.
    EXPECT_TRUE(settings()->getBoolForKey("is_partnership_unlocked", true));
    EXPECT_TRUE(contains(sessionEvents(), "Launch_User_Online"));
    EXPECT_FALSE(contains(sessionEvents(), "First_Launch_User_Online"));
    EXPECT_FALSE(contains(publisherEvents(), "Firstlaunch_User"));
    EXPECT_TRUE(hasPair(publisherParameters("Start_session"), "User_Status", "Online"));

    eng::Scene* running = director()->getRunningScene();
    ASSERT_NE(running, nullptr);
    // The layer is found by its name among the scene's children, so a renamed layer fails here
    // even if the right scene is running.
    auto* layer = dynamic_cast<KXShellScene*>(running->getChildByName("shellBgSceneLayer"));
    ASSERT_NE(layer, nullptr);
    // The overlays hang on this layer, not directly on the scene.
    EXPECT_EQ(shell()->getUIOverlaysManager()->getParent(), layer);
    EXPECT_EQ(eng::AudioEngine::getInstance()->getCurrentMusic(), "menu_music_loop.mp3");
    EXPECT_EQ(KXCommonController::getInstance()->getGameUIState(), GAME_UI_STATE_HOME_SCREEN);
}

TEST_F(AppLifecycleTest, GoingToTheBackgroundDuringTheSplashWritesNoSaveAndStopsTheAnimation) {
    ASSERT_TRUE(launch());
    // Music is started by hand so that there is something to pause during the splash.
    eng::AudioEngine::getInstance()->playBackgroundMusic("menu_music_loop.mp3", true);
    host().enterBackground();
    // During the splash the background stops both the animation and the music, and the foreground
    // must undo both. In the menu the same call leaves them running.
    EXPECT_FALSE(director()->isAnimating());
    EXPECT_TRUE(eng::AudioEngine::getInstance()->isMusicPaused());
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json")));
    EXPECT_TRUE(contains(sessionEvents(), "Splash_Screen_Abandon"));

    host().enterForeground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isMusicPaused());
}

// The counterpart of the splash case: the same host call takes another path once the game is past
// the splash, where it writes the save and does not touch the director or the audio.
TEST_F(AppLifecycleTest, GoingToTheBackgroundInTheMenuWritesTheSaveAndLeavesTheAnimation) {
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    host().enterBackground();
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_FALSE(eng::AudioEngine::getInstance()->isMusicPaused());
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json")));
    EXPECT_TRUE(contains(sessionEvents(), "Home_Screen_Abandon"));
}

TEST_F(AppLifecycleTest, TheBackgroundAnalyticsMeasureTheSession) {
    struct Case {
        const char* lastScreen;
        bool bonusCollected;
        // The time that passes between the foreground and the background call, which is the length
        // of the measured session.
        double secondsAway;
        const char* adsImpact;
        const char* bonus;
        // Hours without padding, then minutes and seconds with two digits: 3725 = 1 * 3600 + 2 *
        // 60 + 5 gives "1:02:05", and 59 gives "0:00:59".
        const char* sessionTime;
    };
    const Case cases[] = {
        {"ads_screen", false, 3725, "true", "No", "1:02:05"},
        {"home_screen", true, 59, "false", "Yes", "0:00:59"},
    };
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastScreen);
        // Must come before the values below are set, since the foreground also clears the daily
        // bonus flag. Without it the second case would go on from the first and measure at least
        // 3725 + 59 = 3784 seconds, "1:03:04".
        host().enterForeground();  // a new session measure starts here
        KXCommonController::getInstance()->setLastScreenName(c.lastScreen);
        shell()->setIsDailyBonusCollectedInThisSession(c.bonusCollected);
        // The engine clock is moved instead of waited on, so the session length is exact.
        eng::clock::setTime(eng::clock::now() + c.secondsAway);
        host().enterBackground();
        const std::string parameters = publisherParameters("Game_End_Session");
        EXPECT_TRUE(hasPair(parameters, "Previous_User_Page", c.lastScreen)) << parameters;
        EXPECT_TRUE(hasPair(parameters, "Ads_Impact", c.adsImpact)) << parameters;
        EXPECT_TRUE(hasPair(parameters, "Collect_Daily_Bonus", c.bonus)) << parameters;
        EXPECT_TRUE(hasPair(parameters, "Session_Time", c.sessionTime)) << parameters;
    }
}

TEST_F(AppLifecycleTest, TheForegroundStartsANewSession) {
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    // Set so that the foreground has something to clear.
    shell()->setIsDailyBonusCollectedInThisSession(true);
    // Moves the clock away from the launch, so a start time left over from then would not match.
    eng::clock::setTime(eng::clock::now() + 600);
    // Counts all publisher events, not just session starts. One more of them, together with the
    // last name, shows that the foreground sends Start_session and nothing else there.
    const size_t sessionsBefore = host().calls().count("logEvent");
    host().enterForeground();
    EXPECT_FALSE(shell()->getIsDailyBonusCollectedInThisSession());
    EXPECT_EQ(KXCommonController::getInstance()->getGameStartTime(), static_cast<unsigned>(currentTime()));
    EXPECT_EQ(host().calls().count("logEvent"), sessionsBefore + 1);
    EXPECT_EQ(publisherEvents().back(), "Start_session");
}

TEST_F(AppLifecycleTest, ThePauseIsAskedForOnEveryBackgroundWhileItIsEnabled) {
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    int pauses = 0;
    // The listener counts into a local by reference, so the count is valid only while this test
    // runs.
    director()->getEventDispatcher()->addCustomEventListener("pauseMatchNotification",
                                                             [&pauses](eng::EventCustom*) { ++pauses; });
    host().enterBackground();
    EXPECT_EQ(pauses, 1);
    shell()->disableGamePlayPause();
    // Neither way of leaving may ask for the pause while it is disabled: the full background call
    // of the host, and the resign-active callback called directly. The count stays at 1.
    host().enterBackground();
    app()->applicationWillResignActive();
    EXPECT_EQ(pauses, 1);
    // Enabling alone sends nothing, nor does it make up for the requests missed; only the next
    // resign-active call brings the count to 2.
    shell()->enableGamePlayPause();
    app()->applicationWillResignActive();
    EXPECT_EQ(pauses, 2);
}

TEST_F(AppLifecycleTest, ALaunchedGamePlaysAPackagedChallengeAndKeepsItsSaveWhenLeft) {
    useReturningPlayer();
    ASSERT_TRUE(launchGame());
    CLevelData* level = shell()->getLevelDataControllerObject()->getLevelDataInfo("1");
    ASSERT_NE(level, nullptr);
    // The teams are put on the level before the start record is made from it.
    level->setBattingAndBowlingTeamObjects(false);
    MatchStartData* start = MatchStartData::create(level, 1.0f);
    ASSERT_NE(start, nullptr);
    // Sixes off the sweet spot, as the host program taps.
    autoplay::MatchDriver driver(std::vector<autoplay::MatchDriver::Delivery>(600, autoplay::MatchDriver::tapEarly(0)));
    director()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
    // The event only asks for the match; the scene has changed once a frame has been stepped.
    director()->stepFrame();
    ASSERT_NE(autoplay::MatchDriver::scene(), nullptr) << "the match scene replaced the shell";
    ASSERT_TRUE(driver.playToEnd());
    // The end is announced exactly once, and the end record must show that balls were really
    // bowled.
    EXPECT_EQ(driver.endEvents(), 1);
    EXPECT_GT(driver.end().balls, 0u);

    host().enterBackground();
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(writable("userData.json")));
}

}  // namespace
