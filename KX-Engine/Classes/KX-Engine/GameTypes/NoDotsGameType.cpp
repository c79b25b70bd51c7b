/*
 * Routes the game type's callbacks to a GamePlay scene. The handlers that take the scene go
 * through sceneOf and do nothing when it gives null. The loop, the delivery, the state after a
 * ball and the menus are handed to ArcadeGameFlow, while the walk-off borrows the standard flow.
 * What is decided here is the hit or miss banner and which figures stay hidden, with
 * scoreBannerKind on the scene carrying the banner choice.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/NoDotsGameType.h"

#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

void NoDotsGameType::init(eng::Node*) {}

// A reset takes the same path as the first setup, so the arcade loop is scheduled again.
void NoDotsGameType::resetState(eng::Node* scene) { setupGameplayScene(scene); }

// playBallScoreAnimation replaces this kind with a hit or a miss, so a bowled ball booked as -1 is
// shown as HUD_Miss.
void NoDotsGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->scoreBannerKind = HUD_Out_Bowled;
}

void NoDotsGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->playCheerOnFour(0);
}

void NoDotsGameType::playBallScoreAnimation(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    // A wicket (-1) and a dot (0) both count as a miss; any other result, such as 1 or 4, is a
    // hit.
    const bool scored = gamePlay->ballResult != -1 && gamePlay->ballResult != 0;
    gamePlay->scoreBannerKind = scored ? HUD_Hit : HUD_Miss;
    // Posted before the banner is played, and not at all for a miss.
    if (scored) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("scoreAnimationStarted");
    gamePlay->playScoreBanner(gamePlay->scoreBannerKind);
}

void NoDotsGameType::setupStadium(eng::Node* stadiumLayer) { ArcadeGameFlow::addNetBowlers(stadiumLayer); }

void NoDotsGameType::hideIngameObjectsBasedOnLevelType(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    if (gamePlay->umpire) gamePlay->umpire->setVisible(false);
    // The umpire may be null, but the entries of fielders are used unchecked and must not be.
    for (Fielder* fielder : gamePlay->fielders) fielder->setVisible(false);
}

void NoDotsGameType::playBowlerAnimation(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    // While the bowler's animation is running the stumps are left as they are.
    if (gamePlay && !gamePlay->isPlayingBowlerAnimation) gamePlay->setStumps(false);
}

void NoDotsGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void NoDotsGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::scheduleArcadeLoop(gamePlay);
}

void NoDotsGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::bowl(gamePlay);
}

void NoDotsGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void NoDotsGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene))
        ArcadeGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void NoDotsGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::removePaginationMenu(gamePlay, type);
}

void NoDotsGameType::delayIntervalExpiredEventListener(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::delayIntervalExpiredEventListener(gamePlay, event);
}
