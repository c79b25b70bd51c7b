/*
 * Runs a time attack match through the GameType hooks. The hooks that take a scene turn it into a
 * GamePlay with sceneOf, do nothing when that gives null, and then either act on the scene or hand
 * over to ArcadeGameFlow and StandardGameFlow. The clock lives in Match: bowl starts it, and the
 * scheduler pauses and resumes it. Its end arrives as "timeAttackMatchEndEvent", through a
 * listener that is stored in the scene, so this class holds no state.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/TimeAttackGameType.h"

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Scheduler.h"

// Runs from both init and resetState, so the previous listener is removed first; otherwise one
// event would call timeAttackEnded once for each registration.
void TimeAttackGameType::registerEndListener(GamePlay* scene) {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    if (scene->timeAttackEndListener) {
        events->removeEventListener(scene->timeAttackEndListener);
        scene->timeAttackEndListener->release();
        scene->timeAttackEndListener = nullptr;
    }
    scene->timeAttackEndListener = events->addCustomEventListener(
        "timeAttackMatchEndEvent", [scene](eng::EventCustom* event) { scene->timeAttackEnded(event); }, 1);
    // The scene's own reference, matched by the release above when the listener is replaced.
    eng::safeRetain(scene->timeAttackEndListener);
}

void TimeAttackGameType::init(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) registerEndListener(gamePlay);
}

void TimeAttackGameType::resetState(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    ArcadeGameFlow::scheduleArcadeLoop(gamePlay);
    registerEndListener(gamePlay);
}

void TimeAttackGameType::resumeAllSelectors() {
    // The target is the Match singleton, so this pair touches what Match has scheduled and not the
    // scene's own callbacks.
    eng::Director::getInstance()->getScheduler()->resumeTarget(Match::getInstance());
}

void TimeAttackGameType::pauseAllSelectors() {
    eng::Director::getInstance()->getScheduler()->pauseTarget(Match::getInstance());
}

void TimeAttackGameType::ballHitStumpsEvent(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->scoreBannerKind = HUD_Out_Bowled;
}

void TimeAttackGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->playCheerOnFour(0);
}

void TimeAttackGameType::bowl(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    ArcadeGameFlow::bowl(gamePlay);
    // Reached on each delivery, not just the first, so startTimeAttackCounter must cope with being
    // called while the clock runs.
    Match::getInstance()->startTimeAttackCounter();
}

void TimeAttackGameType::playBallScoreAnimation(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    // The event and the banner both depend on playBannerByRuns returning true; otherwise the ball
    // passes without either, and listeners hear of the animation before it starts.
    if (gamePlay && ArcadeGameFlow::playBannerByRuns(gamePlay)) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("scoreAnimationStarted");
        StandardGameFlow::playBanner(gamePlay);
    }
}

void TimeAttackGameType::playBowlerAnimation(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->setStumps(false);
}

void TimeAttackGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void TimeAttackGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::scheduleArcadeLoop(gamePlay);
}

void TimeAttackGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

void TimeAttackGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    if (GamePlay* gamePlay = sceneOf(scene))
        ArcadeGameFlow::updateGameStateAfterBowlCompletion(gamePlay, runs, ballInOver);
}

void TimeAttackGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::removePaginationMenu(gamePlay, type);
}

void TimeAttackGameType::delayIntervalExpiredEventListener(eng::Node* scene, eng::EventCustom* event) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::delayIntervalExpiredEventListener(gamePlay, event);
}
