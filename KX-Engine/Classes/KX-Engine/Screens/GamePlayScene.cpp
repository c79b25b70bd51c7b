#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include <chrono>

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
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/GameState.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXPreGameSplashScreen.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/MatchWarmUp.h"
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// The scene of the match most recently started.
GamePlay* s_newestScene = nullptr;

const int kSplashTag = 1000;
const char* const kWarmUpKey = "warmUpMatchAssets";
// A small share of a frame: the splash animates meanwhile, and a frame with
// the warm-up's share stays as short as the match's own.
constexpr std::chrono::microseconds kWarmUpBudget(15);
// Well before the set-up at one second: the warm-up spreads over the frames up to it.
constexpr float kWarmUpDelaySeconds = 0.1f;
constexpr float kFallbackFrameSeconds = 1.0f / 60.0f;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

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
    s_newestScene = this;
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
    addListener("ballMissed", 6, &GamePlay::ballMissedEvent);
    addListener("ballDeliveryAnimationEnded", 7, &GamePlay::ballDeliveryEndedEvent);
    addListener("bowlerThrownBall", 8, &GamePlay::bowlerThrownBall);
    addListener("batsmanStanceEvent", 9, &GamePlay::batsmanShouldTakeStance);
    addListener("ballPassedTimingWindow", 10, &GamePlay::ballMissedBatsmanEvent);
    addListener("ballReachedBat", 11, &GamePlay::ballReachedBatEvent);
    addListener("batsmanCompletedAnimationEvent", 11, &GamePlay::batsmanCompletedAnimation);
    addListener("batsmanCompletedWalkOffAnimation", 12, &GamePlay::batsmanWalkedOut);
    addListener("shakeScreenForSix", 12, &GamePlay::playShakeScreenAnimation);
    addListener("batsmanCompletedShotEvent", 13, &GamePlay::batsmanCompletedShotEvent);
    addListener("fielderCrouchEvent", 20, &GamePlay::fielderCrouchEvent);
    addListener("HUDSPineAnimatorCompletedAnimationEvent", 21, &GamePlay::hudSpineDispatchedEvent);
    addListener("HUDSpineAnimatorDispatchedUpdateHUDEvent", 22, &GamePlay::hudSpineDispatchedEvent);
    addListener("HUDSPineAnimatorOutAnimationEvent", 23, &GamePlay::hudSpineDispatchedEvent);
    addListener("perfectOverCompleted", 23, &GamePlay::matchPerfectOverEvent);
    addListener("HUDSPineAnimatorMidAnimationEvent", 24, &GamePlay::hudSpineDispatchedEvent);
    // The plain add of the dispatcher: fixed priority 1.
    addListener("pauseMatchNotification", 1, &GamePlay::pauseMatchEvent);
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
    eng::safeRelease(pendingPaginationMenu);
    eng::safeRelease(gameLayer);
    eng::safeRelease(delayUtility);
    // A scene that goes after the next match has been set up (a match started
    // from over the last one) leaves that match's sides alone.
    if (s_newestScene == this) {
        s_newestScene = nullptr;
        TManager::getInstance()->gamePlaySceneDestroyed();
        if (gameState) gameState->setStrikerFigure(nullptr);
    }
    batsman = nullptr;
    bowler = nullptr;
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
    if (auto* splash = createScreenOf<KXPreGameSplashScreen>(SCREEN_PRE_GAME_SPLASH, ScreenContext(), "GamePlay")) {
        addChild(splash, kSplashTag, kSplashTag);
    } else {
        // Nothing covers the set-up; the loop would otherwise wait for a splash that never leaves.
        eng::log("GamePlay: the pre-game splash could not be built");
        isSplashShowing = false;
    }
    // The splash is up for the second before the set-up: the files the set-up
    // and the first over need are read meanwhile, a little each frame. The
    // scene's first frames are left to the launch or the scene change that
    // brought it.
    _warmUp = makeAssetWarmUp();
    _warmUpSeconds = kWarmUpDelaySeconds;
    schedule(
        [this](float dt) {
            // The first run's time holds the delay before it: not a frame's length.
            const float frame = dt > 0.0f && dt < kWarmUpDelaySeconds ? dt : kFallbackFrameSeconds;
            // A frame to spare: the set-up's timer may come a frame early.
            const float framesToSetUp = (kSetUpDelaySeconds - _warmUpSeconds) / frame - 1.0f;
            _warmUpSeconds += frame;
            const size_t framesLeft = framesToSetUp > 1.0f ? static_cast<size_t>(framesToSetUp) : 1;
            if (_warmUp && _warmUp->runFrame(kWarmUpBudget, framesLeft)) return;
            unschedule(kWarmUpKey);
        },
        0.0f, eng::Scheduler::kRepeatForever, kWarmUpDelaySeconds, kWarmUpKey);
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
    if (eng::Node* duck = getChildByTag(kDuckTag)) duck->stopAllActions();
    for (eng::Node* figure :
         {static_cast<eng::Node*>(umpire), static_cast<eng::Node*>(batsman), static_cast<eng::Node*>(bowler)}) {
        if (!figure) continue;
        figure->stopAllActions();
        figure->removeFromParentAndCleanup(true);
    }
    if (gameState && gameState->getStrikerFigure() == batsman) gameState->setStrikerFigure(nullptr);
    umpire = nullptr;
    batsman = nullptr;
    bowler = nullptr;
    for (Fielder* fielder : fielders) fielder->stopAllActions();
    if (gameLayer) {
        gameLayer->stopAllActions();
        gameLayer->removeAllChildrenWithCleanup(true);
    }
    fielders.clear();
    if (scoreResultAnimator) {
        scoreResultAnimator->stop();
        scoreResultAnimator->removeFromParentAndCleanup(true);
        scoreResultAnimator = nullptr;
    }
    dropPaginationMenu();
    unschedule(kReleaseTakenDownKey);
    takenDown.releaseAll();
    removeAllChildrenWithCleanup(true);
    forgetNodes();
    eng::safeRelease(gameLayer);
    eng::safeRelease(delayUtility);
    _warmUp.reset();
    // The game type must not outlive the scene's time on the stage.
    delete gameType;
    gameType = nullptr;
    eng::Layer::onExit();
}

void GamePlay::forgetNodes() {
    ball = nullptr;
    batsman = nonStriker = nullptr;
    bowler = nullptr;
    umpire = nullptr;
    fielders.clear();
    scoreResultAnimator = nullptr;
    paginationMenu = nullptr;
    pauseButtonLeft = pauseButtonRight = nullptr;
    pauseButtonMenu = nullptr;
    leftTapButton = rightTapButton = defendButton = nullptr;
    tapMenu = nullptr;
    skyBackground = stadiumBackground = fenceBackground = nullptr;
    battingStumps = bowlingStumps = footworkIndicator = nullptr;
    spinWheelLayer = nullptr;
}

void GamePlay::pauseMatchEvent(eng::EventCustom*) { pauseButtonPressed(nullptr); }

void GamePlay::playBackgroundMusic(float) {
    const std::string ambience = stadium().getAmbientSoundName();
    KXSoundManager::sharedManager()->playBackgroundMusic(ambience + ".mp3", 2.0f);
}

void GamePlay::timerOneSecondTick(float) { Match::getInstance()->incrementTimePlayedInSeconds(); }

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
        spinWheelLayer = wheel;
    }
}

// Posted by the wheel just before it removes itself.
void GamePlay::targetSetForWD(eng::EventCustom*) {
    isSpinWheelShowing = false;
    spinWheelLayer = nullptr;
}
