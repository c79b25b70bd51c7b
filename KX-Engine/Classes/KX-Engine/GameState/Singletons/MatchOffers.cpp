// Match: the rule sets only some level types use — the time-attack clock,
// the six-derby leaderboard and the regain of a fallen wicket.
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// Runs the one-second countdown of a time attack, fills in the lives, names and marks of the six
// derby, and decides whether a fallen wicket may be regained before taking it back. The offer only
// reads the match counters, the level's start data and the two batsmen's scores. regainWicket()
// then changes the match counters, the team manager and the running scene, in that order, because
// the team manager picks its bowler from the counters. The key below names the tick in the
// scheduler, so that a start can tell whether the clock already runs.
const char* const kTimeAttackTickKey = "timeAttackLoop";

// A missing player, or one without batting figures, counts as 0 runs, so the offer can still be
// worked out with one batsman absent.
unsigned runsOf(Player* player) {
    if (!player || !player->getBattingStats()) return 0;
    return static_cast<unsigned>(player->getBattingStats()->getScore());
}

// A missing list or a position past its end takes the fallback name instead of reading outside the
// array, so a side with two batsmen still fills in the third contestant.
std::string batsmanNameAt(eng::Array* batsmen, size_t index) {
    auto* player = batsmen && index < batsmen->count() ? batsmen->at<CPlayerData>(index) : nullptr;
    return player ? player->getPlayerName() : "";
}

}  // namespace

// ---------------------------------------------------------------------------
// Time attack

void Match::startTimeAttackCounter() {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    // A tick already registered for this match stays as it is, so calling the start again neither
    // restarts nor doubles the countdown.
    if (scheduler->isScheduled(kTimeAttackTickKey, this)) return;
    scheduler->schedule([this](float dt) { timeAttackLoop(dt); }, this, 1.0f, false, kTimeAttackTickKey);
}

void Match::timeAttackLoop(float) {
    // The tick itself stops at 0, but the wicket penalty in deliveryCompleted() can push the count
    // lower, hence the test for less than 1 below instead of one for 0.
    if (_timeAttackSeconds > 0) --_timeAttackSeconds;
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateHUDEvent");
    // The sound is asked for before the end test, because the end stops it again. With 1 second
    // left, this tick goes to 0, starts the sound and stops it within the same call.
    if (_timeAttackSeconds <= 10) startClocktick();
    if (_timeAttackSeconds < 1) dispatchTimeAttackMatchEndEvent();
    eng::log("MATCH TIME ATTACK  timeAttackSeconds=%d", _timeAttackSeconds);
}

void Match::dispatchTimeAttackMatchEndEvent() {
    // The tick goes first: with the count at 0 or less, each further tick would send the end event
    // once more.
    unscheduleTimeAttackTick();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("timeAttackMatchEndEvent");
    KXSoundManager::sharedManager()->playSoundEffect("timer_buzzer");
    stopClocktick();
}

// ---------------------------------------------------------------------------
// Six derby

void Match::setupSixDerbyValues() {
    if (!_startData) return;
    // The level's target is the number of lives here. deliveryCompleted() takes one for each ball
    // that is not a six, and didMatchEnd() ends the derby at 0.
    _livesInDerby = _startData->getTargetForLevel();
    CTeamData* userTeam = _startData->getUserTeam();
    eng::Array* batsmen = userTeam ? userTeam->getBatsmen() : nullptr;
    _contestant1Name = batsmanNameAt(batsmen, 0);
    _contestant2Name = batsmanNameAt(batsmen, 1);
    _contestant3Name = batsmanNameAt(batsmen, 2);
    eng::safeRelease(batsmen);  // a copy owned by the caller
    _yourName = "YOU";
    // A star threshold of 0 would wrap the unsigned score; such a mark is 0.
    auto below = [](uint32_t stars) { return stars > 0 ? stars - 1 : 0u; };
    // Each mark lies one below its star threshold. Thresholds of 12, 8 and 4 give marks of 11, 7
    // and 3, so a score equal to a threshold stands one above that contestant.
    _contestant1Score = below(_startData->getThreeStarValue());
    _contestant2Score = below(_startData->getTwoStarValue());
    _contestant3Score = below(_startData->getOneStarValue());
    _pointsInDerby = 0;
}

// ---------------------------------------------------------------------------
// Regain of a fallen wicket

