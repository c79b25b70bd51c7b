/*
 * Carries the match scene through pausing, resuming, quitting, replaying, ending and undoing a
 * wicket. The entry points read gamePlayState and flags such as isGamePaused, isPauseRequested and
 * isMatchEnded to turn away input that comes at the wrong moment. Ending a match takes down the
 * HUD, the timing bar and the scheduled callbacks, so resetState and regainWicket must build and
 * schedule them again. An accepted regain goes from the popup's callback through a banner to
 * Match, while regainWicket itself rewinds the wicket and ball counts.
 */
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/UIOverlay.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXRegainWicketPopup.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PauseMenu.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/String.h"

namespace {

// Both tags are defined again in GamePlayLayout.cpp, which adds the nodes under them. The values
// must stay equal in the two files, or the removals and lookups here miss their nodes.
const int kHudTag = 409;
const int kTimingPanelTag = 999;

// Whole overs with the balls of the current over as tenths.
std::string oversText(int overs, int balls) {
    // Three overs and four balls give 3 + 4 / 10.0, printed as "3.4". The single decimal holds a
    // ball count from 0 to 9.
    return eng::String::createWithFormat("%.1f", static_cast<double>(overs) + static_cast<double>(balls) / 10.0)
        ->getText();
}

}  // namespace

// ---------------------------------------------------------------------------
// Pause, restart, regain and match end

void GamePlay::restartGame() {
    // resetState comes first because it clears the flags and rebuilds the figures; delays still
    // queued from the old match are dropped after it, so that none fires into the new one.
    // isMatchRestarted is later handed to the regain popup.
    resetState();
    if (delayUtility) delayUtility->unscheduleAllDelays();
    isMatchRestarted = true;
    gamePlayState = STATE_NEW_OVER;
    resumeAllSelectors();
}

void GamePlay::timeAttackEnded(eng::EventCustom*) {
    // The banner of the last ball finishes first.
    if (scoreResultAnimator && scoreResultAnimator->isAnimationRunning()) return;
    // A delivery in progress is played out even though the time is up; this call then changes
    // nothing, and the match has to be ended by a later one.
    if (gamePlayState == STATE_READY || gamePlayState == STATE_RUN_UP || gamePlayState == STATE_BALL_LIVE) {
        eng::log("Do Nothing, since the user is playing this delivery. Time Attack last ball");
        return;
    }
    // A repeated event must not play the cheer and the end animation twice.
    if (isMatchEnded) return;
    setPauseButtonsEnabled(false);
    playCheer(0);
    removeChildByTag(kHudTag, true);
    gamePlayState = STATE_MATCH_OVER;
    isMatchEnded = true;
    stopSoundAtGameEnd();
    stopAllAnimations(true);
    if (bowler) bowler->resetBowlerAnimation();
    playMatchEndAnimation();
}

// Takes back the last ball and its wicket, then makes the scene playable again after a match end.
// The counts are rewound first, since the analytics event at the bottom reports the rewound
// values.
void GamePlay::regainWicket() {
    batHand = "right";
    bowlHand = "right";
    if (wicketsFallen > 0) --wicketsFallen;
    // Steps one ball back across the over boundary: 3 overs and 0 balls become 2 overs and 5
    // balls, while 3 overs and 2 balls become 3 overs and 1 ball.
    if (ballInOver == 0) {
        ballInOver = 5;
        if (oversCompleted > 0) --oversCompleted;
    } else {
        --ballInOver;
    }
    // Has to run before setStumps(false) below, which does nothing while isMatchEnded is still
    // set.
    clearPlayFlags();
    resetCharacterAnimations(true);
    setupBatsmanBowlingHand();
    setStumps(false);
    createBall();
    resetAllFielders();
    // The match end before the undo hid the pause items and released the HUD: both are built again.
    rebuildPauseButtonsAndHud();
    playBackgroundMusic(0);
    // updateStatesOnMatchEnd unschedules every callback of the scene, so the one-second tick has
    // to be started again here.
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
    if (gameType) gameType->resetState(this);
    if (delayUtility) delayUtility->unscheduleAllDelays();
    // Set after gameType->resetState, which receives the scene, so that play waits behind the
    // over-start pager whatever the game type did.
    gamePlayState = STATE_WAITING;
    showPaginationMenu(PAGINATION_MENU_OVER_START);
    if (!getChildByTag(kTimingPanelTag)) setupTimingBar();
    resumeAllSelectors();

    KXCommonController* common = KXCommonController::getInstance();
    const std::string overs = oversText(oversCompleted, ballInOver);
    if (matchStartData && matchStartData->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        common->logParnershipStartEvent("Wicket_Regained", wicketsFallen, overs);
    } else {
        common->logChallengeStartEvent("Wicket_Regained", wicketsFallen, overs);
    }
}

