// Match: scoring one delivery, the end rule of each level type, the end
// record and its events, and the endless high-score celebration.
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/InterstitialType.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

// Applies each delivery to the match counters, decides from them whether the level is over, copies
// them into the end record and picks the high-score celebration. deliveryCompleted() keeps a fixed
// order: runs and streaks, derby lives, then the ball and over counts, on which the adverts,
// perfect overs and ball lists depend, and last the end test. didMatchEnd() stores nothing and
// works from the current counters and the batsmen's own scores. The celebration takes two calls,
// one that names the popup due and one that marks it as shown.
unsigned battingScoreOf(Player* player) {
    if (!player || !player->getBattingStats()) return 0;
    return static_cast<unsigned>(player->getBattingStats()->getScore());
}

// A missing player or missing player data is no match, which sends the callers below to the other
// batsman.
bool isOfPlayerType(Player* player, UserPlayerType type) {
    return player && player->getPlayerData() && player->getPlayerData()->getPlayerType() == type;
}

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

}  // namespace

// Totals the balls that belong to runs of two or more boundaries. A lone boundary adds nothing,
// the second brings in both at once, and each later one adds 1. Runs of 1, 3 and 2 boundaries thus
// give 0 + 3 + 2 = 5.
void Match::applyBoundaryStreakRule() {
    if (_consecutiveBoundariesRun == 2) {
        _consecutiveBoundariesStreak += 2;
        _consecBoundariesStreakIncreased = true;
    } else if (_consecutiveBoundariesRun > 2) {
        _consecutiveBoundariesStreak += 1;
        _consecBoundariesStreakIncreased = true;
    }
}

// Counts sixes as the boundary rule counts boundaries, but a four breaks this run. The balls 6 6 4
// 6 6 add 2 + 2 = 4 here and 5 to the boundary total.
void Match::applySixStreakRule() {
    if (_consecutiveSixesRun == 2) {
        _consecutiveSixesStreak += 2;
        _consecSixesStreakIncreased = true;
    } else if (_consecutiveSixesRun > 2) {
        _consecutiveSixesStreak += 1;
        _consecSixesStreakIncreased = true;
    }
}

