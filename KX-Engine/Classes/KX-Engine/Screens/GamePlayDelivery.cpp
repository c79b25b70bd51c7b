// GamePlay: the course of one delivery, from the bowler's release to the
// booking with Match, the result banner and the step after the ball.
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScreenShakeAction.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"
#include "engine/SkeletonAnimation.h"

namespace {

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

const int kDuckZOrder = 50;

// The fielder a "react_crouch_<name>" event names, by the text after the prefix; -1 for none.
int fielderPositionNamed(const std::string& name) {
    static const char* const kNames[] = {"coverFielder", "longOnFielder", "midOffFielder", "midOnFielder",
                                         "midWicketFielder"};
    for (int position = 0; position < 5; ++position) {
        if (name == kNames[position]) return position;
    }
    return -1;
}

// User data carries no type, so this is an unchecked cast: it may be used only for events whose
// sender attaches a BallOutput. Null passes through, and the handlers test for it.
BallOutput* ballOutputOf(eng::EventCustom* event) {
    return event ? static_cast<BallOutput*>(event->getUserData()) : nullptr;
}

// Any row of the striker's table, for a delivery that found none of its own.
BallData* anyRowOfStrikersTable() {
    HittingMatrix* matrix = Match::getInstance()->getHittingMatrix();
    eng::Dictionary* table = matrix ? matrix->getHittingMatrix() : nullptr;
    if (!table) return nullptr;
    // Entries that are not rows are skipped; which row comes first depends on the table's own
    // iteration order.
    for (const auto& entry : *table) {
        if (auto* row = dynamic_cast<BallData*>(entry.object)) return row;
    }
    return nullptr;
}

}  // namespace

void GamePlay::playBowlerAnimation() {
    if (gameType) gameType->playBowlerAnimation(this);
    // A second run-up is refused while one is in progress. The flag stays up through the whole
    // delivery and is lowered by bowlCompleted.
    if (isPlayingBowlerAnimation) {
        eng::log("playBowlerAnimation() is called but isPlayingBowlerAnimation = false");
        return;
    }
    isPlayingBowlerAnimation = true;
    if (batsman) batsman->playStanceSequence();
    if (ball) {
        // The previous ball's shot object is dropped before new shot and delivery objects are
        // made, so the coming ball starts without leftovers.
        ball->destroyCurrentShotObject();
        ball->recreateDestroyedShotObject();
        ball->recreateDestroyedDeliveryObject();
    }
    // The run-up's "ballThrow" releases the ball; a style without a run-up of its own would never release it.
    const std::string ballColor = stadium().getBallColorString();
    if (bowler && !bowler->playBowlerAnimation(bowlStyle, ballColor)) {
        eng::log("GamePlay::playBowlerAnimation: no run-up for the style \"%s\"; running up as \"Medium\"",
                 bowlStyle.c_str());
        bowler->playBowlerAnimation("Medium", ballColor);
    }
}

void GamePlay::bowlerThrownBall(eng::EventCustom*) {
    // Handed to the scheduler with no delay, so the delivery is set up outside the dispatch of the
    // release event.
    scheduleOnce([this](float dt) { bowlDelivery(dt); }, 0.0f, "bowlDelivery");
}

void GamePlay::bowlDelivery(float) {
    setTapMenuEnabled(false);
    // The result starts at 0 for each ball. The event handlers overwrite it with runs of up to 6,
    // or with -1 for a wicket, so a ball that raises none of them is booked as a dot ball.
    ballResult = 0;
    bowl();
}

void GamePlay::bowl() {
    // The matrix owns its rows for the whole run; the previous one is kept as a fallback.
    BallData* previousRow = ball ? ball->getBallData() : nullptr;
    // The game type is expected to give the ball its row here. That is why the previous row was
    // read beforehand and the check for a missing row comes afterwards.
    if (gameType) gameType->bowl(this);
    if (ball && !ball->getBallData()) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to get the bowler's ball data from hitting matrix.");
        // A ball without a row never books: play the last row again, or any row the striker has.
        BallData* fallback = previousRow ? previousRow : anyRowOfStrikersTable();
        if (fallback) ball->setBallData(fallback, 0);
    }
    if (ball) {
        ball->startBallAnimation();
        ball->setVisible(true);
    }
    scoreBannerKind = HUD_None;
    // tapButtonPressed ignores every tap unless this state is set, so the state is raised before
    // the buttons are enabled.
    gamePlayState = STATE_BALL_LIVE;
    setTapMenuEnabled(true);
    // Arms bowlCompleted to book this delivery; until it is cleared, a call there books nothing.
    isBowlCompleted = false;
}

