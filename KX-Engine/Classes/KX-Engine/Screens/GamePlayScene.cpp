#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

const char* const kDelayAfterBowlingBanner = "delayAfterBowlingBanner";
const char* const kDelayAfterBatsmanShot = "delayAfterBatsmanShot";
const char* const kDelayAfterBallReachedBat = "delayAfterBallReachedBat";
const char* const kDelayAfterZeroRuns = "delayAfterZeroRuns";

const int kSplashTag = 1000;
const int kHudTag = 409;
const int kTimingPanelTag = 999;
const int kBallZOrder = 3;
const int kGameLayerZOrder = 3;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

void playEffect(const std::string& name) {
    if (!name.empty()) KXSoundManager::sharedManager()->playSoundEffect(eng::String::create(name));
}

CStadium stadiumOf(MatchStartData* start) { return start ? start->getStadiumVisualDetails() : CStadium(); }

std::string batHandOf(Player* player) {
    return player && player->getPlayerData() ? player->getPlayerData()->getBatHand() : "right";
}

std::string bowlHandOf(Player* player) {
    return player && player->getPlayerData() ? player->getPlayerData()->getBowlHand() : "right";
}

BallOutput* ballOutputOf(eng::EventCustom* event) {
    return event ? static_cast<BallOutput*>(event->getUserData()) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation

eng::Scene* GamePlay::createGamePlayScene(GameType* gameType) {
    GamePlay* layer = create(gameType);
    if (!layer) {
        delete gameType;
        return nullptr;
    }
    eng::Scene* scene = eng::Scene::create();
    layer->setName("gamePlay");
    scene->addChild(layer);
    return scene;
}

GamePlay* GamePlay::create(GameType* gameType) {
    auto* layer = new GamePlay();
    if (layer->init(gameType)) {
        layer->autorelease();
        return layer;
    }
    layer->gameType = nullptr;
    delete layer;
    return nullptr;
}

bool GamePlay::init(GameType* type) {
    if (!eng::Layer::init()) return false;
    gameType = type;
    isSplashShowing = true;
    batHand = "right";
    bowlHand = "right";
    matchStartData = Match::getInstance()->getMatchStartData();
    visibleSize = eng::Director::getInstance()->getVisibleSize();
    oversCompleted = partialOversBowled();

    addListener("ballHitBatsman", 2, &GamePlay::ballHitBatsmanEvent);
    addListener("shotSelectedBasedOnTiming", 3, &GamePlay::ballSelectedShotEvent);
    addListener("ballHitStumps", 4, &GamePlay::ballHitStumpsEvent);
    addListener("ballBounced", 5, &GamePlay::ballBouncedEvent);
    addListener("bowlerThrownBall", 8, &GamePlay::bowlerThrownBall);
    addListener("ballPassedTimingWindow", 10, &GamePlay::ballMissedBatsmanEvent);
    addListener("ballReachedBat", 11, &GamePlay::ballReachedBatEvent);
    addListener("batsmanCompletedAnimationEvent", 11, &GamePlay::batsmanCompletedAnimation);
    addListener("batsmanCompletedWalkOffAnimation", 12, &GamePlay::batsmanWalkedOut);
    addListener("HUDSPineAnimatorCompletedAnimationEvent", 21, &GamePlay::hudSpineDispatchedEvent);
    addListener("HUDSpineAnimatorDispatchedUpdateHUDEvent", 22, &GamePlay::hudSpineDispatchedEvent);
    addListener("perfectOverCompleted", 23, &GamePlay::matchPerfectOverEvent);
    addListener("HUDSPineAnimatorMidAnimationEvent", 24, &GamePlay::hudSpineDispatchedEvent);
    addListener("delayCompleted", 1, &GamePlay::delayIntervalExpiredEventListener);

    if (gameType) gameType->init(this);
    return true;
}

GamePlay::~GamePlay() {
    removeListeners();
    delete gameType;
    gameType = nullptr;
    eng::safeRelease(gameLayer);
    eng::safeRelease(delayUtility);
    TManager::getInstance()->gamePlaySceneDestroyed();
    if (gameState) gameState->setStrikerFigure(nullptr);
}

void GamePlay::addListener(const std::string& name, int priority, void (GamePlay::*handler)(eng::EventCustom*)) {
    eng::EventListenerCustom* listener =
        dispatcher()->addCustomEventListener(name, [this, handler](eng::EventCustom* event) { (this->*handler)(event); },
                                             priority);
    if (!listener) return;
    listener->retain();
    _listeners.push_back(listener);
}

void GamePlay::removeListeners() {
    for (eng::EventListenerCustom* listener : _listeners) {
        dispatcher()->removeEventListener(listener);
        listener->release();
    }
    _listeners.clear();
}

int GamePlay::partialOversBowled() const {
    PartialInningsData* partial = matchStartData ? matchStartData->getPartialInningsData() : nullptr;
    return partial ? static_cast<int>(partial->getNumOversBowled()) : 0;
}

// ---------------------------------------------------------------------------
// Entering and leaving the stage

void GamePlay::onEnter() {
    eng::Layer::onEnter();
    gameState = GameState::sharedGameState();
    gamePlayState = STATE_NEW_OVER;
    isPauseRequested = false;
    isRegainPopupShown = false;
    isMatchEnded = false;
    if (!delayUtility) {
        delayUtility = CDelayUtility::create(60);
        eng::safeRetain(delayUtility);
    }
    removeAllChildrenWithCleanup(true);
    if (gameType) gameType->onEnter(this);
}

void GamePlay::onExit() {
    removeListeners();
    dispatcher()->removeEventListenersForTarget(this);
    isPauseRequested = false;
    stopAllActions();
    if (gameLayer) {
        gameLayer->stopAllActions();
        gameLayer->removeAllChildrenWithCleanup(true);
    }
    ball = nullptr;
    removeAllChildrenWithCleanup(true);
    eng::safeRelease(gameLayer);
    eng::safeRelease(delayUtility);
    // The game type must not outlive the scene's time on the stage.
    delete gameType;
    gameType = nullptr;
    eng::Layer::onExit();
}

void GamePlay::setupGameplayScene(float) {
    if (gameType) gameType->setupGameplayScene(this);
    KXSoundManager* sounds = KXSoundManager::sharedManager();
    sounds->switchSoundEffects(false);
    sounds->stopBackgroundMusic(1.5f);
    scheduleOnce([this](float dt) { playBackgroundMusic(dt); }, 1.85f, "playBackgroundMusic");

    gameLayer = eng::Layer::create();
    gameLayer->retain();
    addChild(gameLayer, kGameLayerZOrder);
    createBall();
    if (gameType) gameType->hideIngameObjectsBasedOnLevelType(this);

    isPauseRequested = false;
    schedule([this](float dt) { timerOneSecondTick(dt); }, 1.0f, "timerOneSecondTick");
}

void GamePlay::createBall() {
    eng::Node* parent = ball ? ball->getParent() : gameLayer;
    const int zOrder = ball ? ball->getLocalZOrder() : kBallZOrder;
    if (ball && parent) parent->removeChild(ball, true);
    ball = Ball::create(stadiumOf(matchStartData).getBallColorString());
    if (ball && parent) parent->addChild(ball, zOrder);
}

void GamePlay::playBackgroundMusic(float) {
    const std::string ambience = stadiumOf(matchStartData).getAmbientSoundName();
    KXSoundManager::sharedManager()->playBackgroundMusic(ambience + ".mp3", 2.0f);
}

void GamePlay::timerOneSecondTick(float) { Match::getInstance()->incrementTimePlayedInSeconds(); }

// ---------------------------------------------------------------------------
// Per-frame loops

void GamePlay::gameLoopStandard(float) {
    if (isPauseRequested) return;
    if (delayUtility) delayUtility->updateTicks();
    switch (gamePlayState) {
        case STATE_NEW_OVER:
            if (getChildByTag(kSplashTag)) {
                removeChildByTag(kSplashTag, true);
                isSplashShowing = false;
            }
            startNewOver();
            overChange();
            setTapMenuEnabled(false);
            gamePlayState = STATE_WAITING;
            break;
        case STATE_BANNER_DELAY:
            if (!delayUtility || !delayUtility->isDelayActive(kDelayAfterBowlingBanner)) gamePlayState = STATE_READY;
            break;
        case STATE_READY:
            gamePlayState = STATE_RUN_UP;
            isAwaitingShotDelay = false;
            playBowlerAnimation();
            break;
        case STATE_BALL_DONE: {
            const bool endless = matchStartData && matchStartData->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP;
            KXCommonController::getInstance()->setGameUIState(endless ? GAME_UI_STATE_PARTNERSHIP_MATCH
                                                                      : GAME_UI_STATE_CHALLENGE_MATCH);
            if (!_paginationMenuShown) {
                setTapMenuEnabled(false);
                displayScorecard();
                gamePlayState = STATE_WAITING;
            }
            break;
        }
        case STATE_MATCH_OVER:
            if (_paginationMenuShown) removePaginationMenu(PAGINATION_MENU_MATCH_END);
            break;
        default:
            break;
    }
}

void GamePlay::gameLoopArcade(float) {
    if (!isPauseRequested) {
        if (delayUtility) delayUtility->updateTicks();
        switch (gamePlayState) {
            case STATE_NEW_OVER: {
                if (getChildByTag(kSplashTag)) removeChildByTag(kSplashTag, true);
                TManager* teams = TManager::getInstance();
                teams->setRandomBowlerForArcadeMode();
                Player* bowler = teams->getCurrentBowler();
                bowlStyle = bowler && bowler->getPlayerData() ? bowler->getPlayerData()->getBowlStyle(true) : "";
                if (!Match::getInstance()->getIsTutorialMode()) overChange();
                dispatcher()->dispatchCustomEvent("gamePlayLoadedEvent");
                setTapMenuEnabled(false);
                gamePlayState = STATE_WAITING;
                break;
            }
            case STATE_BANNER_DELAY:
                if (!delayUtility || !delayUtility->isDelayActive(kDelayAfterBowlingBanner)) gamePlayState = STATE_READY;
                break;
            case STATE_READY:
                setTapMenuEnabled(true);
                gamePlayState = STATE_RUN_UP;
                isAwaitingShotDelay = false;
                playBowlerAnimation();
                break;
            case STATE_BALL_DONE:
                gamePlayState = STATE_READY;
                break;
            case STATE_MATCH_OVER:
                if (_paginationMenuShown) removePaginationMenu(PAGINATION_MENU_MATCH_END);
                break;
            default:
                break;
        }
    }
    if (gameType) gameType->gameLoopArcade(this);
}

void GamePlay::delayIntervalExpiredEventListener(eng::EventCustom* event) {
    if (gameType) gameType->delayIntervalExpiredEventListener(this, event);
    auto* name = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    if (!name) {
        eng::log("ERROR: Invalid input argument passed to GamePlay::delayIntervalExpiredEventListener");
        return;
    }
    const std::string key = name->getText();
    if (delayUtility) delayUtility->unscheduleDelay(key);
    if (key == kDelayAfterBatsmanShot) {
        if (isAwaitingShotDelay) {
            isAwaitingShotDelay = false;
            updateStatesOnBowlCompletion();
        }
    } else if (key == kDelayAfterBallReachedBat) {
        bowlCompleted(0);
    } else if (key == kDelayAfterZeroRuns) {
        ballScoreAnimationCompleted();
    }
    eng::log("GamePlay::delayIntervalExpiredEventListener routine - \"%s\" key's delay interval has expired.",
             key.c_str());
}

// ---------------------------------------------------------------------------
// Overs, pagers and the striker

void GamePlay::startNewOver() {
    TManager* teams = TManager::getInstance();
    teams->overChanged();
    batHand = batHandOf(teams->getOnStrikeBatsman());
    bowlHand = bowlHandOf(teams->getCurrentBowler());
    setupBatsmanBowlingHand();
    Player* bowler = teams->getCurrentBowler();
    bowlStyle = bowler && bowler->getPlayerData() ? bowler->getPlayerData()->getBowlStyle(true) : "";
}

void GamePlay::showPaginationMenu(PaginationMenuType type) {
    _paginationMenuShown = true;
    _paginationMenuType = type;
}

void GamePlay::overChange() {
    showPaginationMenu(PAGINATION_MENU_OVER_START);
    if (gameType) gameType->overChange(this);
}

void GamePlay::displayScorecard() {
    const bool ended = Match::getInstance()->didMatchEnd();
    if (!ended) {
        showPaginationMenu(PAGINATION_MENU_MID_OVER_WICKET);
    } else if (matchStartData && matchStartData->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        if (gameType) gameType->removePaginationMenu(this, PAGINATION_MENU_MATCH_END);
    } else {
        showPaginationMenu(PAGINATION_MENU_MATCH_END);
    }
}

void GamePlay::removePaginationMenu(PaginationMenuType type) {
    _paginationMenuShown = false;
    if (gameType) gameType->removePaginationMenu(this, type);
    if (type == PAGINATION_MENU_OVER_START) {
        if (delayUtility) delayUtility->scheduleDelay(kDelayAfterBowlingBanner, 0.5f);
        gamePlayState = STATE_BANNER_DELAY;
    } else if (type == PAGINATION_MENU_MID_OVER_WICKET) {
        gamePlayState = STATE_READY;
    }
}

void GamePlay::updateBatsmanState(float) {
    if (!_paginationMenuShown && ballInOver > 0 && ballInOver < 6) gamePlayState = STATE_READY;
    changeBatsmanBowlingHand();
}

void GamePlay::setupBatsmanBowlingHand() {
    if (gameType) gameType->setupBatsmanBowlingHand(this);
}

void GamePlay::changeBatsmanBowlingHand() {
    if (gameType) gameType->changeBatsmanBowlingHand(this);
}

// ---------------------------------------------------------------------------
// One delivery

void GamePlay::playBowlerAnimation() {
    if (gameType) gameType->playBowlerAnimation(this);
    if (isPlayingBowlerAnimation) {
        eng::log("playBowlerAnimation() is called but isPlayingBowlerAnimation = false");
        return;
    }
    isPlayingBowlerAnimation = true;
    if (ball) {
        ball->destroyCurrentShotObject();
        ball->recreateDestroyedShotObject();
        ball->recreateDestroyedDeliveryObject();
    }
}

void GamePlay::bowlerThrownBall(eng::EventCustom*) {
    scheduleOnce([this](float dt) { bowlDelivery(dt); }, 0.0f, "bowlDelivery");
}

void GamePlay::bowlDelivery(float) {
    setTapMenuEnabled(false);
    ballResult = 0;
    bowl();
}

void GamePlay::bowl() {
    if (gameType) gameType->bowl(this);
    if (!ball || !ball->getBallData()) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to get the bowler's ball data from hitting matrix.");
    }
    if (ball) {
        ball->startBallAnimation();
        ball->setVisible(true);
    }
    scoreBannerKind = HUD_None;
    gamePlayState = STATE_BALL_LIVE;
    setTapMenuEnabled(true);
    isBowlCompleted = false;
}

