#include "KX-Engine/Classes/KX-Engine/GameTypes/SixesGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

const StandardGameProfile& SixesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Sixes, false, true};
    return rules;
}

void SixesGameType::init(eng::Node*) {}

void SixesGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void SixesGameType::resetState(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void SixesGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playUmpireAndFielderAnimationWithRuns(runs, gamePlay);
}

void SixesGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowl(gamePlay);
}

void SixesGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitBatsmanEvent(gamePlay, event);
}

void SixesGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitStumpsEvent(gamePlay);
}

void SixesGameType::batsmanCompletedAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanCompletedAnimation(gamePlay);
}

void SixesGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void SixesGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

void SixesGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, profile());
}

void SixesGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void SixesGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void SixesGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::setupBatsmanBowlingHand(gamePlay);
}

void SixesGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

void SixesGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, profile());
}