// Takes -1 for a wicket, or the runs 0 to 4 and 6. Another value is logged and leaves the score
// alone, while the ball count further down still moves.
void Match::deliveryCompleted(int result) {
    // Both flags speak of the current delivery only, so they are cleared before the rules below
    // may set them.
    _consecSixesStreakIncreased = false;
    _consecBoundariesStreakIncreased = false;

    switch (result) {
        case 0:
            ++_dotBalls;
            _consecutiveSixesRun = 0;
            _perfectOverSixRun = 0;
            _consecutiveBoundariesRun = 0;
            break;
        case 1:
        case 2:
        case 3:
            _matchScore += static_cast<uint32_t>(result);
            if (result == 1) ++_singlesTaken;
            if (result == 2) ++_doublesTaken;
            if (result == 3) ++_threesTaken;
            _consecutiveSixesRun = 0;
            _perfectOverSixRun = 0;
            _consecutiveBoundariesRun = 0;
            break;
        case 4:
            // A four ends the run of sixes while the run of boundaries goes on.
            _consecutiveSixesRun = 0;
            _perfectOverSixRun = 0;
            _matchScore += 4;
            ++_foursHit;
            ++_boundariesHit;
            // The run is raised before the rule is applied, because the rule expects a count that
            // includes this ball.
            ++_consecutiveBoundariesRun;
            applyBoundaryStreakRule();
            break;
        case 6:
            _matchScore += 6;
            ++_boundariesHit;
            ++_consecutiveBoundariesRun;
            applyBoundaryStreakRule();
            ++_sixesHit;
            ++_consecutiveSixesRun;
            ++_perfectOverSixRun;
            applySixStreakRule();
            // A six adds the step and a wicket takes the same amount off, whatever the level type,
            // as the time-attack end rule is the one here that looks at the seconds.
            _timeAttackSeconds += static_cast<int32_t>(_timeAttackStepSeconds);
            break;
        case -1:
            ++_wicketsFallen;
            // A wicket is a dot ball as well. The no-dots rule relies on this to end at a wicket
            // without testing for one, and regainWicket() takes the dot back.
            ++_dotBalls;
            _timeAttackSeconds -= static_cast<int32_t>(_timeAttackStepSeconds);
            _consecutiveSixesRun = 0;
            _perfectOverSixRun = 0;
            _consecutiveBoundariesRun = 0;
            break;
        default:
            eng::log("Error: Runs out of bounds");
            break;
    }

    // Without start data the delivery is treated as a tutorial ball, which passes over the
    // level-specific steps and the end test.
    const level_type type = _startData ? _startData->getLevelType() : LEVEL_TYPE_TUTORIAL;
    if (type == LEVEL_TYPE_SIX_DERBY) {
        if (result == 6) {
            ++_pointsInDerby;
        } else if (_livesInDerby > 0) {
            --_livesInDerby;
        }
    }

    // The old count is kept because an over change shows only in the comparison: the 12th ball
    // takes the overs from 1 to 2, the 13th leaves them at 2.
    const uint32_t oversBefore = _oversCompleted;
    ++_ballsPlayed;
    _oversCompleted = _ballsPlayed / 6;
    const bool overChanged = _oversCompleted != oversBefore;
    // Comes after the over count is renewed, since the last-man-standing step is told whether this
    // ball closed an over.
    if (type == LEVEL_TYPE_LAST_MAN_STANDING) lmsDeliveryCompleted(overChanged, result);

    if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) {
        ScreenState* screen = ScreenState::getInstance();
        // The advert is loaded three balls ahead of its over. If it is due at 5 overs, ball 27 (4
        // overs and 3 balls) asks for the load, and ball 30 brings the over count to 5.
        if (_ballsPlayed % 6 == 3 && _oversCompleted + 1 == _nextEndlessAdOver &&
            screen->canShowInterstitial(INTERSTITIAL_ENDLESS_PARTNERSHIP)) {
            screen->loadInterstitialAd(INTERSTITIAL_ENDLESS_PARTNERSHIP);
        }
        if (_oversCompleted == _nextEndlessAdOver) {
            // Moving the mark on at once limits the advert to a single delivery. With an interval
            // of 5 the mark goes from 5 to 10, so ball 31 finds no match and sets the type back to
            // none.
            _nextEndlessAdOver += _endlessAdLoopInterval;
            _advertisementTypeToShow = ADVERTISEMENT_TYPE_INTERSTITIAL;
        } else {
            _advertisementTypeToShow = ADVERTISEMENT_TYPE_NONE;
        }
    } else {
        _advertisementTypeToShow = ADVERTISEMENT_TYPE_INTERSTITIAL;
    }

    const bool arcade = type == LEVEL_TYPE_NO_DOTS || type == LEVEL_TYPE_SIX_DERBY || type == LEVEL_TYPE_TIME_ATTACK;
    if (!arcade && overChanged) {
        // The run of sixes is not reset between overs, but at the end of an over a run of at least
        // 6 must cover that entire over. Sixes on balls 4 to 12 give a run of 3 at ball 6 and of 9
        // at ball 12, so one perfect over is counted.
        if (_consecutiveSixesRun > 5) ++_perfectOversCount;
        if (_perfectOverSixRun > 5) {
            dispatcher()->dispatchCustomEvent("perfectOverCompleted");
            _perfectOverSixRun = 0;
        }
    }

    if (_ballByBallSlogData && isSlogLevelType(type)) {
        // Each ball adds one entry, a wicket as -5, so a regain can take back the wicket by
        // removing the last entry.
        _ballByBallSlogData->addObject(eng::String::createWithFormat("%i", result == -1 ? -5 : result));
    }

    if (_ballByBallCurrentOverData) {
        // The list is emptied when the ball number reads 1 and not when an over ends, so its
        // entries stay readable until then. TManager::displayHUD() fills a rebuilt HUD from it. A
        // wicket adds nothing, so a regain has nothing to remove here.
        if (getBallNumber() == 1) _ballByBallCurrentOverData->removeAllObjects();
        if (result != -1) {
            _ballByBallCurrentOverData->addObject(result == 0 ? eng::String::create(".")
                                                              : eng::String::createWithFormat("%d", result));
        }
    }

    // Tested last, when the counters hold this ball. It only gets the post-game advert loaded; the
    // end event is sent by a separate call.
    if (type != LEVEL_TYPE_TUTORIAL && didMatchEnd()) {
        const InterstitialType placement =
            type == LEVEL_TYPE_INFINITE_PARTNERSHIP ? INTERSTITIAL_ENDLESS_POST_GAME : INTERSTITIAL_CHALLENGE_POST_GAME;
        ScreenState* screen = ScreenState::getInstance();
        if (screen->canShowInterstitial(placement)) screen->loadInterstitialAd(placement);
    }
}

