#include "KX-Engine/Classes/KX-Engine/GameTypes/ChaseGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

const StandardGameProfile& ChaseGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, true, false};
    return rules;
}

void ChaseGameType::init(eng::Node*) {}

void ChaseGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void ChaseGameType::resetState(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void ChaseGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playUmpireAndFielderAnimationWithRuns(runs, gamePlay);
}

void ChaseGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowl(gamePlay);
}

void ChaseGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitBatsmanEvent(gamePlay, event);
}

void ChaseGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitStumpsEvent(gamePlay);
}

void ChaseGameType::batsmanCompletedAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanCompletedAnimation(gamePlay);
}

void ChaseGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void ChaseGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

void ChaseGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, profile());
}

void ChaseGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void ChaseGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void ChaseGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::setupBatsmanBowlingHand(gamePlay);
}

void ChaseGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

void ChaseGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, profile());
}