// Works out which button was meant and gathers what the ball needs to judge the tap: wickets down,
// the striker's confidence, the bowler's rating and the batsman's stepping. The result comes back
// later through the ball events, not from this call.
void GamePlay::tapButtonPressed(eng::Ref* sender) {
    if (gamePlayState != STATE_BALL_LIVE) return;
    const auto* item = dynamic_cast<eng::MenuItemSprite*>(sender);
    TapControl control = TAP_CONTROL_LEFT;
    // The item is tested as well as compared, so a null sender cannot match a button pointer that
    // is itself null.
    if (item && item == defendButton) {
        control = TAP_CONTROL_DEFEND;
    } else if (item && item == rightTapButton) {
        control = TAP_CONTROL_RIGHT;
    } else if (!item || item != leftTapButton) {
        return;
    }
    if (gameType) gameType->tapButtonPressed(this);
    // A negative horizontal scale means the field is drawn mirrored. Left and right then swap, so
    // a tap on the left button is judged as TAP_BUTTON_RIGHT; defend is the same either way.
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
    // The ball receives a pointer, not a value. With confidence disabled or no striker it points
    // to a local zero, so a write through it changes no player; that pointer is valid only until
    // this function returns.
    input.confidence = confidenceEnabled && striker ? striker->getBatsmanConfidenceByReference() : &scratchConfidence;
    Player* currentBowler = teams->getCurrentBowler();
    input.bowlerRating = currentBowler ? static_cast<int32_t>(currentBowler->getBowlerRating()) : 0;
    if (batsman) input.stepping = batsman->getBatsmanStepping();
    if (ball) ball->userTappedOnButton(input);
}

void GamePlay::ballHitBatsmanEvent(eng::EventCustom* event) {
    if (BallOutput* output = ballOutputOf(event)) {
        if (batsman) batsman->playShotAnimation(output->shotName, false);
        // A shot delay that is already running is left alone, unlike in ballSelectedShotEvent,
        // which schedules one every time.
        if (delayUtility && !delayUtility->isDelayActive(kDelayAfterBatsmanShot)) {
            delayUtility->scheduleDelay(kDelayAfterBatsmanShot, 2.0f);
        }
        // Values above 6 are not runs to book and leave ballResult as it was; -1, a wicket, passes
        // the test.
        if (output->runs <= 6) ballResult = output->runs;
        setTapMenuEnabled(false);
    }
    if (gameType) gameType->ballHitBatsmanEvent(this, event);
}

void GamePlay::ballSelectedShotEvent(eng::EventCustom* event) {
    if (BallOutput* output = ballOutputOf(event)) {
        // Kept until bowlCompleted, which reads the button and timing verdicts from it and then
        // clears it, so the object has to live that long.
        lastBallOutput = output;
        if (output->runs <= 6) ballResult = output->runs;
        const std::string& result = output->ballAnimationName;
        // The animation name decides how the wicket is shown. "legside_slog_out" makes the bowler
        // take the catch and gets the caught banner, "awkward_hook_out" is bowled after a
        // fifteenth of a second, and "pull_out" gets only the caught banner.
        if (result == "legside_slog_out") {
            if (bowler) bowler->playBowlerAnimation("Catch_legside_slog_out", "white");
        } else if (result == "awkward_hook_out" || result == "off_drive_out") {
            scheduleOnce([this](float dt) { bowled(dt); }, 1.0f / 15.0f, "bowled");
            scoreBannerKind = HUD_Out_Bowled;
        }
        if (result == "legside_slog_out" || result == "pull_out" || result == "cut_out")
            scoreBannerKind = HUD_Out_Caught;
        if (batsman) batsman->playShotAnimation(output->shotName, ballResult, output->isEarly);
        if (delayUtility) delayUtility->scheduleDelay(kDelayAfterBatsmanShot, 2.0f);
    }
    if (gameType) gameType->ballSelectedShotEvent(this, event);
}

void GamePlay::ballHitStumpsEvent(eng::EventCustom* event) {
    BallOutput* output = ballOutputOf(event);
    if (!output) return;
    // Stored before bowled runs, so the game type's hook already sees the result of this ball.
    if (output->runs <= 6) ballResult = output->runs;
    bowled(0);
    if (gameType) gameType->ballHitStumpsEvent(this);
}