void GamePlay::tapButtonPressed(TapControl control) {
    if (gamePlayState != STATE_BALL_LIVE || !_tapMenuEnabled) return;
    if (gameType) gameType->tapButtonPressed(this);
    const bool mirrored = gameLayer && gameLayer->getScaleX() < 0.0f;
    BallInput input;
    input.wicketsFallen = wicketsFallen;
    switch (control) {
        case TAP_CONTROL_DEFEND:
            input.button = TAP_BUTTON_DEFEND;
            break;
        case TAP_CONTROL_LEFT:
            input.button = mirrored ? TAP_BUTTON_RIGHT : TAP_BUTTON_LEFT;
            break;
        case TAP_CONTROL_RIGHT:
            input.button = mirrored ? TAP_BUTTON_LEFT : TAP_BUTTON_RIGHT;
            break;
    }
    TManager* teams = TManager::getInstance();
    Player* striker = teams->getOnStrikeBatsman();
    int32_t scratchConfidence = 0;
    const bool confidenceEnabled = matchStartData && matchStartData->isBatsmanConfidenceEnabled();
    input.confidence = confidenceEnabled && striker ? striker->getBatsmanConfidenceByReference() : &scratchConfidence;
    Player* bowler = teams->getCurrentBowler();
    input.bowlerRating = bowler ? static_cast<int32_t>(bowler->getBowlerRating()) : 0;
    if (ball) ball->userTappedOnButton(input);
}

