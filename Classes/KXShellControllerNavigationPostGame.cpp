// The router's rows of the post-game screens: leaving them, back to the menu
// ("next") or for another try at the same match ("restart"), and the batsman
// animation screen.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Start/KXShellScene.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/String.h"

namespace {

// The loader overlay's tag on the running scene.
constexpr int kLoaderTag = 10;

// Starts the menu music and swaps the running scene for a shell scene built on the same overlay
// manager, so the overlay stack outlives the match scene. If no scene can be created, the running
// one stays.
void backToShellScene(KXShellController& shell) {
    KXSoundManager::sharedManager()->playBackgroundMusic("menu_music_loop.mp3", 3.0f);
    if (eng::Scene* scene = KXShellScene::createScene(shell.getUIOverlaysManager()))
        eng::Director::getInstance()->replaceScene(scene);
}

// The text in the press chooses the way out: "next" goes to the main menu, "restart" closes the
// screen and plays the match again, and any other text closes it and calls enableGamePlayPause. A
// press without text does nothing.
ScreenName leaveEndlessPostGame(KXShellController& shell, const NavigationPress& press, PushFlags) {
    const std::string* action = press.data.text();
    if (!action) return SCREEN_NONE;
    if (*action == "next") {
        backToShellScene(shell);
        logFirstOrRepeat(shell, "First_Partnership_End_Main_Menu", "Partnership_End_Main Menu");
        // The overlay is not closed on this path; the main menu's row is registered to replace all
        // screens.
        return SCREEN_MAIN_MENU;
    }
    shell.closeOverlay(press.source);
    if (*action == "restart") {
        shell.dispatchMatchRestartEvent();
        logFirstOrRepeat(shell, "First_Partnership_End_Playagain", "Partnership_End_Playagain");
    } else {
        shell.enableGamePlayPause();
    }
    return SCREEN_NONE;
}

// Here "next" returns to the challenge selection, and any other text counts as a retry. A press
// without text changes nothing.
ScreenName leaveChallengePostGame(KXShellController& shell, const NavigationPress& press, PushFlags) {
    const std::string* action = press.data.text();
    if (!action) return SCREEN_NONE;
    if (*action == "next") {
        ScreenState::getInstance()->setMatchStartBoolean(false);
        // The check stands before the scene is replaced, because the loader is a child of the
        // running scene and could not be found there afterwards.
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        // A request still in flight keeps the player where he is.
        if (running && running->getChildByTag(kLoaderTag)) return SCREEN_NONE;
        shell.enableGamePlayPause();
        shell.enableDataSyncing();
        KXSoundManager::sharedManager()->switchSoundEffects(true);
        backToShellScene(shell);
        // The stack is restored once the shell scene is in place, and only then is the post-game
        // overlay closed, so the challenge selection follows on a restored stack.
        if (UIOverlaysManager* stack = shell.getUIOverlaysManager()) stack->restoreAllOverlays();
        shell.closeOverlay(press.source);
        logFirstOrRepeat(shell, "First_L1_Challenge_Complete_go", "Challenge_Endgo");
        return SCREEN_CHALLENGE_SELECT;
    }
    logFirstOrRepeat(shell, "First_L1_Challenge_Complete_retry", "Challenge_Endretry");
    shell.closeOverlay(press.source);
    KXCommonController* common = KXCommonController::getInstance();
    eng::Dictionary* parameters = common->getFirebaseParamsDictionary();
    CLevelDataManager* levels = shell.getLevelDataControllerObject();
    // Without a selected challenge the event is still logged, with an empty text as its
    // "Challenge_no".
    CLevelData* level = levels ? levels->getSelectedChallengeModel() : nullptr;
    parameters->setObject(eng::String::create(level ? level->getLevelId() : ""), "Challenge_no");
    parameters->setObject(eng::String::create(common->getPreChallengeUpgradeDone() ? "true" : "false"),
                          "Pre_Challenge_Upgrades_done");
    parameters->setObject(eng::String::create("true"), "Retry");
    parameters->setObject(eng::String::create("true"), "Repeat");
    GameManager::sharedGameManager()->_logEvent("Challenge_Start", parameters);
    // The restart comes last, after the overlay is closed and the event is filled from the
    // challenge that was just played.
    shell.dispatchMatchRestartEvent();
    return SCREEN_NONE;
}

}  // namespace

// The first two rows handle presses made on a post-game screen; the last one opens the animation
// screen from anywhere, with no handler of its own.
void addPostGameNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({SCREEN_INFINITE_POST_GAME, SCREEN_NONE, kOverCurrent, &leaveEndlessPostGame});
    routes.push_back({SCREEN_CHALLENGE_POST_GAME, SCREEN_NONE, kOverCurrent, &leaveChallengePostGame});
    routes.push_back({kAnySource, SCREEN_BATSMAN_SPINE_TEST, kHideOthers, &openPlainScreen});
}
