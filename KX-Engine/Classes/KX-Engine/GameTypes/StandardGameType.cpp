/*
 * Forwards the virtual calls of a standard level to the static functions of StandardGameFlow. Each
 * forwarding method first turns the node into a GamePlay with sceneOf and drops the call when that
 * gives null, which is the check the flow itself relies on. No match state is kept here; the
 * profile is passed on only where the rules differ.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

// Nothing to prepare: the loop is scheduled in setupGameplayScene.
void StandardGameType::init(eng::Node*) {}

void StandardGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

// Schedules the same loop as the first setup and resets nothing else itself.
void StandardGameType::resetState(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

void StandardGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playUmpireAndFielderAnimationWithRuns(runs, gamePlay);
}

void StandardGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowl(gamePlay);
}

// The event is passed on as it is; the flow handles a null event or missing data.
void StandardGameType::ballSelectedShotEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballSelectedShotEvent(gamePlay, event);
}

void StandardGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitBatsmanEvent(gamePlay, event);
}

void StandardGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::ballHitStumpsEvent(gamePlay);
}

// May have no effect, since the flow ignores the call while the delay after the shot is pending.
void StandardGameType::batsmanCompletedAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanCompletedAnimation(gamePlay);
}

void StandardGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void StandardGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::bowlCompleted(gamePlay);
}

// The profile decides whether "scoreAnimationStarted" is posted before the banner.
void StandardGameType::playBallScoreAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::playBallScoreAnimation(gamePlay, _profile);
}

void StandardGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

// runs is -1 for a wicket, and ballInOver is 0 when the over has just ended.
void StandardGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene))
        StandardGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void StandardGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::setupBatsmanBowlingHand(gamePlay);
}

// Cheap to repeat for the same hand, as the flow then only refreshes the kits.
void StandardGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::changeBatsmanBowlingHand(gamePlay);
}

// The profile switches the analytics events and the log line; the state changes are the same for
// all standard types.
void StandardGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, _profile);
}

// A new over needs only the tap controls and the flair indicator faded out, the same step a wicket
// takes.
void StandardGameType::overChange(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::fadeOutControls(gamePlay);
}