void GamePlay::ballHitBatsmanEvent(eng::EventCustom* event) {
    if (BallOutput* output = ballOutputOf(event)) {
        if (delayUtility && !delayUtility->isDelayActive(kDelayAfterBatsmanShot)) {
            delayUtility->scheduleDelay(kDelayAfterBatsmanShot, 2.0f);
        }
        if (output->runs <= 6) ballResult = output->runs;
        setTapMenuEnabled(false);
    }
    if (gameType) gameType->ballHitBatsmanEvent(this, event);
}

void GamePlay::ballSelectedShotEvent(eng::EventCustom* event) {
    if (BallOutput* output = ballOutputOf(event)) {
        lastBallOutput = output;
        if (output->runs <= 6) ballResult = output->runs;
        const std::string& result = output->ballAnimationName;
        if (result != "legside_slog_out" && (result == "awkward_hook_out" || result == "off_drive_out")) {
            scheduleOnce([this](float dt) { bowled(dt); }, 1.0f / 15.0f, "bowled");
            scoreBannerKind = HUD_Out_Bowled;
        }
        if (result == "legside_slog_out" || result == "pull_out" || result == "cut_out") scoreBannerKind = HUD_Out_Caught;
        if (delayUtility) delayUtility->scheduleDelay(kDelayAfterBatsmanShot, 2.0f);
    }
    if (gameType) gameType->ballSelectedShotEvent(this, event);
}