void GamePlay::clearPlayFlags() {
    isMatchEnded = false;
    isBowlCompleted = false;
    isGamePaused = false;
    isMatchForfeited = false;
    isPlayingBowlerAnimation = false;
    isAwaitingShotDelay = false;
}

// Freezes each actor separately, as the scene itself is not paused here. This list and the one in
// resumeAllSelectors must match: an actor added to just one of them would stay frozen or keep
// moving through a pause.
void GamePlay::pauseAllSelectors() {
    if (scoreResultAnimator) scoreResultAnimator->pause();
    if (gameLayer) gameLayer->pause();
    if (batsman) batsman->pause();
    if (bowler) bowler->pause();
    for (Fielder* fielder : fielders) fielder->pause();
    if (eng::Node* duck = getChildByTag(kDuckTag)) duck->pause();
    if (umpire) umpire->pause();
    if (ball) ball->pause();
    if (gameType) gameType->pauseAllSelectors();
}

void GamePlay::resumeAllSelectors() {
    if (scoreResultAnimator) scoreResultAnimator->resume();
    if (gameLayer) gameLayer->resume();
    if (batsman) batsman->resume();
    if (bowler) bowler->resume();
    if (umpire) umpire->resume();
    for (Fielder* fielder : fielders) fielder->resume();
    if (eng::Node* duck = getChildByTag(kDuckTag)) duck->resume();
    if (ball) ball->resume();
    if (gameType) gameType->resumeAllSelectors();
}

// Brings the scene back to the start of a match. It also serves a replay after a finished match,
// which is why it rebuilds nodes that the match end removed instead of merely resetting numbers.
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
    // Clears isMatchEnded before setStumps(false), which would otherwise leave the broken stumps
    // of the last match standing.
    clearPlayFlags();
    resetCharacterAnimations(true);
    setStumps(false);
    createBall();
    createScoreResultAnimator();
    resetAllFielders();
    stopAndRemoveDuck();
    rebuildPauseButtonsAndHud();
    // A replay after the end of the match finds the timing bar gone with the HUD.
    if (!getChildByTag(kTimingPanelTag)) setupTimingBar();
    playBackgroundMusic(0);
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
    if (gameType) gameType->resetState(this);
}

void GamePlay::updateStatesOnMatchEnd(bool stopBanner) {
    // The pause menu node stays in the scene after hideHud, merely invisible;
    // rebuildPauseButtonsAndHud later replaces it with a visible one.
    if (getChildByTag(kPauseButtonMenuTag)) {
        setPauseButtonsEnabled(false);
        hideHud();
    }
    playCheer(0);
    gamePlayState = STATE_MATCH_OVER;
    isMatchEnded = true;
    removeChildByTag(kHudTag, true);
    removeChildByTag(kTimingPanelTag, true);
    stopSoundAtGameEnd();
    // stopBanner false lets a result banner that is still running play on while the figures stop.
    stopAllAnimations(stopBanner);
    unscheduleAllCallbacks();
}

