/*
 * Keeps the state of the match being played and drives its start and restart. A start event wipes
 * the previous match, retains the new start record, then builds the bowling order, teams, counters
 * and scene from it in that order. A restart keeps that record and its bowling order, clears the
 * counters and sets the teams again. Two levels of clearing support this: clearMatchState resets
 * plain values, and resetMatchData also releases what belongs to one match.
 */
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"

#include <climits>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/UIOverlayStack.h"
#include "KX-Common/DataModels/AdvertisingData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotAttachments.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/SpineSlotColoring.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/InfinitePartnershipGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/LMSGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/NoDotsGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/SixDerbyGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameTypes.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/TimeAttackGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/TutorialGameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/WDGameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "KX-Engine/Classes/KX-Engine/Utilities/BowlingIndexManager.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// The scheduler finds a callback by its key together with the target, so scheduling and
// unscheduling must use the same text.
const char* const kTimeAttackTickKey = "timeAttackLoop";
const char* const kOverlayHandOverKey = "addUIOverlaysManagerInGamePlayScene";
const int kOverlayStackZOrder = INT_MAX - 1;

// The extra reference passes to the caller; for the ball-by-ball arrays, resetMatchData gives it
// back.
eng::Array* newRetainedArray() {
    eng::Array* array = eng::Array::create();
    array->retain();
    return array;
}

eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }
eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

}  // namespace

// The static is initialised once, on first use, and init runs inside that initialisation. Code
// reached from init must therefore not call getInstance, since re-entering a static's
// initialisation is undefined behaviour.
Match* Match::getInstance() {
    static Match* instance = [] {
        auto* match = new Match();
        match->init();
        return match;
    }();
    return instance;
}

Match::~Match() {
    // The listeners capture this object, so they go before the data that their handlers use.
    removeEventListeners();
    unscheduleTimeAttackTick();
    resetMatchData();
    eng::safeRelease(_shotSoundsInfo);
    delete _hittingMatrix;
    _hittingMatrix = nullptr;
    delete _spineSlotAttachments;
    _spineSlotAttachments = nullptr;
    delete _spineSlotColoring;
    _spineSlotColoring = nullptr;
}

bool Match::init() {
    eng::log("CALLED INIT: Match");
    _regainWicketConsumed = false;
    _rewardedVideoConsumed = false;
    _startData = nullptr;
    _weeklyHighScorePopupShown = false;
    _allTimeHighScorePopupShown = false;
    _advertisementTypeToShow = ADVERTISEMENT_TYPE_NONE;

    // These values must be read before clearMatchState runs below, because it copies the first
    // trigger into the next ad over. Without advertising data both settings keep the values they
    // already had.
    if (AdvertisingData* rules = KXCommonController::getInstance()->getAdvertisingData()) {
        _endlessAdFirstTrigger = rules->getEndlessPartnershipAdFirstTrigger();
        _endlessAdLoopInterval = rules->getEndlessPartnershipAdLoopInterval();
    }
    _nextEndlessAdOver = _endlessAdFirstTrigger;

    registerEventListeners();
    clearMatchState();

    _hittingMatrix = new HittingMatrix();
    ENG_ASSERT(_hittingMatrix, "FATAL ERROR: Failed to create hitting matrix.");
    _spineSlotAttachments = new SpineSlotAttachments();
    ENG_ASSERT(_spineSlotAttachments, "FATAL ERROR: Failed to create spine slot attachments.");
    _spineSlotColoring = new SpineSlotColoring();
    ENG_ASSERT(_spineSlotColoring, "FATAL ERROR: Failed to create spine slot coloring object");

    buildShotSoundsInfo();
    _ballByBallSlogData = nullptr;
    _ballByBallCurrentOverData = nullptr;
    return true;
}