void GamePlay::ballHitStumpsEvent(eng::EventCustom* event) {
    BallOutput* output = ballOutputOf(event);
    if (!output) return;
    if (output->runs <= 6) ballResult = output->runs;
    bowled(0);
    if (gameType) gameType->ballHitStumpsEvent(this);
}

void GamePlay::ballBouncedEvent(eng::EventCustom*) { playEffect("ball_pitch"); }

void GamePlay::ballMissedBatsmanEvent(eng::EventCustom*) {
    if (ball) ball->setLocalZOrder(6);
}

void GamePlay::ballReachedBatEvent(eng::EventCustom* event) {
    const auto* seconds = event ? static_cast<const float*>(event->getUserData()) : nullptr;
    if (!delayUtility || !seconds) return;
    delayUtility->unscheduleDelay(kDelayAfterBallReachedBat);
    delayUtility->scheduleDelay(kDelayAfterBallReachedBat, *seconds);
}

void GamePlay::batsmanCompletedAnimation(eng::EventCustom*) {
    if (gameType) gameType->batsmanCompletedAnimation(this);
}

void GamePlay::batsmanWalkedOut(eng::EventCustom*) {
    if (gameType) gameType->batsmanWalkedOut(this);
}

void GamePlay::matchPerfectOverEvent(eng::EventCustom*) { isPerfectOver = true; }

