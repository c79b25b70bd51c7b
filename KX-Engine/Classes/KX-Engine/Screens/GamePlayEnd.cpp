#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "engine/Log.h"

namespace {

const int kHudTag = 409;
const int kTimingPanelTag = 999;

}  // namespace

// ---------------------------------------------------------------------------
// Pause, restart, regain and match end

void GamePlay::restartGame() {
    resetState();
    if (delayUtility) delayUtility->unscheduleAllDelays();
    isMatchRestarted = true;
    gamePlayState = STATE_NEW_OVER;
    resumeAllSelectors();
}

void GamePlay::timeAttackEnded(eng::EventCustom*) {
    if (gamePlayState == STATE_READY || gamePlayState == STATE_RUN_UP || gamePlayState == STATE_BALL_LIVE) {
        eng::log("Do Nothing, since the user is playing this delivery. Time Attack last ball");
        return;
    }
    if (isMatchEnded) return;
    playCheer(0);
    removeChildByTag(kHudTag, true);
    gamePlayState = STATE_MATCH_OVER;
    isMatchEnded = true;
    stopSoundAtGameEnd();
    stopAllAnimations(true);
    playMatchEndAnimation();
}

void GamePlay::regainWicket() {
    batHand = "right";
    bowlHand = "right";
    if (wicketsFallen > 0) --wicketsFallen;
    if (ballInOver == 0) {
        ballInOver = 5;
        if (oversCompleted > 0) --oversCompleted;
    } else {
        --ballInOver;
    }
    isMatchEnded = false;
    isBowlCompleted = false;
    isGamePaused = false;
    isMatchForfeited = false;
    isPlayingBowlerAnimation = false;
    isAwaitingShotDelay = false;
    setupBatsmanBowlingHand();
    createBall();
    playBackgroundMusic(0);
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
    if (gameType) gameType->resetState(this);
    if (delayUtility) delayUtility->unscheduleAllDelays();
    gamePlayState = STATE_WAITING;
    showPaginationMenu(PAGINATION_MENU_OVER_START);
    resumeAllSelectors();
}

void GamePlay::pauseAllSelectors() {
    if (gameLayer) gameLayer->pause();
    if (ball) ball->pause();
    if (gameType) gameType->pauseAllSelectors();
}

void GamePlay::resumeAllSelectors() {
    if (gameLayer) gameLayer->resume();
    if (ball) ball->resume();
    if (gameType) gameType->resumeAllSelectors();
}

void GamePlay::resetState() {
    gameState = GameState::sharedGameState();
    gamePlayState = STATE_NEW_OVER;
    batHand = "right";
    bowlHand = "right";
    ballResult = 0;
    wicketsFallen = 0;
    displayedBallInOver = 0;
    ballInOver = 0;
    oversCompleted = partialOversBowled();
    isMatchEnded = false;
    isBowlCompleted = false;
    isGamePaused = false;
    isMatchForfeited = false;
    isPlayingBowlerAnimation = false;
    isAwaitingShotDelay = false;
    _paginationMenuShown = false;
    createBall();
    playBackgroundMusic(0);
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
    if (gameType) gameType->resetState(this);
}

void GamePlay::updateStatesOnMatchEnd(bool stopBanner) {
    playCheer(0);
    gamePlayState = STATE_MATCH_OVER;
    isMatchEnded = true;
    removeChildByTag(kHudTag, true);
    removeChildByTag(kTimingPanelTag, true);
    stopSoundAtGameEnd();
    stopAllAnimations(stopBanner);
    unscheduleAllCallbacks();
}

void GamePlay::stopSoundAtGameEnd() {
    KXSoundManager* sounds = KXSoundManager::sharedManager();
    if (!isMatchForfeited) sounds->stopBackgroundMusic(2.0f);
    sounds->stopAllEffects();
}

void GamePlay::stopAllAnimations(bool) {
    if (!ball) return;
    ball->stopAllAnimations();
    ball->setVisible(false);
}

void GamePlay::displayMatchEndScreen() {
    updateStatesOnMatchEnd(true);
    Match* match = Match::getInstance();
    const bool challenge = matchStartData && matchStartData->getLevelType() >= LEVEL_TYPE_SLOG;
    if (challenge && match->getRegainWicketConsumed()) {
        match->regainWicket(match->getRewardedVideoConsumed());
        return;
    }
    if (isMatchForfeited) match->dispatchMatchForfeitEvent();
    if (gameType) gameType->displayMatchEndScreen(this);
}

bool GamePlay::openAdsScreen() { return false; }