void Match::registerEventListeners() {
    // Dropping earlier listeners first makes a repeated call harmless; otherwise one start event
    // would be handled twice.
    removeEventListeners();
    eng::EventDispatcher* events = dispatcher();
    _startListener = events->addCustomEventListener(
        "startMatchNotification", [this](eng::EventCustom* event) { setMatchStartData(event); }, 1);
    _restartListener = events->addCustomEventListener(
        "restartMatchNotification", [this](eng::EventCustom* event) { restartMatchEventListener(event); }, 1);
    _lmsUpdateListener = events->addCustomEventListener(
        "updateLMSDataBeforeRestart",
        [this](eng::EventCustom* event) { updateLMSDataBeforeMatchRestartEventListener(event); }, 1);
    // The handles are kept for later removal, so they hold a reference of their own, which
    // removeEventListeners releases.
    eng::safeRetain(_startListener);
    eng::safeRetain(_restartListener);
    eng::safeRetain(_lmsUpdateListener);
}

void Match::removeEventListeners() {
    eng::EventDispatcher* events = dispatcher();
    // The loop walks over the addresses of the members, so that it can null the members themselves
    // and not copies of them.
    for (eng::EventListenerCustom** handle : {&_startListener, &_restartListener, &_lmsUpdateListener}) {
        if (!*handle) continue;
        events->removeEventListener(*handle);
        (*handle)->release();
        *handle = nullptr;
    }
}

// Turns the document's list into a dictionary from shot name to its sounds. Entries without a name
// or without sounds are left out, and an unreadable document leaves an empty dictionary, not a
// null one.
void Match::buildShotSoundsInfo() {
    _shotSoundsInfo = eng::Dictionary::create();
    _shotSoundsInfo->retain();
    eng::Dictionary* document = parseJSONFileAsDict("shotSounds.json", "");
    eng::Array* results = document ? document->get<eng::Array>("shot_results") : nullptr;
    if (!results) return;
    for (eng::Ref* item : *results) {
        auto* entry = dynamic_cast<eng::Dictionary*>(item);
        if (!entry) continue;
        eng::Ref* sounds = entry->objectForKey("sounds");
        const std::string shot = entry->textForKey("shot");
        if (sounds && !shot.empty()) _shotSoundsInfo->setObject(sounds, shot);
    }
}

// Ends one match completely: after the counters it drops the start record, the last-man-standing
// lists, the bowling order and the ball records. The user's row is only nulled, as no reference is
// held for it here.
void Match::resetMatchData() {
    clearMatchState();
    eng::safeRelease(_startData);
    eng::safeRelease(_lmsObjects);
    eng::safeRelease(_lmsObjectsForHUD);
    _lmsUserRow = nullptr;
    eng::safeRelease(_bowlingIndexManager);
    eng::safeRelease(_ballByBallSlogData);
    eng::safeRelease(_ballByBallCurrentOverData);
    _isMatchRestarted = false;
}

// Touches plain values only. The start record, bowling order and ball arrays survive, which is
// what lets a restart reuse them.
void Match::clearMatchState() {
    _matchScore = 0;
    _wicketsFallen = 0;
    _ballsPlayed = 0;
    _oversCompleted = 0;
    _sixesHit = 0;
    _foursHit = 0;
    _boundariesHit = 0;
    _threesTaken = 0;
    _doublesTaken = 0;
    _singlesTaken = 0;
    _dotBalls = 0;
    _regainWicketAdCount = 0;
    _regainWicketDollarsCount = 0;
    _weeklyHighScorePopupShown = false;
    _allTimeHighScorePopupShown = false;
    _livesInDerby = 0;
    _pointsInDerby = 0;
    _isUserEliminatedInLMS = false;
    _isHeartbeatPlaying = false;
    _heartbeatEffectId = 0;
    _consecutiveSixesStreak = 0;
    _consecutiveBoundariesStreak = 0;
    _timeAttackSeconds = 0;
    _timeAttackStepSeconds = 0;
    _timePlayedInSeconds = 0;
    _consecutiveSixesRun = 0;
    _perfectOverSixRun = 0;
    _consecutiveBoundariesRun = 0;
    _perfectOversCount = 0;
    _regainWicketConsumed = false;
    _rewardedVideoConsumed = false;
    _advertisementTypeToShow = ADVERTISEMENT_TYPE_NONE;
    _nextEndlessAdOver = _endlessAdFirstTrigger;
}