void GamePlay::ballBouncedEvent(eng::EventCustom*) { playEffect("ball_pitch"); }

void GamePlay::ballMissedBatsmanEvent(eng::EventCustom*) {
    // In front of the striker (4) and his stumps (5).
    if (ball) ball->setLocalZOrder(6);
}

void GamePlay::ballMissedEvent(eng::EventCustom*) {}

void GamePlay::ballDeliveryEndedEvent(eng::EventCustom*) {}

void GamePlay::batsmanCompletedShotEvent(eng::EventCustom*) {}

void GamePlay::ballReachedBatEvent(eng::EventCustom* event) {
    const auto* seconds = event ? static_cast<const float*>(event->getUserData()) : nullptr;
    if (!delayUtility || !seconds) return;
    // Any earlier delay under this key is cancelled first, so the wait counts from the latest
    // event. The sender must attach a float holding seconds.
    delayUtility->unscheduleDelay(kDelayAfterBallReachedBat);
    delayUtility->scheduleDelay(kDelayAfterBallReachedBat, *seconds);
}

void GamePlay::batsmanShouldTakeStance(eng::EventCustom*) {
    if (batsman) batsman->playStanceAnimation(strikerMayStep());
}

void GamePlay::playShakeScreenAnimation(eng::EventCustom*) {
    eng::log("SHAKE SCREEN!");
    runAction(ScreenShakeAction::actionWithDuration(0.4f, 8.0f));
}

void GamePlay::fielderCrouchEvent(eng::EventCustom* event) {
    // Valid only while the event is dispatched.
    const auto* name = event ? static_cast<const eng::String*>(event->getUserData()) : nullptr;
    // The prefix "react_crouch_" is 13 characters long, so the text must be longer to contain a
    // name. "react_crouch_midOnFielder" leaves "midOnFielder", which is position 3.
    if (!name || name->getText().size() <= 13) return;
    const int position = fielderPositionNamed(name->getText().substr(13));
    for (Fielder* fielder : fielders) {
        if (fielder->getFielderPosition() == position) {
            fielder->playFielderAnimation("Crouch");
            return;
        }
    }
}

// The stance is queued before the game type is told, so its hook finds the batsman with the stance
// already added.
void GamePlay::batsmanCompletedAnimation(eng::EventCustom*) {
    if (batsman) batsman->addStanceSequence();
    if (gameType) gameType->batsmanCompletedAnimation(this);
}

void GamePlay::batsmanWalkedOut(eng::EventCustom*) {
    if (gameType) gameType->batsmanWalkedOut(this);
}

void GamePlay::matchPerfectOverEvent(eng::EventCustom*) { isPerfectOver = true; }

// Books the delivery once, then refreshes the match-end flag. A repeated call for the same ball
// skips the booking, so balls, overs and wickets are not counted twice, but it still updates the
// flag and frees the bowler for the next run-up.
void GamePlay::bowlCompleted(float) {
    if (!isBowlCompleted) {
        isBowlCompleted = true;
        // Match is told first, so the didMatchEnd check further down takes this ball into account.
        Match::getInstance()->deliveryCompleted(ballResult);
        setTapMenuEnabled(false);
        ++ballInOver;
        // Copied before the wrap: after the sixth ball the display holds 6 while ballInOver is
        // already 0 and oversCompleted has gone up. ballScoreAnimationCompleted later brings the
        // display back to ballInOver.
        displayedBallInOver = ballInOver;
        if (ballInOver == 6) {
            ballInOver = 0;
            ++oversCompleted;
        }
        if (ballResult == -1) ++wicketsFallen;
        if (ballResult == 4 && gameType) gameType->bowlCompleted(this);
        if (ballResult == 6) playCheerOnSix(0);
        playBallScoreAnimation();
        // A wrong button gets its own label in place of the timing indicator. With no stored
        // output the indicator is used and the tap counts as not early.
        if (lastBallOutput && !lastBallOutput->isCorrectButton) {
            displayIncorrectButtonLabel();
        } else {
            updateTimingIndicatorPosition(ballResult, lastBallOutput && lastBallOutput->isEarly);
        }
        lastBallOutput = nullptr;
    }
    isMatchEnded = Match::getInstance()->didMatchEnd();
    if (isMatchEnded && batsman) batsman->stopAllActions();
    isPlayingBowlerAnimation = false;
}