void GamePlay::stopSoundAtGameEnd() {
    KXSoundManager* sounds = KXSoundManager::sharedManager();
    // A forfeited match keeps its music; otherwise the music is stopped with 2.0f as the argument.
    // Effects are cut in both cases, so isMatchForfeited must be set before this runs.
    if (!isMatchForfeited) sounds->stopBackgroundMusic(2.0f);
    sounds->stopAllEffects();
}

void GamePlay::stopAllAnimations(bool stopBanner) {
    if (stopBanner && scoreResultAnimator) scoreResultAnimator->stop();
    if (ball) {
        ball->stopAllAnimations();
        ball->setVisible(false);
    }
    // The casts give the three pointers one common type, which the braced list needs. Figures that
    // were not created are null and skipped.
    for (eng::Node* figure :
         {static_cast<eng::Node*>(bowler), static_cast<eng::Node*>(umpire), static_cast<eng::Node*>(batsman)}) {
        if (figure) figure->stopAllActions();
    }
    stopAndRemoveDuck();
}

void GamePlay::rebuildPauseButtonsAndHud() {
    removeChildByTag(kPauseButtonMenuTag, true);
    // Removing the menu releases its items too, so the three pointers are cleared at once;
    // setupInGamePauseButton fills them again.
    pauseButtonMenu = nullptr;
    pauseButtonLeft = pauseButtonRight = nullptr;
    // The HUD left with the match end; a HUD still up goes before the new one is built.
    removeChildByTag(kHudTag, true);
    setupInGamePauseButton();
}

void GamePlay::displayMatchEndScreen() {
    updateStatesOnMatchEnd(true);
    Match* match = Match::getInstance();
    // Relies on the order of the level types: LEVEL_TYPE_SLOG and every type with a higher value
    // count as a challenge.
    const bool challenge = matchStartData && matchStartData->getLevelType() >= LEVEL_TYPE_SLOG;
    // A regain already used for this ending turns the match end into an undo: Match takes over,
    // and neither the forfeit event nor the end screen follows.
    if (challenge && match->getRegainWicketConsumed()) {
        match->regainWicket(match->getRewardedVideoConsumed());
        return;
    }
    if (isMatchForfeited) match->dispatchMatchForfeitEvent();
    if (gameType) gameType->displayMatchEndScreen(this);
}

bool GamePlay::openAdsScreen() {
    // The match opens no ads screen of its own; the game types go on as if none exists.
    (void)getChildByName("engnine_ad_screen");
    return false;
}

// ---------------------------------------------------------------------------
// Pause and resume

void GamePlay::setPauseButtonsEnabled(bool enabled) {
    // Looks the menu up by tag, so a call before the buttons exist, or after they were removed,
    // does nothing.
    if (auto* menu = dynamic_cast<eng::Menu*>(getChildByTag(kPauseButtonMenuTag))) menu->setEnabled(enabled);
}

void GamePlay::pauseButtonPressed(eng::Ref*) {
    if (isSplashShowing || isPaginationMenuUp()) return;
    // This level type does not pause: the press disables the buttons and play runs on.
    if (matchStartData && matchStartData->getLevelType() == LEVEL_TYPE_LAST_MAN_STANDING) {
        setPauseButtonsEnabled(false);
        return;
    }
    if (isGamePaused) {
        // Nodes made since the pause froze are frozen too.
        pauseAllSelectors();
        return;
    }
    if (isMatchEnded || Match::getInstance()->getIsTutorialMode() || gamePlayState == STATE_HIGH_SCORE_POPUP ||
        gamePlayState == STATE_ADS_SCREEN) {
        return;
    }
    eng::Dictionary* params = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    params->setObject(eng::String::create("Paused"), "Action");
    GameManager::sharedGameManager()->_logEvent("Game_Pause", params);

    isGamePaused = true;
    isPauseRequested = true;
    // The figures are frozen before the pause menu is added. isPauseRequested, set just above, is
    // what lets the back key resume instead of pausing again.
    pauseAllSelectors();
    setPauseButtonsEnabled(false);
    if (auto* menu = createScreenOf<PauseMenu>(SCREEN_PAUSE_MENU, ScreenContext(), "GamePlay::pauseMatch")) {
        menu->setTag(kPauseMenuTag);
        addChild(menu, kPauseMenuZOrder);
    }
    KXSoundManager::sharedManager()->pauseBgMusic();
}

