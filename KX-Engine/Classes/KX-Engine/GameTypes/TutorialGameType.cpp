#include "KX-Engine/Classes/KX-Engine/GameTypes/TutorialGameType.h"

#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace {

// No counter moves in the tutorial.
const StandardGameProfile kTutorialProfile{};

void scheduleBatsmanStateUpdate(GamePlay* scene) {
    scene->scheduleOnce([scene](float dt) { scene->updateBatsmanState(dt); }, 0.15f, "updateBatsmanState");
}

}  // namespace

void TutorialGameType::init(eng::Node*) {}

void TutorialGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::scheduleArcadeLoop(gamePlay);
}

void TutorialGameType::resetState(eng::Node* scene) { setupGameplayScene(scene); }

// The intact stumps come back with every run-up.
void TutorialGameType::playBowlerAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->setStumps(false);
}

void TutorialGameType::bowl(eng::Node*) {
    // Synchronous: the tutorial screen puts the forced row on the ball before the delivery starts.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ingameBallSelection");
}

void TutorialGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->scoreBannerKind = HUD_Out_Bowled;
}

void TutorialGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

// A tap leaves the menu enabled: the tutorial may ask for the other side in the same ball.
void TutorialGameType::tapButtonPressed(eng::Node*) {}

void TutorialGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

void TutorialGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, kTutorialProfile);
}

void TutorialGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::endMatch(gamePlay);
}

void TutorialGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    if (runs == -1 || ballInOver == 0) {
        scheduleBatsmanStateUpdate(gamePlay);
        // Never a new over: the new-over step (and "gamePlayLoadedEvent") runs once, at the start.
        gamePlay->gamePlayState = runs == -1 ? STATE_BALL_DONE : STATE_READY;
    } else {
        gamePlay->updateBatsmanState(0);
    }
}

// The tutorial screen posts the end of the match at the end of its walk-through.
void TutorialGameType::displayMatchEndScreen(eng::Node*) {}

void TutorialGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

void TutorialGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay || type != PAGINATION_MENU_MATCH_END) return;
    gamePlay->setTapMenuEnabled(false);
    gamePlay->setPauseButtonsEnabled(true);
    if (gamePlay->isMatchEnded) ArcadeGameFlow::endMatch(gamePlay);
    gamePlay->resumeAllSelectors();
}