void GamePlay::playBallScoreAnimation() {
    // The umpire step comes first because it can change scoreBannerKind to the hat-trick banner
    // before the game type's hook runs.
    if (ballResult == 4 || ballResult == 6 || ballResult == -1) playUmpireAndFielderAnimationWithRuns(ballResult);
    if (gameType) gameType->playBallScoreAnimation(this);
}

void GamePlay::playUmpireAndFielderAnimationWithRuns(int runs) {
    if (gameType) gameType->playUmpireAndFielderAnimationWithRuns(runs, this);
    // Other results have no signal, and the null keeps the umpire still.
    const char* signal = runs == 4 ? "four" : runs == 6 ? "six" : runs == -1 ? "out" : nullptr;
    if (umpire && signal) umpire->playUmpireAnimation(signal);
    // A wicket that falls while the counter reads 2 is shown as a hat-trick, replacing the bowled
    // or caught kind chosen earlier.
    if (runs == -1 && TManager::getInstance()->getHatrickCounterValue() == 2) showHatrick();
}

void GamePlay::showHatrick() {
    scoreBannerKind = HUD_Hat_Trick;
    playScoreBanner(scoreBannerKind);
}

void GamePlay::playScoreBanner(e_HUD_Spine_Animation kind) {
    if (scoreResultAnimator) scoreResultAnimator->playHUDScoreAnimation(kind);
}