// ---------------------------------------------------------------------------
// End rule and end record

bool Match::didMatchEnd() {
    if (!_startData) return false;
    const int overs = _startData->getNumOversInLevel();
    const unsigned target = _startData->getTargetForLevel();
    // A regain brings the wickets back to 0, and the types that look at this flag can then play
    // on.
    const bool wicket = _wicketsFallen == 1;
    // An overs value of 0 matches as long as no over is complete, which is why the no-dots rule
    // excludes it. A negative value never matches.
    const bool oversDone = overs >= 0 && _oversCompleted == static_cast<uint32_t>(overs);

    TManager* teams = TManager::getInstance();
    Player* striker = teams->getOnStrikeBatsman();
    Player* nonStriker = teams->getNonStrikerBatsman();

    switch (_startData->getLevelType()) {
        case LEVEL_TYPE_TUTORIAL:
            return _matchScore > 8;
        case LEVEL_TYPE_INFINITE_PARTNERSHIP:
            return wicket;
        case LEVEL_TYPE_SLOG:
        case LEVEL_TYPE_SURVIVE:
            return wicket || oversDone;
        case LEVEL_TYPE_CHASE:
        case LEVEL_TYPE_WORLD_DOMINATION:
            // The target has to be passed here: with a target of 40, a score of 40 plays on and 41
            // ends the match. The individual slogs below already end at 40.
            return _matchScore > target || wicket || oversDone;
        case LEVEL_TYPE_BOUNDARIES:
        case LEVEL_TYPE_SIXES:
        case LEVEL_TYPE_CONSECUTIVE_BOUNDARIES:
        case LEVEL_TYPE_CONSECUTIVE_SIXES:
            // A target of 0 sets no limit to the score; without that test the first run would end
            // the level.
            return wicket || oversDone || (target != 0 && _matchScore > target);
        case LEVEL_TYPE_NO_DOTS:
            return _dotBalls != 0 || (overs != 0 && oversDone);
        case LEVEL_TYPE_SIX_DERBY:
            return _livesInDerby == 0;
        case LEVEL_TYPE_TIME_ATTACK:
            return _timeAttackSeconds < 1;
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return _isUserEliminatedInLMS || oversDone;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
            return (battingScoreOf(striker) >= target && battingScoreOf(nonStriker) >= target) || wicket || oversDone;
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE: {
            // Looks for the batsman by type and not by end, so a change of strike does not change
            // whose score is measured.
            Player* batsman = isOfPlayerType(striker, USER_PLAYER_TYPE_ORSEL) ? striker : nonStriker;
            return battingScoreOf(batsman) >= target || wicket || oversDone;
        }
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY: {
            Player* batsman = isOfPlayerType(striker, USER_PLAYER_TYPE_TAVIN) ? striker : nonStriker;
            return battingScoreOf(batsman) >= target || wicket || oversDone;
        }
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return battingScoreOf(striker) >= target || battingScoreOf(nonStriker) >= target || wicket || oversDone;
    }
    return false;
}

