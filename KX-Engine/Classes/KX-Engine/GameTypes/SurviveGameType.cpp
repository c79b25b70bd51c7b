#include "KX-Engine/Classes/KX-Engine/GameTypes/SurviveGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

const StandardGameProfile& SurviveGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, false, true};
    return rules;
}

void SurviveGameType::init(eng::Node*) {}

void SurviveGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void SurviveGameType::resetState(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void SurviveGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playUmpireAndFielderAnimationWithRuns(runs, gamePlay);
}

void SurviveGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowl(gamePlay);
}

void SurviveGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitBatsmanEvent(gamePlay, event);
}

void SurviveGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitStumpsEvent(gamePlay);
}

void SurviveGameType::batsmanCompletedAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanCompletedAnimation(gamePlay);
}

void SurviveGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void SurviveGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

void SurviveGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, profile());
}

void SurviveGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void SurviveGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void SurviveGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::setupBatsmanBowlingHand(gamePlay);
}

void SurviveGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

void SurviveGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, profile());
}