// Undoes pauseButtonPressed: the menu goes, the buttons react again, and the figures resume before
// the flags are cleared. While a pager is up it does nothing, so the pause stays.
void GamePlay::resumeMatchAndDismissPauseMenu(eng::Ref*) {
    if (isPaginationMenuUp()) return;
    removePauseMenu();
    setPauseButtonsEnabled(true);
    resumeAllSelectors();
    isPauseRequested = false;
    isGamePaused = false;
    playBackgroundMusic(0);
}

void GamePlay::removePauseMenu() { removeChildByTag(kPauseMenuTag, true); }

void GamePlay::onKeyReleased(eng::KeyCode keyCode, eng::Event*) {
    // The target wheel has a back button of its own; a pause would open under it.
    if (keyCode != eng::KeyCode::BACK || isRegainPopupShown || isSpinWheelShowing) return;
    // The back key toggles: with a pause open it resumes, otherwise it falls through to the checks
    // below and pauses. This test comes first, so an open pause can be left in whatever state the
    // match is.
    if (isPauseRequested) {
        resumeMatchAndDismissPauseMenu(nullptr);
        return;
    }
    if (Match::getInstance()->getIsTutorialMode()) return;
    if (gamePlayState == STATE_MATCH_OVER || gamePlayState == STATE_HIGH_SCORE_POPUP ||
        gamePlayState == STATE_ADS_SCREEN || Match::getInstance()->didMatchEnd()) {
        return;
    }
    eng::log("Pausing the Game - Current GameState %i", static_cast<int>(gamePlayState));
    pauseButtonPressed(nullptr);
}

// ---------------------------------------------------------------------------
// Quit and replay

bool GamePlay::stopMatchFromPauseMenu() {
    // False means that nothing was touched, and the callers must then not go on to end or restart
    // the match.
    if (isSplashShowing || isPaginationMenuUp() || isMatchEnded) return false;
    setPauseButtonsEnabled(false);
    removePauseMenu();
    isPauseRequested = false;
    isGamePaused = false;
    TManager::getInstance()->matchEnded();
    return true;
}

void GamePlay::forfeitPressed() {
    // Set before displayMatchEndScreen, because the sound stop and the forfeit event inside it
    // both read the flag.
    isMatchForfeited = true;
    if (stopMatchFromPauseMenu()) displayMatchEndScreen();
}

void GamePlay::restartButtonPressed(eng::Ref*) {
    if (!stopMatchFromPauseMenu()) return;
    stopSoundAtGameEnd();
    removeChildByTag(kHudTag, true);
    stopAllAnimations(true);
    unscheduleAllCallbacks();
    // Dispatched last, when sounds, HUD, animations and callbacks are already down, so listeners
    // find a scene at rest.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("restartMatchNotification");
}

// ---------------------------------------------------------------------------
// Regain offer

unsigned GamePlay::calculateRegainWicketCost() {
    if (!matchStartData || matchStartData->getLevelType() != LEVEL_TYPE_INFINITE_PARTNERSHIP) return kDefaultRegainCost;
    eng::Array* costs = matchStartData->getRegainCostArray();
    const uint32_t n = Match::getInstance()->getRegainWicketCount();
    // The count of regains used so far picks the price: with three entries, counts 0 to 2 read the
    // array and a count of 3 falls back to kDefaultRegainCost. A missing array or entry gives the
    // same default.
    if (!costs || n >= costs->count()) return kDefaultRegainCost;
    auto* entry = costs->at<eng::String>(n);
    return entry ? entry->uintValue() : kDefaultRegainCost;
}

