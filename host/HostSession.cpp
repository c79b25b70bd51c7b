#include "host/HostSession.h"

#include <sys/stat.h>

#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "host-app/HostApp.h"
#include "host/MatchDriver.h"

namespace host {

namespace {

// The packaged resource directories, in the order the app installs them.
const char* const kSearchPaths[] = {
    "ShellResources/iPhonehd",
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

void makeDirectories(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

}  // namespace

void startPlatform(const Options& options) {
    auto* files = eng::FileUtils::getInstance();
    files->setResourceRoot(options.resources);
    files->setSearchPaths(std::vector<std::string>(std::begin(kSearchPaths), std::end(kSearchPaths)));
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
    // As at launch: the common controller reads the copy texts and advertising
    // rules, and the analytics session starts.
    KXCommonController::getInstance()->getKXEventLogger()->startFlurrySession("Analytics");
}

bool loadGameData() {
    KXShellController* shell = KXShellController::getInstance();
    // The start sequence's update: swap in earlier downloads, fetch what is due.
    shell->updateGameData();
    for (int round = 0; round < 300 && shell->getGameDataUtility(); ++round) {
        eng::HttpClient::getInstance()->waitForIdle(100);
        eng::Director::getInstance()->stepFrame();
    }
    if (shell->getGameDataUtility()) eng::log("host: the game-data update is still running; going on without it");

    // The shell's order: teams, levels, items (then their bundles), the save, help.
    shell->installTeamDataController(new CTeamDataManager());
    shell->installLevelDataController(new CLevelDataManager());
    auto* items = new ItemsDataManager();
    shell->installItemsDataController(items);
    if (!items->initializeItemBundlesMap()) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the items bundle map");
    shell->installUserDataController(new CUserDataManager());
    shell->installHelpDataController(new HelpDataManager());

    CUserData* save = shell->getUserDataControllerObject()->getUserData();
    if (!save) {
        eng::log("host: no save model; the game data could not be loaded");
        return false;
    }
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    levels->updateUnlockedFlagForLevels(save->getUnlockedChallengesCount());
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
    level->setBattingAndBowlingTeamObjects(false);
    MatchStartData* start =
        MatchStartData::create(level, shell->getItemsDataControllerObject()->getSkillHandicapValue());
    if (!start) {
        eng::log("host: no match start record for level \"%s\"", options.level.c_str());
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
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);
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

void finish() {
    KXShellController* shell = KXShellController::getInstance();
    if (CUserDataManager* save = shell->getUserDataControllerObject()) {
        eng::log("host: save written: %s", save->writeToUserDataJSON() ? "yes" : "no");
    }
}

}  // namespace host