bool Match::offerRegainWicketForChallengeMatch() {
    // Without a fallen wicket there is nothing to take back. After that the level type decides:
    // two types get the offer without further conditions, the chase and the individual slogs only
    // while the target can still be reached, and the rest none.
    if (_wicketsFallen == 0 || !_startData) return false;
    TManager* teams = TManager::getInstance();
    Player* striker = teams->getOnStrikeBatsman();
    Player* nonStriker = teams->getNonStrikerBatsman();
    const bool strikerIsTypeZero =
        striker && striker->getPlayerData() && striker->getPlayerData()->getPlayerType() == USER_PLAYER_TYPE_ORSEL;
    // When the striker is not of the wanted type, the non-striker is taken without a check of his
    // own, as didMatchEnd() does too.
    Player* typeZero = strikerIsTypeZero ? striker : nonStriker;
    Player* other = strikerIsTypeZero ? nonStriker : striker;
    const unsigned q = runsOf(typeZero);
    const unsigned m = runsOf(other);
    const int oversValue = _startData->getNumOversInLevel();
    // A negative overs value would turn into a huge unsigned number. As 0 it leaves no balls, so
    // the chase and the individual slogs refuse the offer.
    const unsigned overs = oversValue > 0 ? static_cast<unsigned>(oversValue) : 0;
    const unsigned target = _startData->getTargetForLevel();

    const level_type type = _startData->getLevelType();
    switch (type) {
        case LEVEL_TYPE_SLOG:
        case LEVEL_TYPE_BOUNDARIES:
            return true;
        case LEVEL_TYPE_CHASE:
            return offerRegainWicketForChaseChallenge(overs, target, q + m);
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            return offerRegainWicketForIndividualSlogChallenge(type, overs, q, m, target);
        default:
            return false;
    }
}

// A chase is won only above the target, hence the extra run. With 2 overs, 10 balls played and a
// target of 40, the 2 balls left are worth 12 at six runs each: from 28 runs 13 are needed and the
// offer is refused, from 29 runs 12 are needed and it stands.
bool Match::offerRegainWicketForChaseChallenge(unsigned int overs, unsigned int target, unsigned int runs) {
    const unsigned long long balls = static_cast<unsigned long long>(overs) * 6;
    // Both tests come before the unsigned subtractions below, which would otherwise wrap to huge
    // values.
    if (_ballsPlayed >= balls || runs > target) return false;
    return (balls - _ballsPlayed) * 6 >= static_cast<unsigned long long>(target - runs) + 1;
}

bool Match::offerRegainWicketForIndividualSlogChallenge(level_type type, unsigned int overs, unsigned int q,
                                                        unsigned int m, unsigned int target) {
    const unsigned long long balls = static_cast<unsigned long long>(overs) * 6;
    if (_ballsPlayed >= balls) return false;
    // Each ball left counts for 5 runs here, against 6 in the chase: 4 balls left reach 20.
    const unsigned long long reach = (balls - _ballsPlayed) * 5;
    // A score at or above the target is short of nothing. For both batsmen with a target of 30,
    // scores of 34 and 22 therefore need 0 + 8 runs.
    auto shortOf = [target](unsigned runs) {
        return runs < target ? static_cast<unsigned long long>(target - runs) : 0;
    };
    switch (type) {
        case LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE:
            return q < target && reach >= shortOf(q);
        case LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY:
            return m < target && reach >= shortOf(m);
        case LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH:
            return !(q >= target && m >= target) && reach >= shortOf(q) + shortOf(m);
        case LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER:
            // One batsman is enough, so the higher score is measured, being the one with fewer
            // runs to go.
            return q < target && m < target && reach >= shortOf(q > m ? q : m);
        default:
            return false;
    }
}

// Reverses what deliveryCompleted() counted for the wicket: the wicket, the ball, the dot ball and
// the slog entry. Each counter is lowered only when above 0.
void Match::regainWicket(bool paidByVideo) {
    if (paidByVideo) {
        ++_regainWicketAdCount;
    } else {
        ++_regainWicketDollarsCount;
    }
    _regainWicketConsumed = false;
    _rewardedVideoConsumed = false;
    if (_wicketsFallen > 0) --_wicketsFallen;
    if (_ballsPlayed > 0) {
        --_ballsPlayed;
        // A remainder of 5 after the step back means that the ball had closed an over: from 12
        // balls to 11, the completed overs go from 2 to 1.
        if (_ballsPlayed % 6 == 5 && _oversCompleted > 0) --_oversCompleted;
    }
    if (_dotBalls > 0) --_dotBalls;
    // The wicket's "-5" would otherwise stay in the ball-by-ball record of the slog.
    if (_ballByBallSlogData && _ballByBallSlogData->count() > 0) _ballByBallSlogData->removeLastObject();

    // Has to follow the over correction above, since the team manager asks this match for the
    // completed overs to find the bowler.
    TManager::getInstance()->regainWicket();
    if (eng::Scene* running = eng::Director::getInstance()->getRunningScene()) {
        if (auto* gamePlay = dynamic_cast<GamePlay*>(running->getChildByName("gamePlay"))) gamePlay->regainWicket();
    }
    toggleCurrencyHUDVisibility(false, false, static_cast<ScreenName>(0), true);
}
