#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

const int kSplashTag = 1000;
const int kBallZOrder = 3;
const int kGameLayerZOrder = 3;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

std::string bowlHandOf(Player* player) {
    return player && player->getPlayerData() ? player->getPlayerData()->getBowlHand() : "right";
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared helpers

void GamePlay::playEffect(const std::string& name) {
    if (!name.empty()) KXSoundManager::sharedManager()->playSoundEffect(eng::String::create(name));
}

CStadium GamePlay::stadium() const { return matchStartData ? matchStartData->getStadiumVisualDetails() : CStadium(); }

std::string GamePlay::batHandOf(Player* player) {
    return player && player->getPlayerData() ? player->getPlayerData()->getBatHand() : "right";
}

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
    // A refused type stays the caller's: the layer lets go of it before it is deleted.
    return eng::create<GamePlay>(
        [](GamePlay* layer, GameType* type) {
            if (layer->init(type)) return true;
            layer->gameType = nullptr;
            return false;
        },
        gameType);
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
    if (timeAttackEndListener) {
        dispatcher()->removeEventListener(timeAttackEndListener);
        eng::safeRelease(timeAttackEndListener);
    }
    delete gameType;
    gameType = nullptr;
    eng::safeRelease(gameLayer);
    eng::safeRelease(delayUtility);
    TManager::getInstance()->gamePlaySceneDestroyed();
    if (gameState) gameState->setStrikerFigure(nullptr);
}

void GamePlay::addListener(const std::string& name, int priority, void (GamePlay::*handler)(eng::EventCustom*)) {
    eng::EventListenerCustom* listener = dispatcher()->addCustomEventListener(
        name, [this, handler](eng::EventCustom* event) { (this->*handler)(event); }, priority);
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
    KX::Ads::getInstance()->removeBannerAd();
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
    if (timeAttackEndListener) {
        dispatcher()->removeEventListener(timeAttackEndListener);
        eng::safeRelease(timeAttackEndListener);
    }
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
    ball = Ball::create(stadium().getBallColorString());
    if (ball && parent) parent->addChild(ball, zOrder);
}

void GamePlay::playBackgroundMusic(float) {
    const std::string ambience = stadium().getAmbientSoundName();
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
                // Pause and the background pause wait for the splash flag to clear.
                isSplashShowing = false;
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
                if (!delayUtility || !delayUtility->isDelayActive(kDelayAfterBowlingBanner))
                    gamePlayState = STATE_READY;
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
// Target wheel

void GamePlay::startSpinWheel(float) {
    // The wheel takes the splash's place; pause waits for this flag.
    if (getChildByTag(kSplashTag)) removeChildByTag(kSplashTag, true);
    isSplashShowing = false;
    isSpinWheelShowing = true;
    addListener("target_set_forWD", 1, &GamePlay::targetSetForWD);
    // Above everything else; it writes the target and removes itself when the player goes on.
    if (WDSpinWheelLayer* wheel = WDSpinWheelLayer::create(stadium())) {
        wheel->setName(WDSpinWheelLayer::kLayerName);
        wheel->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        addChild(wheel, 2147483646);
    }
}

void GamePlay::targetSetForWD(eng::EventCustom*) { isSpinWheelShowing = false; }