// Start data and batting team may both be absent; the fields taken from them then keep the values
// the record was created with.
MatchEndData* Match::getMatchEndData() {
    MatchEndData* record = MatchEndData::create();
    record->setMatchScore(_matchScore);
    record->setWicketsFallen(_wicketsFallen);
    record->setBallsPlayed(_ballsPlayed);
    record->setSixesHit(_sixesHit);
    record->setFoursHit(_foursHit);
    record->setBoundariesHit(_boundariesHit);
    record->setThreesTaken(_threesTaken);
    record->setDoublesTaken(_doublesTaken);
    record->setSinglesTaken(_singlesTaken);
    record->setDotBalls(_dotBalls);
    // The streak totals go into the record, not the open runs, which the last ball may have set
    // back to 0.
    record->setConsecutiveSixesHit(_consecutiveSixesStreak);
    record->setConsecutiveBoundariesHit(_consecutiveBoundariesStreak);
    record->setPerfectOversCount(_perfectOversCount);
    record->setTimePlayedInSeconds(_timePlayedInSeconds);
    if (_startData) record->setUnlockedShots(_startData->getUnlockedShots());
    record->setBallByBallSlogData(_ballByBallSlogData);
    if (_startData) record->setLevelType(_startData->getLevelType());
    if (Team* batting = TManager::getInstance()->getBattingTeam()) record->setBatsmenList(batting->getBatsmenList());
    record->setRegainWicketAdCount(_regainWicketAdCount);
    record->setRegainWicketDollarsCount(_regainWicketDollarsCount);
    return record;
}

void Match::dispatchMatchEndEvent() {
    // The clock is stopped before the event goes out, so no later tick can add a time-attack end
    // to a match that is already over.
    unscheduleTimeAttackTick();
    dispatcher()->dispatchCustomEvent("endMatchNotification", getMatchEndData());
}

// Stops the clock as the normal end does, but sends no end record along.
void Match::dispatchMatchForfeitEvent() {
    unscheduleTimeAttackTick();
    dispatcher()->dispatchCustomEvent("forfeitMatchNotification");
}

// ---------------------------------------------------------------------------
// Endless high-score celebration

HighScoreScreenType Match::anyHighScorePopupToShow() {
    // Marks a popup as shown only where there was no earlier best to beat. For a real celebration
    // the flag waits for highScorePopupShown(), so until that call the same type is returned
    // again.
    if (_weeklyHighScorePopupShown && _allTimeHighScorePopupShown) return HIGH_SCORE_SCREEN_NONE;
    CTeamData* userTeam = _startData ? _startData->getUserTeam() : nullptr;
    CTeamStats* stats = userTeam ? userTeam->getTeamStats() : nullptr;
    if (!stats) return HIGH_SCORE_SCREEN_NONE;

    const uint32_t allTimeBest = stats->getInfiniteHighScoreAllTime();
    // The all-time best is tested before the weekly one, so a score above both gives the greater
    // popup. With bests of 120 and 80, a score of 100 gives the weekly popup and 121 the all-time
    // one; an equal score gives none.
    if (!_allTimeHighScorePopupShown && _matchScore > allTimeBest) {
        if (allTimeBest != 0) return HIGH_SCORE_SCREEN_ALL_TIME;
        // The very first endless score: nothing to beat, so no celebration this match.
        _allTimeHighScorePopupShown = true;
        _weeklyHighScorePopupShown = true;
        return HIGH_SCORE_SCREEN_NONE;
    }
    const uint32_t weeklyBest = stats->getInfiniteHighScoreWeekly();
    if (!_weeklyHighScorePopupShown && _matchScore > weeklyBest) {
        if (weeklyBest != 0) return HIGH_SCORE_SCREEN_WEEKLY;
        // Only the weekly popup is closed here, so the all-time best can still be celebrated later
        // in the match.
        _weeklyHighScorePopupShown = true;
        return HIGH_SCORE_SCREEN_NONE;
    }
    return HIGH_SCORE_SCREEN_NONE;
}

void Match::highScorePopupShown(HighScoreScreenType type) {
    switch (type) {
        case HIGH_SCORE_SCREEN_ALL_TIME:
            _allTimeHighScorePopupShown = true;
            // A new all-time best settles the weekly one too, or a second popup would follow. The
            // weekly case leaves the all-time popup open.
            _weeklyHighScorePopupShown = true;
            break;
        case HIGH_SCORE_SCREEN_WEEKLY:
            _weeklyHighScorePopupShown = true;
            break;
        default:
            eng::log("ERROR: Invalid high score pop up type in Match::highScorePopupShown");
            break;
    }
}
