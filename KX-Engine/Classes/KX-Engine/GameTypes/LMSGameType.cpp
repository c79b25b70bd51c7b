/*
 * Combines the two shared flows: the loop, the appeals, the walk-out, the banner and the over
 * change go to StandardGameFlow, while the delivery comes from ArcadeGameFlow. A wicket here costs
 * runs and play goes on, which shows in its own score banner and in a next state chosen by the
 * ball count. The class adds no state: banner kind, bowling hand and play state live on the scene,
 * so they have to be set there before the shared step that follows.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/LMSGameType.h"

#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/ArcadeGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/EventCustom.h"

namespace {

// Needed by removePaginationMenu, the one step here whose shared version takes a profile.
const StandardGameProfile& lmsProfile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, false, true};
    return rules;
}

// Runs after the caller has set the next gamePlayState, thanks to the 0.15 s delay.
void scheduleBatsmanStateUpdate(GamePlay* scene) {
    scene->scheduleOnce([scene](float dt) { scene->updateBatsmanState(dt); }, 0.15f, "updateBatsmanState");
}

// The bowler figure is placed for his bowling hand only; the stadium is never mirrored.
void placeBowlerForHand(GamePlay* scene) {
    // Any value other than "right" counts as left, which gives the figure an x scale of -1 and so
    // mirrors it.
    const bool right = scene->bowlHand == "right";
    if (scene->bowler) {
        scene->bowler->setBowlerPosition(!right);
        scene->bowler->setScaleX(right ? 1.0f : -1.0f);
    }
}

}  // namespace

void LMSGameType::init(eng::Node*) {}

void LMSGameType::setupGameplayScene(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::scheduleStandardLoop(gamePlay);
}

// Starting over needs the same single step as the set-up: the loop is scheduled again.
void LMSGameType::resetState(eng::Node* scene) { setupGameplayScene(scene); }

void LMSGameType::playUmpireAndFielderAnimationWithRuns(int runs, eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    // Fours and sixes arrive here too and pass without any effect; a wicket gets the duck check
    // and then the appeals.
    if (!gamePlay || runs != -1) return;
    gamePlay->checkDuck();
    StandardGameFlow::playAppeals(gamePlay);
}

void LMSGameType::playBowlerAnimation(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    // Once the bowler's animation is under way, setStumps is not called again.
    if (gamePlay && !gamePlay->isPlayingBowlerAnimation) gamePlay->setStumps(false);
}

void LMSGameType::bowl(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) ArcadeGameFlow::bowl(gamePlay);
}

void LMSGameType::ballHitBatsmanEvent(eng::Node* scene, eng::EventCustom* event) {
    GamePlay* gamePlay = sceneOf(scene);
    // The event must carry a BallOutput, since the cast is unchecked; a missing event or output
    // brings no cheer.
    auto* output = event ? static_cast<BallOutput*>(event->getUserData()) : nullptr;
    if (gamePlay && output && output->runs == -1) gamePlay->playCheer(0);
}

void LMSGameType::ballHitStumpsEvent(eng::Node*) {}

void LMSGameType::batsmanWalkedOut(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::batsmanWalkedOut(gamePlay);
}

void LMSGameType::bowlCompleted(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) gamePlay->playCheerOnFour(0);
}

void LMSGameType::playBallScoreAnimation(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    // The wicket bypasses bannerForResult, so its banner does not depend on the previous kind or
    // on isPerfectOver.
    if (gamePlay->ballResult == -1) {
        gamePlay->scoreBannerKind = HUD_Out_minus_5;
    } else {
        gamePlay->scoreBannerKind =
            StandardGameFlow::bannerForResult(gamePlay->ballResult, gamePlay->scoreBannerKind, gamePlay->isPerfectOver);
    }
    if (gamePlay->scoreBannerKind != HUD_None) {
        StandardGameFlow::playBanner(gamePlay);
        return;
    }
    // Reached when the result has no banner: the HUD is refreshed here and a 2.5 s delay keeps the
    // pause before the next step.
    gamePlay->updateHud();
    if (gamePlay->delayUtility) gamePlay->delayUtility->scheduleDelay(GamePlay::kDelayAfterZeroRuns, 2.5f);
}

void LMSGameType::updateStatesOnBowlCompletion(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::updateStatesOnBowlCompletion(gamePlay);
}

// A wicket with ballInOver 3 gives STATE_READY, and ballInOver 0 gives STATE_NEW_OVER with or
// without a wicket. Two runs with ballInOver 3 update the batsman at once and set no state here.
void LMSGameType::updateGameStateAfterBowlCompletion(eng::Node* scene, int runs, int ballInOver) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    if (runs == -1 || ballInOver == 0) {
        scheduleBatsmanStateUpdate(gamePlay);
        // A wicket costs runs, not the over: only the over's last ball starts a new over.
        gamePlay->gamePlayState = ballInOver == 0 ? STATE_NEW_OVER : STATE_READY;
    } else {
        gamePlay->updateBatsmanState(0);
    }
}

void LMSGameType::setupBatsmanBowlingHand(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    placeBowlerForHand(gamePlay);
    // An empty or unknown hand is stored as "left", in line with how the figure was just placed.
    gamePlay->previousBowlHand = gamePlay->bowlHand == "right" ? "right" : "left";
    if (gamePlay->bowler) gamePlay->bowler->colorBowlerSkin();
}

// Moves the figure for the new hand but, unlike the set-up, does not colour the skin again and
// stores the hand exactly as it stands.
void LMSGameType::changeBatsmanBowlingHand(eng::Node* scene) {
    GamePlay* gamePlay = sceneOf(scene);
    if (!gamePlay) return;
    placeBowlerForHand(gamePlay);
    gamePlay->previousBowlHand = gamePlay->bowlHand;
}

void LMSGameType::overChange(eng::Node* scene) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::fadeOutControls(gamePlay);
}

void LMSGameType::removePaginationMenu(eng::Node* scene, PaginationMenuType type) {
    if (GamePlay* gamePlay = sceneOf(scene)) StandardGameFlow::removePaginationMenu(gamePlay, type, lmsProfile());
}