void GamePlay::bowlCompleted(float) {
    if (!isBowlCompleted) {
        isBowlCompleted = true;
        Match::getInstance()->deliveryCompleted(ballResult);
        setTapMenuEnabled(false);
        ++ballInOver;
        displayedBallInOver = ballInOver;
        if (ballInOver == 6) {
            ballInOver = 0;
            ++oversCompleted;
        }
        if (ballResult == -1) ++wicketsFallen;
        if (ballResult == 4 && gameType) gameType->bowlCompleted(this);
        if (ballResult == 6) playCheerOnSix(0);
        playBallScoreAnimation();
        lastBallOutput = nullptr;
    }
    isMatchEnded = Match::getInstance()->didMatchEnd();
    isPlayingBowlerAnimation = false;
}

void GamePlay::playBallScoreAnimation() {
    if (ballResult == 4 || ballResult == 6 || ballResult == -1) playUmpireAndFielderAnimationWithRuns(ballResult);
    if (gameType) gameType->playBallScoreAnimation(this);
}

void GamePlay::playUmpireAndFielderAnimationWithRuns(int runs) {
    if (gameType) gameType->playUmpireAndFielderAnimationWithRuns(runs, this);
    if (runs == -1 && TManager::getInstance()->getHatrickCounterValue() == 2) showHatrick();
}

