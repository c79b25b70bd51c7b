#include "KX-Engine/Classes/KX-Engine/GameTypes/SixDerbyGameType.h"

#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

void SixDerbyGameType::init(eng::Node*) {}

void SixDerbyGameType::resetState(eng::Node* scene) { setupGameplayScene(scene); }

void SixDerbyGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->scoreBannerKind = HUD_None;
}

// No broken stumps, no sound and no appeal in the derby.
void SixDerbyGameType::bowled(eng::Node*) {}

void SixDerbyGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::playBannerByRuns(gamePlay);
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