// ---------------------------------------------------------------------------
// Start and restart

void Match::setTeamsFromStartData() {
    // Needs a start record. The last argument tells the manager whether the innings continues from
    // a saved state.
    TManager::getInstance()->setBatBowlTeams(_startData->getUserTeam(), _startData->getOppositionTeam(),
                                             _startData->getPartialInningsData() != nullptr);
}

// Continues a saved innings. Both callers set the teams first, because the saved statistics go to
// the same manager, and clear the counters first, so the tallies not filled here, such as sixes
// and fours, begin at zero.
void Match::applyPartialInnings() {
    PartialInningsData* partial = _startData->getPartialInningsData();
    if (!partial) return;
    TManager::getInstance()->setStatsFromPartialInnings(partial);
    _matchScore = partial->getRunsScored();
    _wicketsFallen = partial->getWicketsFallen();
    _oversCompleted = partial->getNumOversBowled();
    // Only whole overs are carried over: 12 overs bowled give 72 balls, so the ball and over
    // counts agree.
    _ballsPlayed = partial->getNumOversBowled() * 6;
}

// Prepares everything a match needs and then replaces the scene. The old match is wiped before the
// event is examined, so a rejected start does not bring it back. Each failed step logs and returns
// before the scene is replaced, leaving the current scene in place.
void Match::setMatchStartData(eng::EventCustom* event) {
    resetMatchData();
    auto* startData = event ? static_cast<MatchStartData*>(event->getUserData()) : nullptr;
    if (!startData) {
        eng::log("ERROR: Match::setMatchStartData received no start record; the match cannot start.");
        return;
    }
    _startData = startData;
    _startData->retain();

    _bowlingIndexManager =
        BowlingIndexManager::create(_startData->getBowlingIndices(), _startData->getBowlingIndicesForEndlessLoop());
    if (!_bowlingIndexManager) {
        eng::log("ERROR: Match::setMatchStartData has no bowling order for the level; the match cannot start.");
        return;
    }
    _bowlingIndexManager->retain();

    setTeamsFromStartData();
    if (!TManager::getInstance()->getBattingTeam() || !TManager::getInstance()->getBowlingTeam()) {
        eng::log("ERROR: Match::setMatchStartData could not build both teams; the match cannot start.");
        return;
    }
    applyPartialInnings();

    const level_type type = _startData->getLevelType();
    // Other level types have no such array, which is why the restart tests it before emptying it.
    if (isSlogLevelType(type)) _ballByBallSlogData = newRetainedArray();
    _ballByBallCurrentOverData = newRetainedArray();

    // The level's two numbers are taken over unconverted and for every level type: an over count
    // of 60 makes _timeAttackSeconds 60, and a target of 5 makes the step 5.
    _timeAttackSeconds = _startData->getNumOversInLevel();
    _timeAttackStepSeconds = _startData->getTargetForLevel();
    _isUserEliminatedInLMS = false;
    _isHeartbeatPlaying = false;
    _heartbeatEffectId = 0;
    if (type == LEVEL_TYPE_SIX_DERBY) setupSixDerbyValues();
    if (type == LEVEL_TYPE_LAST_MAN_STANDING) makeLMSObjectsFromOpponents();

    if (_hittingMatrix) _hittingMatrix->setUnlockedShots();

    // In tutorial mode no game type is made and the running scene stays, but the overlay hand-over
    // and the HUD call below still happen.
    if (!_isTutorialMode) {
        GameType* gameType = createGameTypeForLevelType(type);
        if (!gameType) {
            eng::log("ERROR: Match::setMatchStartData has no game type for level type %d.", static_cast<int>(type));
            return;
        }
        eng::Scene* scene = GamePlay::createGamePlayScene(gameType);
        if (!scene) {
            eng::log("ERROR: Match::setMatchStartData failed to create the match scene.");
            return;
        }
        eng::Director::getInstance()->replaceScene(scene);
    }

    // The hand-over is delayed because it attaches the overlays to whichever scene is running when
    // it fires; done directly here, that could still be the outgoing scene.
    scheduler()->schedule([this](float dt) { addUIOverlaysManagerInGamePlayScene(dt); }, this, 0.1f, 0, 0.1f, false,
                          kOverlayHandOverKey);
    if (UIOverlayStack* overlays = _startData->getUIOverlaysManager()) overlays->hideAllOverlays();
    toggleCurrencyHUDVisibility(false, false, static_cast<ScreenName>(0), true);
}

