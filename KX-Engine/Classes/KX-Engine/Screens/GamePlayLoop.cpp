// GamePlay: the scene state machine, its two per-frame loops, the named
// delays, the start of each over and the pagers between overs.
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/MenuCustom.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/PaginationMenu.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

// GamePlayScene.cpp adds the splash under the same value in onEnter. The two must stay equal, or
// getChildByTag finds nothing and the splash stays up.
const int kSplashTag = 1000;

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

std::string bowlHandOf(Player* player) {
    return player && player->getPlayerData() ? player->getPlayerData()->getBowlHand() : "right";
}

std::string bowlStyleOf(Player* player) {
    return player && player->getPlayerData() ? player->getPlayerData()->getBowlStyle(true) : "";
}

}  // namespace

// ---------------------------------------------------------------------------
// Per-frame loops

void GamePlay::gameLoopStandard(float) {
    // Returning here also skips updateTicks and the switch, so the named delays and the state
    // stand still while the request lasts.
    if (isPauseRequested) {
        pauseButtonPressed(nullptr);
        return;
    }
    // Ticked before the switch, so STATE_BANNER_DELAY looks at delays already advanced for this
    // frame.
    if (delayUtility) delayUtility->updateTicks();
    switch (gamePlayState) {
        case STATE_NEW_OVER:
            if (getChildByTag(kSplashTag)) {
                removeChildByTag(kSplashTag, true);
                isSplashShowing = false;
            }
            setPauseButtonsEnabled(false);
            // The sides change over first, so overChange puts its pager up with the new striker
            // and bowler already in place.
            startNewOver();
            overChange();
            setTapMenuEnabled(false);
            // Set last, so it replaces any state the calls above may have set. The switch has no
            // case for STATE_WAITING: the scene idles until removePaginationMenu starts the banner
            // delay.
            gamePlayState = STATE_WAITING;
            break;
        case STATE_BANNER_DELAY:
            // Without a delay utility there is nothing to wait for, and the ball is ready at once.
            if (!delayUtility || !delayUtility->isDelayActive(kDelayAfterBowlingBanner)) gamePlayState = STATE_READY;
            break;
        case STATE_READY:
            setPauseButtonsEnabled(true);
            // Leaving STATE_READY before the animation starts makes this case run once per ball.
            // From here the delivery's events carry the ball, not this switch.
            gamePlayState = STATE_RUN_UP;
            showHideTapMenu(true);
            showHideFlairIndicator(strikerMayStep());
            // A shot delay left over from the previous ball must not complete this one:
            // delayIntervalExpiredEventListener acts on this flag.
            isAwaitingShotDelay = false;
            playBowlerAnimation();
            break;
        case STATE_BALL_DONE: {
            const bool endless = matchStartData && matchStartData->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP;
            KXCommonController::getInstance()->setGameUIState(endless ? GAME_UI_STATE_PARTNERSHIP_MATCH
                                                                      : GAME_UI_STATE_CHALLENGE_MATCH);
            // A pager that is up or still being built holds the scorecard back; the case runs
            // again each frame until it has gone.
            if (!isPaginationMenuUp()) {
                setTapMenuEnabled(false);
                displayScorecard();
                gamePlayState = STATE_WAITING;
            }
            break;
        }
        case STATE_MATCH_OVER:
            // Closing the pager clears both pager pointers, so the next frame does not close it
            // again unless a new one has gone up.
            if (isPaginationMenuUp()) removePaginationMenu(PAGINATION_MENU_MATCH_END);
            break;
        default:
            break;
    }
}

