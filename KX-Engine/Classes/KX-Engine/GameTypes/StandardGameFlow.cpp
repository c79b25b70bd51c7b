/*
 * Implements the standard match step by step as static functions with no state of their own:
 * everything is kept on the GamePlay scene or in the Match and TManager singletons. A delivery is
 * drawn in bowl, the hit events preset scoreBannerKind for a wicket, playBallScoreAnimation
 * settles the final kind, and gamePlayState then tells the loop whether a ball or an over is done.
 * Results are runs, with -1 for a wicket. The scene is used unchecked, so callers must pass a
 * valid one, as StandardGameType does.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameFlow.h"

#include <initializer_list>
#include <string>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventCustom.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {

// Keys into the scene's delayUtility: batsmanCompletedAnimation only asks about the first, and
// playBallScoreAnimation only schedules the second.
const char* const kDelayAfterBatsmanShot = "delayAfterBatsmanShot";
const char* const kDelayAfterZeroRuns = "delayAfterZeroRuns";

// The stadium is drawn for a right-handed striker; -1 mirrors it.
void layOutForHand(GamePlay* scene, float scaleX) {
    // The scale is set, not multiplied, so laying out twice for the same hand does not flip the
    // picture back. Null layers are skipped.
    for (eng::Node* node : std::initializer_list<eng::Node*>{scene->gameLayer, scene->skyBackground,
                                                             scene->stadiumBackground, scene->fenceBackground}) {
        if (node) node->setScaleX(scaleX);
    }
    if (scene->ball) scene->ball->flipDebugLayer(scaleX);
}

// The bowler stands aside and is mirrored when exactly one of the two hands is left.
void placeBowler(GamePlay* scene, bool batsLeft, bool bowlsLeft) {
    if (!scene->bowler) return;
    // A left-handed striker against a right-handed bowler gives true and scale -1; two left hands
    // give false and scale 1, just like two right hands.
    const bool aside = batsLeft != bowlsLeft;
    scene->bowler->setBowlerPosition(aside);
    scene->bowler->setScaleX(aside ? -1.0f : 1.0f);
}

// The wait of 0.15 s is used for wickets and over ends; other balls call updateBatsmanState
// directly.
void scheduleBatsmanStateUpdate(GamePlay* scene) {
    scene->scheduleOnce([scene](float dt) { scene->updateBatsmanState(dt); }, 0.15f, "updateBatsmanState");
}

}  // namespace

void StandardGameFlow::scheduleStandardLoop(GamePlay* scene) {
    scene->schedule([scene](float dt) { scene->gameLoopStandard(dt); }, 0.0f, "gameLoopStandard");
}

// Draws a random ball for the bowler's style and gives it to the ball object. If the bowler, his
// data, the matrix or the ball is missing, it returns before anything on the ball is changed; a
// missing striker only skips the mapping for opposite hands.
void StandardGameFlow::bowl(GamePlay* scene) {
    TManager* teams = TManager::getInstance();
    Player* bowler = teams->getCurrentBowler();
    Player* striker = teams->getOnStrikeBatsman();
    HittingMatrix* matrix = Match::getInstance()->getHittingMatrix();
    if (!bowler || !bowler->getPlayerData() || !matrix || !scene->ball) return;

    std::string style = bowler->getPlayerData()->getBowlStyle(false);
    if (striker && striker->getPlayerData() &&
        striker->getPlayerData()->getBatHand() != bowler->getPlayerData()->getBowlHand()) {
        // With no mapped style for the opposite hand, the bowler's own style stays in use.
        if (eng::String* mapped = matrix->getBowlingStyleForOppositeHand(style)) style = mapped->getText();
    }
    scene->ball->setLocalZOrder(3);
    scene->ball->setBallData(matrix->getRandomBallDataObjectForBowlerType(style), 0);
}

void StandardGameFlow::fadeOutControls(GamePlay* scene) {
    scene->showHideTapMenu(false);
    scene->showHideFlairIndicator(false);
}

void StandardGameFlow::ballSelectedShotEvent(GamePlay* scene, eng::EventCustom* event) {
    // The cast is not checked at run time, so the event's user data must really be a BallOutput. A
    // null event or null data is ignored.
    auto* output = event ? static_cast<BallOutput*>(event->getUserData()) : nullptr;
    if (output && output->runs == -1) fadeOutControls(scene);
}

void StandardGameFlow::ballHitBatsmanEvent(GamePlay* scene, eng::EventCustom* event) {
    auto* output = event ? static_cast<BallOutput*>(event->getUserData()) : nullptr;
    // Only a wicket counts here; a ball that hits the body without dismissing the batsman leaves
    // controls and banner alone.
    if (!output || output->runs != -1) return;
    fadeOutControls(scene);
    // The shot name "body_blow_head" gives the hit-wicket banner, and every other name gives LBW.
    scene->scoreBannerKind = output->shotName == "body_blow_head" ? HUD_Out_Hit_Wicket : HUD_Out_LBW;
    scene->playCheer(0);
}

void StandardGameFlow::ballHitStumpsEvent(GamePlay* scene) {
    fadeOutControls(scene);
    // Kept through to the banner, because bannerForResult returns the preset kind for a result of
    // -1.
    scene->scoreBannerKind = HUD_Out_Bowled;
}

void StandardGameFlow::playUmpireAndFielderAnimationWithRuns(int runs, GamePlay* scene) {
    if (runs != -1) return;
    // No walk-off on the over's last ball or for the wicket that ends the match.
    const bool midOver = scene->ballInOver != 0 && scene->ballInOver != 6;
    if (midOver && !Match::getInstance()->didMatchEnd() && scene->batsman) scene->batsman->playGotOutAnimation(0.0f);
    scene->checkDuck();
    playAppeals(scene);
}

void StandardGameFlow::playAppeals(GamePlay* scene) {
    if (scene->bowler) scene->bowler->playAppealAnimation(0.6f);
    const float delays[] = {0.2f, 0.4f, 0.0f, 0.0f, 0.0f};
    // The bound of 5 matches the delay table; further fielders do not appeal, and fewer than five
    // is fine.
    for (size_t i = 0; i < scene->fielders.size() && i < 5; ++i) scene->fielders[i]->playAppealAnimation(delays[i]);
}

void StandardGameFlow::updateBatsmenKit(GamePlay* scene) {
    if (scene->batsman) scene->batsman->updateBatsmanColorAndItems();
    if (scene->nonStriker) scene->nonStriker->updateBatsmanColorAndItems();
}

void StandardGameFlow::playBanner(GamePlay* scene) {
    if (scene->scoreBannerKind != HUD_Hat_Trick) scene->playScoreBanner(scene->scoreBannerKind);
}

void StandardGameFlow::batsmanCompletedAnimation(GamePlay* scene) {
    // While the delay after the shot is pending the batsman's state is left alone, so the end of
    // the animation does not move it on early.
    if (scene->delayUtility && scene->delayUtility->isDelayScheduled(kDelayAfterBatsmanShot)) return;
    scene->updateBatsmanState(0);
}

// Also used by the no dots type. The hand change goes through the scene, not straight to the
// function of the same name below.
void StandardGameFlow::batsmanWalkedOut(GamePlay* scene) {
    scene->changeBatsmanBowlingHand();
    scene->setStumps(false);
    updateBatsmenKit(scene);
}

void StandardGameFlow::bowlCompleted(GamePlay* scene) { scene->playCheerOnFour(0); }

// Maps the runs to a banner. Results without a case, such as -1, 0 and 5, return the preset.
// isPerfectOver is an in-out flag that a six uses up: the first six with it set returns
// HUD_Perfect_Over, and the next returns HUD_score_6.
e_HUD_Spine_Animation StandardGameFlow::bannerForResult(int result, e_HUD_Spine_Animation preset, bool& isPerfectOver) {
    switch (result) {
        case 1:
            return HUD_score_1;
        case 2:
            return HUD_score_2;
        case 3:
            return HUD_score_3;
        case 4:
            return HUD_score_4;
        case 6:
            if (isPerfectOver) {
                isPerfectOver = false;
                return HUD_Perfect_Over;
            }
            return HUD_score_6;
        default:
            return preset;
    }
}

// The boundary and six counters look at the result: a 4 is true for Boundaries and false for
// Sixes. The two streak counters ignore it and ask Match, so the ball must already be booked
// there.
bool StandardGameFlow::postsScoreAnimationStarted(const StandardGameProfile& profile, int result) {
    switch (profile.counter) {
        case StandardGameProfile::ScoreCounter::Never:
            return false;
        case StandardGameProfile::ScoreCounter::Boundaries:
            return result == 4 || result == 6;
        case StandardGameProfile::ScoreCounter::Sixes:
            return result == 6;
        case StandardGameProfile::ScoreCounter::BoundaryStreak:
            return Match::getInstance()->didConsecBoundariesStreakIncrease();
        case StandardGameProfile::ScoreCounter::SixStreak:
            return Match::getInstance()->didConsecSixesStreakIncrease();
    }
    // Reached only by a value outside the five enumerators, since each of them returns above.
    return false;
}

void StandardGameFlow::playBallScoreAnimation(GamePlay* scene, const StandardGameProfile& profile) {
    // The settled kind is stored back on the scene, where playBanner reads it. As a dot keeps the
    // preset, it reaches the branch below only if the kind was already HUD_None.
    scene->scoreBannerKind = bannerForResult(scene->ballResult, scene->scoreBannerKind, scene->isPerfectOver);
    if (scene->scoreBannerKind == HUD_None) {
        // No banner for a dot ball (or a wicket shown without one): the HUD moves now, the next step waits.
        scene->updateHud();
        // With no banner to wait for, this delay of 2.5 s paces the match instead.
        if (scene->delayUtility) scene->delayUtility->scheduleDelay(kDelayAfterZeroRuns, 2.5f);
        return;
    }
    // The event goes out before the banner starts.
    if (postsScoreAnimationStarted(profile, scene->ballResult)) {
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("scoreAnimationStarted");
    }
    playBanner(scene);
}

// Chooses how the match moves on. A wicket with ballInOver 3 sets STATE_BALL_DONE and one with 0
// sets STATE_NEW_OVER, both with the delayed batsman update. Four runs with ballInOver 0 also
// start a new over. Four runs with ballInOver 3 update the batsman at once, and gamePlayState is
// not written here.
void StandardGameFlow::updateGameStateAfterBowlCompletion(GamePlay* scene, int runs, int ballInOver) {
    if (runs == -1) {
        scheduleBatsmanStateUpdate(scene);
        scene->gamePlayState = ballInOver == 0 ? STATE_NEW_OVER : STATE_BALL_DONE;
    } else if (ballInOver == 0) {
        scheduleBatsmanStateUpdate(scene);
        scene->gamePlayState = STATE_NEW_OVER;
    } else {
        scene->updateBatsmanState(0);
    }
}

void StandardGameFlow::updateStatesOnBowlCompletion(GamePlay* scene) {
    // When openAdsScreen returns true the state is left unchanged, so the ball is not marked done
    // here.
    if (!scene->openAdsScreen()) scene->gamePlayState = STATE_BALL_DONE;
}

void StandardGameFlow::removePaginationMenu(GamePlay* scene, PaginationMenuType type,
                                            const StandardGameProfile& profile) {
    switch (type) {
        case PAGINATION_MENU_OVER_START:
            // Both counters at zero mean that no ball has been completed, so the event belongs to
            // the first over's menu only.
            if (profile.logsChallengeAnalytics && scene->oversCompleted == 0 && scene->ballInOver == 0) {
                GameType::logLevelAnalyticsEvent("First_L1_Challenge_1slog_Go", "Challenge_slog_Go");
            }
            break;
        case PAGINATION_MENU_MID_OVER_WICKET:
            break;
        case PAGINATION_MENU_MATCH_END:
            scene->setTapMenuEnabled(false);
            scene->setPauseButtonsEnabled(true);
            // This menu type also closes during a match, so the flag decides between ending the
            // match and going on with it.
            if (scene->isMatchEnded) {
                if (profile.logsScorecardRemovedAtEnd) eng::log("remove scorecard at match end");
                TManager::getInstance()->matchEnded();
                if (profile.logsChallengeAnalytics) {
                    GameType::logLevelAnalyticsEvent("First_L1_Challenge_Complete_continue", "Challenge_End_continue");
                }
                scene->displayMatchEndScreen();
                // Cleared last, so that another close of the menu takes the branch below and does
                // not end the match twice.
                scene->isMatchEnded = false;
            } else {
                // A wicket starts a new over when ballInOver is 0 or 6; with 3 the state stays as
                // it is.
                const bool wicketEndingOver =
                    scene->ballResult == -1 && (scene->ballInOver == 0 || scene->ballInOver == 6);
                // ballInOver is also 0 before the first ball, so at least one completed over is
                // required. Four runs with ballInOver 0 and oversCompleted 1 give a new over.
                const bool overComplete =
                    scene->ballResult != -1 && scene->oversCompleted > 0 && scene->ballInOver == 0;
                if (wicketEndingOver || overComplete) scene->gamePlayState = STATE_NEW_OVER;
            }
            // Runs in both cases, after the state has been settled.
            scene->resumeAllSelectors();
            break;
    }
}

// Lays out the scene without comparing hands, and records the hand in previousBatHand so that
// changeBatsmanBowlingHand has something to compare with. Any hand but "right" counts as left
// here.
void StandardGameFlow::setupBatsmanBowlingHand(GamePlay* scene) {
    const bool batsLeft = scene->batHand != "right";
    layOutForHand(scene, batsLeft ? -1.0f : 1.0f);
    scene->previousBatHand = batsLeft ? "left" : "right";
    placeBowler(scene, batsLeft, scene->bowlHand != "right");
    if (scene->bowler) scene->bowler->colorBowlerSkin();
    updateBatsmenKit(scene);
}

void StandardGameFlow::changeBatsmanBowlingHand(GamePlay* scene) {
    // The layout is redone only when the striker's hand differs from the recorded one, whereas the
    // kits below are refreshed on every call.
    if (scene->batHand != scene->previousBatHand) {
        // "left" mirrors; any other hand is laid out as the right.
        const bool batsLeft = scene->batHand == "left";
        layOutForHand(scene, batsLeft ? -1.0f : 1.0f);
        placeBowler(scene, batsLeft, scene->bowlHand == "left");
        scene->previousBatHand = scene->batHand;
    }
    updateBatsmenKit(scene);
}