// Replays the current level from its retained start record. Data sent with the event updates the
// unlocked shots; without it the record keeps the shots it had. This has to precede the hitting
// matrix's refresh further down.
void Match::restartMatchEventListener(eng::EventCustom* event) {
    if (!_startData) {
        eng::log("ERROR: Match::restartMatchEventListener called without a match to restart.");
        return;
    }
    if (event && event->getUserData()) {
        _startData->updateUnlockedShots(static_cast<eng::Dictionary*>(event->getUserData()));
    }
    // clearMatchState forgets the loops, so stop them while their ids are known.
    stopClocktick();
    stopHeartbeat();
    clearMatchState();
    // The level's target doubles as the number of lives: a target of 3 gives 3 lives.
    _livesInDerby = _startData->getTargetForLevel();
    _pointsInDerby = 0;
    _timeAttackSeconds = _startData->getNumOversInLevel();
    _timeAttackStepSeconds = _startData->getTargetForLevel();

    TManager* teams = TManager::getInstance();
    // The manager is told that the old attempt ended before its teams are set again, and only if a
    // HUD exists.
    if (teams->getHud()) teams->matchEnded();
    setTeamsFromStartData();
    if (_startData->getPartialInningsData()) {
        // The refresh comes first, since the score, wickets and overs are then read from the
        // record.
        _startData->refreshPartialInningsDataOnRestart();
        applyPartialInnings();
    }
    // This removes every listener of that name, so whoever shows the HUD in the new attempt has to
    // register again.
    dispatcher()->removeCustomEventListeners("updateHUDEvent");
    // A tick left from the earlier attempt would otherwise go on running into the new one.
    unscheduleTimeAttackTick();
    // The earlier attempt's balls must not reach the new attempt's end record.
    if (_ballByBallSlogData) _ballByBallSlogData->removeAllObjects();
    if (_hittingMatrix) _hittingMatrix->setUnlockedShots();

    // For last man standing the match only announces that data is to be fetched and does not call
    // restartGame here. Other types restart the node named "gamePlay" in the running scene; if it
    // is not found, nothing is restarted, yet the steps below still run.
    if (_startData->getLevelType() == LEVEL_TYPE_LAST_MAN_STANDING) {
        dispatcher()->dispatchCustomEvent("fetchLMSDataOnRestart");
    } else if (eng::Scene* running = eng::Director::getInstance()->getRunningScene()) {
        if (auto* gamePlay = dynamic_cast<GamePlay*>(running->getChildByName("gamePlay"))) gamePlay->restartGame();
    }
    toggleCurrencyHUDVisibility(false, false, static_cast<ScreenName>(0), true);
    // clearMatchState leaves this flag alone, so it stays set through further restarts until
    // resetMatchData lowers it for the next start.
    _isMatchRestarted = true;
}

// The range test relies on the individual slog types having consecutive enum values between the
// two bounds. A further one must lie inside that range and also get a case in
// createGameTypeForLevelType.
bool Match::isSlogLevelType(level_type type) {
    return type == LEVEL_TYPE_SLOG ||
           (type >= LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH && type <= LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER);
}