void GamePlay::showRegainWicketPopup(eng::EventCustom*) {
    isGamePaused = true;
    isPauseRequested = true;
    isRegainPopupShown = true;
    // The actors freeze before the popup is added to the scene. isRegainPopupShown makes
    // onKeyReleased ignore the back key, so the offer has to be answered in the popup.
    pauseAllSelectors();
    ScreenContext context;
    if (matchStartData) context.hudVisibility = matchStartData->getHandleHUDVisibilityFunc();
    // The callback holds the raw scene pointer, so the scene must still exist when the popup
    // closes.
    context.arguments =
        RegainWicketArguments{[this](bool regained) { regainWicketClosedCallback(regained); },
                              calculateRegainWicketCost(), matchStartData ? matchStartData->getUserData() : nullptr};
    auto* popup = createScreenOf<KXRegainWicketPopup>(SCREEN_REGAIN_WICKET, context, "GamePlay::showRegainWicketPopup");
    if (!popup) return;
    popup->setTag(kRegainPopupTag);
    popup->setIsMatchRestarted(isMatchRestarted);
    addChild(popup, kRegainPopupZOrder);
}

void GamePlay::regainWicketClosedCallback(bool regained) {
    // Runs for both answers: the popup goes, play thaws and the pause flags clear before the
    // answer is looked at.
    removeChildByTag(kRegainPopupTag, true);
    resumeAllSelectors();
    isPauseRequested = false;
    isRegainPopupShown = false;
    isGamePaused = false;
    if (matchStartData && matchStartData->getHandleHUDVisibilityFunc())
        matchStartData->getHandleHUDVisibilityFunc()(false, false, SCREEN_REGAIN_WICKET, false);
    // Declined: the out banner goes on and the ball closes as usual.
    if (!regained) return;
    isPlayingBowlerAnimation = false;
    isAwaitingShotDelay = false;
    resetCharacterAnimations(true);
    // The match may count as ended already: the intact stumps show all the same.
    setStumps(true);
    createBall();
    resetAllFielders();
    stopAndRemoveDuck();
    // Stops the out banner before the regained banner starts; stopping afterwards would cut off
    // the new one.
    if (scoreResultAnimator) scoreResultAnimator->stop();
    // The wicket-regained banner's middle point hands the undo to Match.
    scoreBannerKind = HUD_Wicket_Regained;
    playScoreBanner(scoreBannerKind);
}

// ---------------------------------------------------------------------------
// The endless partnership's celebration and ads screen

void GamePlay::highScoreUICallback(UIOverlay* overlay, ScreenName, const NavigationData&) {
    // The game type receives the overlay and the last ball's result, so closing that ball is left
    // to it.
    if (gameType) gameType->removeHighScoreScreen(overlay, this, ballResult, ballInOver);
    KXCommonController::getInstance()->logParnershipStartEvent("Highscore_continue", wicketsFallen,
                                                               oversText(oversCompleted, ballInOver));
}

void GamePlay::engineAdUICallback(UIOverlay* overlay, ScreenName, const NavigationData&) {
    // Cleared before the ball is closed, so that the update which follows no longer sees an
    // advertisement waiting.
    Match::getInstance()->setAdvertisementTypeToShow(ADVERTISEMENT_TYPE_NONE);
    removeEngineAdScreen(overlay, this, ballResult, ballInOver);
}

// Works on the scene passed in, not on this. Removing the overlay comes first;
// updateGameStateAfterBowlCompletion then carries on the match that waited behind it.
void GamePlay::removeEngineAdScreen(UIOverlay* overlay, GamePlay* scene, int result, int ball) {
    if (overlay) overlay->removeFromParent();
    if (scene) scene->updateGameStateAfterBowlCompletion(result, ball);
}