void GamePlay::gameLoopArcade(float) {
    if (isPauseRequested) {
        pauseButtonPressed(nullptr);
    } else {
        if (delayUtility) delayUtility->updateTicks();
        switch (gamePlayState) {
            case STATE_NEW_OVER: {
                if (getChildByTag(kSplashTag)) removeChildByTag(kSplashTag, true);
                // Pause and the background pause wait for the splash flag to clear.
                isSplashShowing = false;
                setPauseButtonsEnabled(false);
                TManager* teams = TManager::getInstance();
                // This case does not go through startNewOver: the bowler is drawn here and only
                // the bowling style is refreshed from him.
                teams->setRandomBowlerForArcadeMode();
                bowlStyle = bowlStyleOf(teams->getCurrentBowler());
                // The tutorial gets no over pager from here, so no closing pager moves the scene
                // out of STATE_WAITING; that has to come from outside this switch.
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
                setPauseButtonsEnabled(true);
                setTapMenuEnabled(true);
                if (!Match::getInstance()->getIsTutorialMode()) showHideTapMenu(true);
                showHideFlairIndicator(strikerMayStep());
                gamePlayState = STATE_RUN_UP;
                isAwaitingShotDelay = false;
                playBowlerAnimation();
                break;
            case STATE_BALL_DONE:
                // No scorecard between arcade balls: the next frame's STATE_READY starts the next
                // run-up.
                gamePlayState = STATE_READY;
                break;
            case STATE_MATCH_OVER:
                if (isPaginationMenuUp()) removePaginationMenu(PAGINATION_MENU_MATCH_END);
                break;
            default:
                break;
        }
    }
    // Outside the else, so the game type gets its frame even while a pause is requested, and after
    // any state change made above.
    if (gameType) gameType->gameLoopArcade(this);
}

void GamePlay::delayIntervalExpiredEventListener(eng::EventCustom* event) {
    // The game type hears of the event before the name is checked, so it must cope with a null
    // event or a missing name itself.
    if (gameType) gameType->delayIntervalExpiredEventListener(this, event);
    // The cast is unchecked: whoever posts this event has to pass an eng::String as its user data.
    auto* name = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    if (!name) {
        eng::log("ERROR: Invalid input argument passed to GamePlay::delayIntervalExpiredEventListener");
        return;
    }
    const std::string key = name->getText();
    // Unscheduled before the branches act, so a delay of the same name that a branch schedules
    // again is not dropped here.
    if (delayUtility) delayUtility->unscheduleDelay(key);
    if (key == kDelayAfterBatsmanShot) {
        // A running animation is left to finish rather than cut to the default pose.
        if (batsman && !batsman->getIsAnimationRunning()) batsman->setBatsmanToDefaultPose();
        if (bowler) bowler->resetBowlerAnimation();
        // Set when the ball's completion was waiting for this delay. It is cleared before the
        // call, so a second expiry cannot complete the ball twice.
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
    // Must come first: the striker and bowler read below are those of the new over only after this
    // call.
    teams->overChanged();
    batHand = batHandOf(teams->getOnStrikeBatsman());
    bowlHand = bowlHandOf(teams->getCurrentBowler());
    // The game type reads the hands from the scene, so both are set before this. bowlStyle still
    // holds its earlier value at this point.
    setupBatsmanBowlingHand();
    bowlStyle = bowlStyleOf(teams->getCurrentBowler());
}

// The pager is created before the old one is dropped, so a failure returns null and leaves the
// current pager alone. The returned pager may still be under construction; callers may set it up
// but must not assume it is on screen.
PaginationMenu* GamePlay::showPaginationMenu(PaginationMenuType type) {
    // Only the match end's pager hands the shell's HUD its visibility.
    ScreenContext context;
    if (type == PAGINATION_MENU_MATCH_END && matchStartData)
        context.hudVisibility = matchStartData->getHandleHUDVisibilityFunc();
    context.arguments = PaginationMenuArguments{type, true};
    auto* pager = createScreenOf<PaginationMenu>(SCREEN_PAGINATION_MENU, context, "GamePlay::showPaginationMenu");
    if (!pager) return nullptr;
    // One pager at a time: the scene keeps one pointer and closes what it points to.
    dropPaginationMenu();
    if (pager->isBuilt()) {
        addChild(pager, kPaginationMenuZOrder);
        paginationMenu = pager;
        return pager;
    }
    pendingPaginationMenu = pager;
    // The pager has no parent while it is being built; this reference keeps it alive until
    // buildPendingPaginationMenu or dropPaginationMenu gives it up.
    pendingPaginationMenu->retain();
    schedule([this](float) { buildPendingPaginationMenu(); }, 0.0f, kBuildPaginationMenuKey);
    return pager;
}

void GamePlay::buildPendingPaginationMenu() {
    PaginationMenu* pager = pendingPaginationMenu;
    // A false result means steps remain, and the timer comes back next frame.
    if (!pager || !pager->buildNextStep()) return;
    unschedule(kBuildPaginationMenuKey);
    // The pending pointer is cleared only after this, so isPaginationMenuUp stays true throughout.
    // The build's reference is released last, once the scene holds its own.
    addChild(pager, kPaginationMenuZOrder);
    paginationMenu = pager;
    pendingPaginationMenu = nullptr;
    pager->release();
}

void GamePlay::dropPaginationMenu() {
    // The extra reference keeps the pager alive when removeChild gives up the scene's, so takeDown
    // still receives a valid node.
    if (paginationMenu) {
        // Off the stage (its timers, actions and listeners paused); each part
        // is cleaned up as it is freed.
        paginationMenu->retain();
        paginationMenu->retire();
        removeChild(paginationMenu, false);
        takeDown(paginationMenu);
    }
    paginationMenu = nullptr;
    if (pendingPaginationMenu) {
        // Needed here because buildPendingPaginationMenu returns on a null pager before reaching
        // its own unschedule; the timer would otherwise run on for nothing.
        unschedule(kBuildPaginationMenuKey);
        eng::safeRelease(pendingPaginationMenu);
    }
}

void GamePlay::takeDown(eng::Node* node) {
    takenDown.add(node);
    // Not in the step of the frame that took it down (a tap's frame, often),
    // nor in the two after, which make and send the tap's event.
    takenDownWait = 3;
    // One timer serves everything taken down. A further call while it runs only adds its node and
    // starts the wait again, also for nodes already queued.
    if (isScheduled(kReleaseTakenDownKey)) return;
    schedule(
        [this](float) {
            // With the wait at 3, three runs count it down to 0 and the fourth frees the first
            // share. At 20 nodes a frame, 50 nodes are gone after the sixth run, and the timer
            // stops once nothing is left.
            if (takenDownWait > 0) {
                --takenDownWait;
                return;
            }
            if (!takenDown.releaseSome(kTakenDownNodesAFrame)) unschedule(kReleaseTakenDownKey);
        },
        0.0f, kReleaseTakenDownKey);
}

void GamePlay::overChange() {
    setStumps(false);
    // The flag is handed over right away, even if the pager is still being built. The game type is
    // told afterwards, whether or not a pager could be made.
    if (PaginationMenu* pager = showPaginationMenu(PAGINATION_MENU_OVER_START))
        pager->setIsMatchRestarted(isMatchRestarted);
    if (gameType) gameType->overChange(this);
    resetCharacterAnimations(false);
}

void GamePlay::displayScorecard() {
    resetCharacterAnimations(false);
    setStumps(false);
    const bool ended = Match::getInstance()->didMatchEnd();
    if (!ended) {
        showPaginationMenu(PAGINATION_MENU_MID_OVER_WICKET);
    } else if (matchStartData && matchStartData->getLevelType() == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        // The endless partnership shows no match-end pager; its game type is told directly that
        // one closed, and goes on from there.
        if (gameType) gameType->removePaginationMenu(this, PAGINATION_MENU_MATCH_END);
    } else {
        showPaginationMenu(PAGINATION_MENU_MATCH_END);
    }
}

void GamePlay::removePaginationMenu(PaginationMenuType type) {
    // The pager asks for this while it is still our child; it touches nothing of itself afterwards.
    dropPaginationMenu();
    // Called before the state is set below, so for the over start the scene's own state wins. For
    // the match end no state is set here, and what follows is up to the game type.
    if (gameType) gameType->removePaginationMenu(this, type);
    if (type == PAGINATION_MENU_OVER_START) {
        // STATE_BANNER_DELAY polls this delay by name; the run-up can start once its half second
        // is over.
        if (delayUtility) delayUtility->scheduleDelay(kDelayAfterBowlingBanner, 0.5f);
        gamePlayState = STATE_BANNER_DELAY;
    } else if (type == PAGINATION_MENU_MID_OVER_WICKET) {
        // A batsman still walking in makes the next ball wait for his guard.
        if (!batsman || !batsman->getIsAnimationRunning()) gamePlayState = STATE_READY;
    }
}

void GamePlay::updateBatsmanState(float) {
    const bool strikerIdle = !batsman || !batsman->getIsAnimationRunning();
    // Picks up the ball that removePaginationMenu held back for an animating batsman. Only 1 to 5
    // count as mid-over: at 0 or 6 the state is left alone, as an over's start reaches STATE_READY
    // through its own pager and banner delay.
    if (!isPaginationMenuUp() && strikerIdle && ballInOver > 0 && ballInOver < 6) gamePlayState = STATE_READY;
    // The hands change only while the striker is idle, so his figure is not switched in the middle
    // of an animation.
    if (strikerIdle) changeBatsmanBowlingHand();
}

bool GamePlay::strikerMayStep() const {
    // Asked afresh before every run-up, since the striker can change between balls. A missing
    // striker, player data or start record means no step.
    Player* striker = TManager::getInstance()->getOnStrikeBatsman();
    const bool flair = striker && striker->getPlayerData() && striker->getPlayerData()->hasFlair();
    return flair && matchStartData && matchStartData->isFlairShotEnabled();
}

void GamePlay::setupBatsmanBowlingHand() {
    // onExit deletes the game type and nulls the pointer, so a call after the scene has left the
    // stage does nothing.
    if (gameType) gameType->setupBatsmanBowlingHand(this);
}

void GamePlay::changeBatsmanBowlingHand() {
    if (gameType) gameType->changeBatsmanBowlingHand(this);
}