// Returns a new object that the caller must take charge of, or null for a type without rules, at
// which setMatchStartData gives up.
GameType* Match::createGameTypeForLevelType(level_type type) {
    switch (type) {
        case LEVEL_TYPE_SLOG:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return new SlogGameType();
        case LEVEL_TYPE_SURVIVE:
            return new SurviveGameType();
        case LEVEL_TYPE_CHASE:
            return new ChaseGameType();
        case LEVEL_TYPE_BOUNDARIES:
            return new BoundariesGameType();
        case LEVEL_TYPE_SIXES:
            return new SixesGameType();
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
            return new ConsecutiveBoundariesGameType();
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            return new ConsecutiveSixesGameType();
        case LEVEL_TYPE_NO_DOTS:
            return new NoDotsGameType();
        case LEVEL_TYPE_SIX_DERBY:
            return new SixDerbyGameType();
        case LEVEL_TYPE_TIME_ATTACK:
            return new TimeAttackGameType();
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return new LMSGameType();
        case LEVEL_TYPE_WORLD_DOMINATION:
            return new WDGameType();
        case LEVEL_TYPE_TUTORIAL:
            return new TutorialGameType();
        case LEVEL_TYPE_INFINITE_PARTNERSHIP:
            return new InfinitePartnershipGameType();
        default:
            return nullptr;
    }
}

// Runs from the scheduler, some time after the start, so the record, overlays and running scene
// are looked up afresh and any of them may be missing.
void Match::addUIOverlaysManagerInGamePlayScene(float) {
    UIOverlayStack* overlays = _startData ? _startData->getUIOverlaysManager() : nullptr;
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    if (!overlays || !running) return;
    eng::Node* stack = overlays->getOverlayStackNode();
    // It still hangs under the shell's layer; keep its listeners and timers while it moves.
    if (stack->getParent()) stack->removeFromParentAndCleanup(false);
    running->addChild(stack, kOverlayStackZOrder);
}

void Match::toggleCurrencyHUDVisibility(bool currencyHudNeeded, bool rewardButtonVisible, ScreenName screen,
                                        bool storeButtonEnabled) {
    if (!_startData) return;
    // The callback is optional; with an empty one the request is dropped.
    auto callback = _startData->getHandleHUDVisibilityFunc();
    if (callback) callback(currencyHudNeeded, rewardButtonVisible, screen, storeButtonEnabled);
}

void Match::unscheduleTimeAttackTick() { scheduler()->unschedule(kTimeAttackTickKey, this); }

// ---------------------------------------------------------------------------
// Bowling order

unsigned Match::getBowlerIndex(unsigned int over) const {
    // Without a bowling order the answer is 0, which a caller cannot tell from a real index of 0.
    return _bowlingIndexManager ? _bowlingIndexManager->getBowlerIndex(over) : 0;
}

unsigned Match::getRandomBowlerIndex() const {
    return _bowlingIndexManager ? _bowlingIndexManager->getRandomBowlerIndex() : 0;
}

std::string Match::getBowlerType() const { return _bowlingIndexManager ? _bowlingIndexManager->getBowlerType() : ""; }

// ---------------------------------------------------------------------------
// Sound loops

void Match::startHeartbeat() {
    // A second loop would overwrite the stored id, and the first could then no longer be stopped.
    if (_isHeartbeatPlaying) return;
    _heartbeatEffectId = KXSoundManager::sharedManager()->loopSoundEffect(eng::String::create("timer_heart_beat_loop"));
    _isHeartbeatPlaying = true;
}

void Match::stopHeartbeat() {
    // The flag, not the id, tells whether a loop is running; 0 is merely the value stored while
    // idle.
    if (!_isHeartbeatPlaying) return;
    eng::AudioEngine::getInstance()->stopEffect(_heartbeatEffectId);
    _heartbeatEffectId = 0;
    _isHeartbeatPlaying = false;
}

// Works like the heartbeat, with its own id and flag. clearMatchState does not touch these two, so
// the tick counts as playing until stopClocktick is called.
void Match::startClocktick() {
    if (_isClocktickPlaying) return;
    _clocktickEffectId = KXSoundManager::sharedManager()->loopSoundEffect(eng::String::create("timer_clock_tick_loop"));
    _isClocktickPlaying = true;
}

void Match::stopClocktick() {
    if (!_isClocktickPlaying) return;
    eng::AudioEngine::getInstance()->stopEffect(_clocktickEffectId);
    _clocktickEffectId = 0;
    _isClocktickPlaying = false;
}
