#include "KX-Engine/Classes/KX-Engine/GameTypes/BoundariesGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

const StandardGameProfile& BoundariesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Boundaries, true, false};
    return rules;
}

void BoundariesGameType::init(eng::Node*) {}

void BoundariesGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void BoundariesGameType::resetState(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void BoundariesGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playUmpireAndFielderAnimationWithRuns(runs, gamePlay);
}

void BoundariesGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowl(gamePlay);
}

void BoundariesGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitBatsmanEvent(gamePlay, event);
}

void BoundariesGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitStumpsEvent(gamePlay);
}

void BoundariesGameType::batsmanCompletedAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanCompletedAnimation(gamePlay);
}

void BoundariesGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void BoundariesGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

void BoundariesGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, profile());
}

void BoundariesGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void BoundariesGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void BoundariesGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::setupBatsmanBowlingHand(gamePlay);
}

void BoundariesGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

void BoundariesGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, profile());
}