// Routes the banner animation's events by name and by banner kind. For a ball's result, the update
// point changes the score and the completed event moves play on, so the figures change while the
// banner is still running.
void GamePlay::hudSpineDispatchedEvent(eng::EventCustom* event) {
    const auto* kind = event ? static_cast<const int*>(event->getUserData()) : nullptr;
    if (!kind) return;
    const std::string& name = event->getEventName();
    // Tested before the kind, so this event does nothing except possibly open the popup.
    if (name == "HUDSPineAnimatorOutAnimationEvent") {
        eng::log("out, showing regain wicket popup.");
        if (shouldOfferRegainWicket()) showRegainWicketPopup(event);
        return;
    }
    if (*kind == HUD_Wicket_Regained) {
        if (name == "HUDSPineAnimatorMidAnimationEvent") {
            // The ended state is withdrawn before Match gives the wicket back. The other events of
            // this banner are ignored, so the wicket is restored at the midpoint alone.
            updateStatesOnMatchEnd(false);
            Match* match = Match::getInstance();
            match->regainWicket(match->getRewardedVideoConsumed());
        }
        return;
    }
    const bool updatePoint = name == "HUDSpineAnimatorDispatchedUpdateHUDEvent";
    const bool completed = name == "HUDSPineAnimatorCompletedAnimationEvent";
    if (*kind == HUD_Game_Over) {
        // The end banner comes from playMatchEndAnimation, so the closing updates wait for it
        // instead of running when the last ball's banner completes.
        updateStatesOnBowlCompletion();
    } else if ((*kind >= HUD_score_1 && *kind <= HUD_Hat_Trick) ||
               (*kind >= HUD_Out_Bowled && *kind <= HUD_Out_minus_5)) {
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
    // The banner can finish before the 2 second shot delay. The step after the ball is then not
    // taken here, and the raised flag records that it is still owed.
    if (delayUtility && delayUtility->isDelayActive(kDelayAfterBatsmanShot)) {
        isAwaitingShotDelay = true;
        return;
    }
    updateStatesOnBowlCompletion();
}

void GamePlay::playMatchEndAnimation() {
    scoreBannerKind = HUD_Game_Over;
    playScoreBanner(scoreBannerKind);
}

// Takes the step after the ball: either it closes the match display or passes the result on to the
// game type. Both paths then announce the completed ball and clear the timing bar and the
// wrong-button label.
void GamePlay::updateStatesOnBowlCompletion() {
    isMatchEnded = Match::getInstance()->didMatchEnd();
    if (isMatchEnded) {
        displayedBallInOver = ballInOver;
        if (gameType) gameType->updateStatesOnBowlCompletion(this);
        showHideTapMenu(false);
        showHideFlairIndicator(false);
    } else {
        // These results can put another batsman on strike: a wicket brings in a new one, and 1 or
        // 3 runs change ends. The hand is therefore read again, while after a 2 or a 4 it stays.
        if (ballResult == -1 || ballResult == 1 || ballResult == 3) {
            batHand = batHandOf(TManager::getInstance()->getOnStrikeBatsman());
        }
        // ballInOver has already wrapped, so the game type sees 0, not 6, after the last ball of
        // an over.
        updateGameStateAfterBowlCompletion(ballResult, ballInOver);
    }
    dispatcher()->dispatchCustomEvent("ballCompletedEvent");
    // An arcade match's end has taken the timing bar away already: nothing to hide, nothing to report.
    if (gamePlayState != STATE_MATCH_OVER) hideTimingIndicator();
    removeIncorrectButtonLabel();
}

void GamePlay::updateGameStateAfterBowlCompletion(int runs, int ballsInOver) {
    if (gameType) gameType->updateGameStateAfterBowlCompletion(this, runs, ballsInOver);
}

void GamePlay::bowled(float) {
    if (gameType) gameType->bowled(this);
}

void GamePlay::playAppeal(float) { playEffect("appeal"); }

void GamePlay::playCheer(float) { playEffect(stadium().getCheerSoundName()); }

void GamePlay::playCheerOnFour(float) { playEffect(stadium().getCheerFourSoundName()); }

void GamePlay::playCheerOnSix(float) { playEffect(stadium().getCheerSixSoundName()); }

// Shows the duck only when the batsman on strike has stats with a score of exactly 0. It reads
// whoever is on strike at that moment, so it must be called before a new batsman takes the out
// batsman's place.
void GamePlay::checkDuck() {
    Player* striker = TManager::getInstance()->getOnStrikeBatsman();
    if (!striker || !striker->getBattingStats() || striker->getBattingStats()->getScore() != 0) return;
    if (eng::SkeletonAnimation* duck = eng::SkeletonAnimation::create("duck.json", "duck.atlas", 1.0f)) {
        const eng::Director* director = eng::Director::getInstance();
        const eng::Vec2 origin = director->getVisibleOrigin();
        const eng::Size size = director->getVisibleSize();
        // The visible area may not start at zero, so its origin is added to half its size: an
        // origin of 20 and a width of 960 give 500.
        duck->setPosition(origin.x + size.width / 2.0f, origin.y + size.height / 2.0f);
        duck->setAnimation(0, "animation", false);
        // The tag is how removeDuck and stopAndRemoveDuck find the node again, as no pointer to it
        // is kept.
        addChild(duck, kDuckZOrder, kDuckTag);
    }
    // Two quacks, one now and one 0.4 seconds later; they play even if the skeleton could not be
    // created.
    soundDuck(0);
    scheduleOnce([this](float dt) { soundDuck(dt); }, 0.4f, "soundDuck");
}

void GamePlay::soundDuck(float) { playEffect("quack"); }

void GamePlay::removeDuck() { removeChildByTag(kDuckTag, true); }

void GamePlay::stopAndRemoveDuck() {
    if (eng::Node* duck = getChildByTag(kDuckTag)) duck->stopAllActions();
    removeDuck();
}

// Decides whether a fallen wicket may be bought back in this kind of match. The partnership branch
// also logs the "Out" event, so a call made only to ask the question would report an extra wicket.
bool GamePlay::shouldOfferRegainWicket() {
    const level_type type = matchStartData ? matchStartData->getLevelType() : LEVEL_TYPE_TUTORIAL;
    Match* match = Match::getInstance();
    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        // Counts of 0 to 4 still allow an offer; from 5 on there is none.
        const bool offer = match->getRegainWicketCount() < 5;
        eng::log("getRegainWicketCount: %i", static_cast<int>(match->getRegainWicketCount()));
        eng::log("bShouldShowRegainWicketPopup: %i", offer ? 1 : 0);
        // Cricket notation rather than a true fraction: 3 completed overs and 4 balls give 3.4.
        // The ball count runs from 0 to 5 after the wrap, so it never spills into the overs digit.
        const float overs = static_cast<float>(oversCompleted) + static_cast<float>(ballInOver) / 10.0f;
        KXCommonController::getInstance()->logParnershipStartEvent("Out", wicketsFallen, eng::format("%.1f", overs));
        return offer;
    }
    if (type >= LEVEL_TYPE_SLOG) return match->offerRegainWicketForChallengeMatch();
    return false;
}