void GamePlay::showHatrick() { scoreBannerKind = HUD_Hat_Trick; }

void GamePlay::hudSpineDispatchedEvent(eng::EventCustom* event) {
    const auto* kind = event ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (!kind) return;
    const std::string& name = event->getEventName();
    const bool updatePoint = name == "HUDSpineAnimatorDispatchedUpdateHUDEvent";
    const bool completed = name == "HUDSPineAnimatorCompletedAnimationEvent";
    if (*kind == HUD_Game_Over) {
        updateStatesOnBowlCompletion();
    } else if ((*kind >= HUD_score_1 && *kind <= HUD_Hat_Trick) || (*kind >= HUD_Out_Bowled && *kind <= HUD_Out_minus_5)) {
        if (updatePoint) updateHud();
        if (completed) ballScoreAnimationCompleted();
    }
}

void GamePlay::updateHud() { TManager::getInstance()->updateTeamData(ballResult); }

void GamePlay::ballScoreAnimationCompleted() {
    isAwaitingShotDelay = false;
    dispatcher()->dispatchCustomEvent("scoreAnimationFinished");
    displayedBallInOver = ballInOver;
    isMatchEnded = Match::getInstance()->didMatchEnd();
    if (isMatchEnded) {
        playMatchEndAnimation();
        if (gameType) gameType->ballScoreAnimationCompleted(this);
        return;
    }
    if (delayUtility && delayUtility->isDelayActive(kDelayAfterBatsmanShot)) {
        isAwaitingShotDelay = true;
        return;
    }
    updateStatesOnBowlCompletion();
}

void GamePlay::playMatchEndAnimation() { scoreBannerKind = HUD_Game_Over; }

void GamePlay::updateStatesOnBowlCompletion() {
    isMatchEnded = Match::getInstance()->didMatchEnd();
    if (isMatchEnded) {
        displayedBallInOver = ballInOver;
        if (gameType) gameType->updateStatesOnBowlCompletion(this);
    } else {
        if (ballResult == -1 || ballResult == 1 || ballResult == 3) {
            batHand = batHandOf(TManager::getInstance()->getOnStrikeBatsman());
        }
        updateGameStateAfterBowlCompletion(ballResult, ballInOver);
    }
    dispatcher()->dispatchCustomEvent("ballCompletedEvent");
}

void GamePlay::updateGameStateAfterBowlCompletion(int runs, int ballsInOver) {
    if (gameType) gameType->updateGameStateAfterBowlCompletion(this, runs, ballsInOver);
}

void GamePlay::bowled(float) {
    if (gameType) gameType->bowled(this);
}

void GamePlay::playAppeal(float) { playEffect("appeal"); }

void GamePlay::playCheer(float) { playEffect(stadiumOf(matchStartData).getCheerSoundName()); }

void GamePlay::playCheerOnFour(float) { playEffect(stadiumOf(matchStartData).getCheerFourSoundName()); }

void GamePlay::playCheerOnSix(float) { playEffect(stadiumOf(matchStartData).getCheerSixSoundName()); }

void GamePlay::checkDuck() {
    Player* striker = TManager::getInstance()->getOnStrikeBatsman();
    if (!striker || !striker->getBattingStats() || striker->getBattingStats()->getScore() != 0) return;
    soundDuck(0);
    scheduleOnce([this](float dt) { soundDuck(dt); }, 0.4f, "soundDuck");
}

void GamePlay::soundDuck(float) { playEffect("quack"); }

// ---------------------------------------------------------------------------
// Restart and end

void GamePlay::restartGame() {
    resetState();
    if (delayUtility) delayUtility->unscheduleAllDelays();
    isMatchRestarted = true;
    gamePlayState = STATE_NEW_OVER;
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
    if (isMatchForfeited) Match::getInstance()->dispatchMatchForfeitEvent();
    if (gameType) gameType->displayMatchEndScreen(this);
}

bool GamePlay::openAdsScreen() { return false; }
