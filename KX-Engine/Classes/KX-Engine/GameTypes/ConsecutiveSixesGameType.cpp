#include "KX-Engine/Classes/KX-Engine/GameTypes/ConsecutiveSixesGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

const StandardGameProfile& ConsecutiveSixesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::SixStreak, false, false};
    return rules;
}

void ConsecutiveSixesGameType::init(eng::Node*) {}

void ConsecutiveSixesGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void ConsecutiveSixesGameType::resetState(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void ConsecutiveSixesGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playUmpireAndFielderAnimationWithRuns(runs, gamePlay);
}

void ConsecutiveSixesGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowl(gamePlay);
}

void ConsecutiveSixesGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitBatsmanEvent(gamePlay, event);
}

void ConsecutiveSixesGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitStumpsEvent(gamePlay);
}

void ConsecutiveSixesGameType::batsmanCompletedAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanCompletedAnimation(gamePlay);
}

void ConsecutiveSixesGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void ConsecutiveSixesGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

void ConsecutiveSixesGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, profile());
}

void ConsecutiveSixesGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void ConsecutiveSixesGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void ConsecutiveSixesGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::setupBatsmanBowlingHand(gamePlay);
}

void ConsecutiveSixesGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

void ConsecutiveSixesGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, profile());
}
