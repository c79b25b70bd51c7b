/*
 * Drives the six derby through the arcade flow, with a null check on the scene before each
 * hand-over. It differs from the other arcade type shown here in its silent treatment of a ball on
 * the stumps, in hiding both sets of stumps, and in sending the striker off after the score
 * animation. The banner takes two steps: ArcadeGameFlow first looks at the runs, then
 * StandardGameFlow may play the kind held in scoreBannerKind.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/SixDerbyGameType.h"

#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"

void SixDerbyGameType::init(eng::Node*) {}

// Reset and first setup share one path, which schedules the arcade loop.
void SixDerbyGameType::resetState(eng::Node* scene) { setupGameplayScene(scene); }

void SixDerbyGameType::ballHitStumpsEvent(eng::Node* scene) {
    // HUD_None leaves no dismissal kind behind, where the no dots type would preset
    // HUD_Out_Bowled.
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->scoreBannerKind = HUD_None;
}

// No broken stumps, no sound and no appeal in the derby.
void SixDerbyGameType::bowled(eng::Node*) {}

void SixDerbyGameType::playBallScoreAnimation(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    // The banner is played only when playBannerByRuns returns true, and playBanner still skips the
    // hat-trick kind.
    if (gamePlay && ArcadeGameFlow::playBannerByRuns(gamePlay)) StandardGameFlow::playBanner(gamePlay);
}

void SixDerbyGameType::setupStadium(eng::Node* stadiumLayer) { ArcadeGameFlow::addNetBowlers(stadiumLayer); }

// The stumps and the umpire are each checked for null because a scene may lack them; the fielders
// in the list must all be valid pointers.
void SixDerbyGameType::hideIngameObjectsBasedOnLevelType(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    if (gamePlay->battingStumps) gamePlay->battingStumps->setVisible(false);
    for (Fielder* fielder : gamePlay->fielders) fielder->setVisible(false);
    if (gamePlay->umpire) gamePlay->umpire->setVisible(false);
    if (gamePlay->bowlingStumps) gamePlay->bowlingStumps->setVisible(false);
}

void SixDerbyGameType::playBowlerAnimation(eng::Node* scene) {
    // Runs on every call, without the isPlayingBowlerAnimation check that the no dots type makes.
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->setStumps(false);
}

// The derby's last ball: the striker walks off at once.
void SixDerbyGameType::ballScoreAnimationCompleted(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    // The argument is the delay, so 0.0f starts the walk without waiting.
    if (gamePlay && gamePlay->batsman) gamePlay->batsman->playWalkOffAnimation(0.0f);
}

void SixDerbyGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::scheduleArcadeLoop(gamePlay);
}

void SixDerbyGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::bowl(gamePlay);
}

void SixDerbyGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void SixDerbyGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene))
        ArcadeGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void SixDerbyGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::removePaginationMenu(gamePlay, type);
}

void SixDerbyGameType::delayIntervalExpiredEventListener(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::delayIntervalExpiredEventListener(gamePlay, event);
}
