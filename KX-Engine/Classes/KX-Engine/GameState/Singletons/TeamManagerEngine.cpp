/*
 * Holds both teams of the running match and keeps the players' figures, the strike, the bowler and
 * the HUD in step with each ball and over. updateTeamData() takes a delivery through the bowler,
 * the batsman and the HUD before it turns the strike; overChanged() swaps the ends and picks the
 * next bowler. Match has to count the delivery first, because wickets, balls and overs are read
 * from it. The ids are positions in the teams' lists and the player pointers beside them are
 * borrowed, while teams and HUD are retained until the match or its scene ends.
 */
#include <algorithm>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/DataModels/PartialInningsData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDCounter.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDLeaderboardLMS.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDNoHud.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDScorePlusTimer.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandard.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDStandardPlusCounter.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDTwoCounters.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

namespace {

// Serves both as the state given to a batsman at the crease and as the text that saved figures are
// compared with, so a changed wording would no longer match innings saved with the old one.
const char* const kNotOut = "not out";

MatchStartData* startRecord() { return Match::getInstance()->getMatchStartData(); }

level_type currentLevelType() {
    MatchStartData* start = startRecord();
    return start ? start->getLevelType() : LEVEL_TYPE_TUTORIAL;
}

size_t countOf(const eng::Array* list) { return list ? list->count() : 0; }

// Positions are signed because one worked out from a saved innings can be -1. A negative position,
// one past the end or an object of another class gives null, so callers test the pointer and not
// the range.
Player* playerIn(const eng::Array* list, int32_t position) {
    if (!list || position < 0 || static_cast<size_t>(position) >= list->count()) return nullptr;
    return dynamic_cast<Player*>(list->getObjectAtIndex(static_cast<size_t>(position)));
}

size_t positionIn(const eng::Array* list, Player* player) {
    if (!list || !player) return eng::Array::npos;
    return list->getIndexOfObject(player);
}

// The HUD class of every HUD type; the second skin's types share the first's classes.
struct HudClassRow {
    hud_type type;
    KXHUDInterface* (*create)(eng::Node* battingPanel, eng::Node* bowlingPanel);
};

// Gives every HUD class's create() the same signature, whatever pointer type it returns, so that
// the table can hold its address.
template <typename Hud>
KXHUDInterface* makeHud(eng::Node* battingPanel, eng::Node* bowlingPanel) {
    return Hud::create(battingPanel, bowlingPanel);
}

// A new HUD type needs a row here, or displayHUD() logs it and builds nothing.
const HudClassRow kHudClasses[] = {
    {HUD_TYPE_NONE, &makeHud<KXHUDNoHud>},
    {HUD_T1_STANDARD, &makeHud<KXHUDStandard>},
    {HUD_T1_COUNTER, &makeHud<KXHUDCounter>},
    {HUD_T1_STANDARD_PLUS_COUNTER, &makeHud<KXHUDStandardPlusCounter>},
    {HUD_T1_SCORE_PLUS_TIMER, &makeHud<KXHUDScorePlusTimer>},
    {HUD_T1_TWO_COUNTERS, &makeHud<KXHUDTwoCounters>},
    {HUD_T1_LEADERBOARD_LMS, &makeHud<KXHUDLeaderboardLMS>},
    {HUD_T2_STANDARD, &makeHud<KXHUDStandard>},
    {HUD_T2_COUNTER, &makeHud<KXHUDCounter>},
    {HUD_T2_STANDARD_PLUS_COUNTER, &makeHud<KXHUDStandardPlusCounter>},
    {HUD_T2_SCORE_PLUS_TIMER, &makeHud<KXHUDScorePlusTimer>},
    {HUD_T2_TWO_COUNTERS, &makeHud<KXHUDTwoCounters>},
    {HUD_T2_LEADERBOARD_LMS, &makeHud<KXHUDLeaderboardLMS>},
};

void dispatch(const char* name) { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name); }

void playStadiumCheer() {
    MatchStartData* start = startRecord();
    // The stadium comes from the start record, so without one there is no cheer to look up.
    if (!start) return;
    const CStadium stadium = start->getStadiumVisualDetails();
    KXSoundManager::sharedManager()->playSoundEffect(eng::String::create(stadium.getCheerSoundName()));
}

}  // namespace

TManager* TManager::getInstance() {
    // Built once, on the first call. The static is a plain pointer, so leaving the program does
    // not run the destructor; teams and HUD are given up through gamePlaySceneDestroyed() and
    // matchEnded().
    static TManager* instance = [] {
        auto* manager = new TManager();
        manager->init();
        return manager;
    }();
    return instance;
}

TManager::~TManager() {
    eng::safeRelease(_hud);
    eng::safeRelease(_battingTeam);
    eng::safeRelease(_bowlingTeam);
}

Player* TManager::batsmanAt(int32_t position) const {
    return playerIn(_battingTeam ? _battingTeam->getBatsmenList() : nullptr, position);
}

Player* TManager::bowlerAt(int32_t position) const {
    return playerIn(_bowlingTeam ? _bowlingTeam->getBowlersList() : nullptr, position);
}

// These three look the player up by id on each call, so they follow a changed id even before the
// cached pointer is refreshed.
Player* TManager::getOnStrikeBatsman() const { return batsmanAt(_onStrikeBatsmanId); }
Player* TManager::getNonStrikerBatsman() const { return batsmanAt(_nonStrikerBatsmanId); }
Player* TManager::getCurrentBowler() const { return bowlerAt(_currentBowlerId); }

size_t TManager::getIndexForBatsman(Player* player) const {
    return positionIn(_battingTeam ? _battingTeam->getBatsmenList() : nullptr, player);
}

size_t TManager::getIndexForBowler(Player* player) const {
    return positionIn(_bowlingTeam ? _bowlingTeam->getBowlersList() : nullptr, player);
}

void TManager::forgetPlayers() {
    // The teams own the players; a released team takes them along.
    _onStrikeBatsman = nullptr;
    _nonStrikerBatsman = nullptr;
    _currentBowler = nullptr;
}

// ---------------------------------------------------------------------------
// Teams

void TManager::setBatBowlTeams(CTeamData* userTeam, CTeamData* oppositionTeam, bool partialInningsFollows) {
    // A run of wickets must not reach into the next match. The old teams and the pointers into
    // them are dropped before the new ones are built, so a failed start does not keep the last
    // match's players.
    _hatrickCounterValue = 0;
    eng::safeRelease(_battingTeam);
    eng::safeRelease(_bowlingTeam);
    forgetPlayers();

    MatchStartData* start = startRecord();
    const unsigned levelNumber = start ? eng::String::uintOf(start->getLevelId()) : 0;
    Team* batting = Team::create(userTeam, levelNumber);
    Team* bowling = Team::create(oppositionTeam, levelNumber);
    // Both teams are checked before either is stored, so one failure cannot leave a batting side
    // without a bowling side.
    if (!batting || !bowling) {
        ENG_ASSERT(false, "TManager::setBatBowlTeams failed to create batting and/or bowling teams");
        eng::log("ERROR: TManager::setBatBowlTeams failed to create batting and/or bowling teams");
        return;
    }
    _battingTeam = batting;
    // The manager takes its own reference to each team, given back at the next start, when the
    // scene is destroyed or in the destructor.
    _battingTeam->retain();
    _bowlingTeam = bowling;
    _bowlingTeam->retain();

    _currentBowlerId = 0;
    _currentBowler = bowlerAt(0);
    // The openers are positions 0 and 1. selectNewBatsman() counts on that when it works out the
    // next position from the wickets.
    _onStrikeBatsmanId = 0;
    _nonStrikerBatsmanId = 1;
    _onStrikeBatsman = batsmanAt(_onStrikeBatsmanId);
    _nonStrikerBatsman = batsmanAt(_nonStrikerBatsmanId);
    // With a saved innings to follow, the openers may be out already, so
    // setStatsFromPartialInnings() has to decide who is at the crease.
    if (partialInningsFollows) return;
    if (_onStrikeBatsman) {
        _onStrikeBatsman->getBattingStats()->setStateString(kNotOut);
        _onStrikeBatsman->getBattingStats()->setBatsmanState(BATSMAN_STATE_ON_STRIKE);
    }
    if (_nonStrikerBatsman) {
        _nonStrikerBatsman->getBattingStats()->setStateString(kNotOut);
        _nonStrikerBatsman->getBattingStats()->setBatsmanState(BATSMAN_STATE_NOT_ON_STRIKE);
    }
}

void TManager::setStatsFromPartialInnings(PartialInningsData* partialInnings) {
    if (!partialInnings || !_battingTeam || !_bowlingTeam) return;
    // Saved batsman indices count from 1 and list positions from 0, so a saved 3 becomes 2. The
    // cast comes before the subtraction, so that a saved 0 gives -1, which finds no player, and
    // not a huge number. The bowler's index is taken over without a shift.
    _nonStrikerBatsmanId = static_cast<int32_t>(partialInnings->getNonStrikerIndex()) - 1;
    _onStrikeBatsmanId = static_cast<int32_t>(partialInnings->getBatsmanIndex()) - 1;
    _currentBowlerId = static_cast<int32_t>(partialInnings->getBowlerIndex());

    eng::Array* batsmen = _battingTeam->getBatsmenList();
    eng::Array* battingFigures = partialInnings->getBattingTeamStats();
    // Stops at the shorter of the two lists, so players without saved figures keep the ones they
    // have.
    for (size_t i = 0; i < countOf(batsmen) && i < countOf(battingFigures); ++i) {
        auto* figures = dynamic_cast<BattingStats*>(battingFigures->getObjectAtIndex(i));
        Player* player = playerIn(batsmen, static_cast<int32_t>(i));
        // Figures with a negative ball count are passed over, and the player keeps his own.
        if (!figures || !player || figures->getBallsFaced() < 0) continue;
        // The player gets a new object built from the saved figures, so the balls still to come
        // are not counted into the saved record.
        BattingStats* copy = BattingStats::create(figures);
        if (!copy) continue;
        player->replaceBatsmanStatsForPartialInnings(copy);
        // Only a batsman who is still in can hold one of the two ends; the index then tells which.
        if (copy->getStateString() != kNotOut) continue;
        if (static_cast<int32_t>(i) == _onStrikeBatsmanId) {
            copy->setBatsmanState(BATSMAN_STATE_ON_STRIKE);
            _onStrikeBatsman = player;
        } else if (static_cast<int32_t>(i) == _nonStrikerBatsmanId) {
            copy->setBatsmanState(BATSMAN_STATE_NOT_ON_STRIKE);
            _nonStrikerBatsman = player;
        }
    }

    eng::Array* bowlers = _bowlingTeam->getBowlersList();
    eng::Array* bowlingFigures = partialInnings->getBowlingTeamStats();
    for (size_t i = 0; i < countOf(bowlers) && i < countOf(bowlingFigures); ++i) {
        auto* figures = dynamic_cast<BowlingStats*>(bowlingFigures->getObjectAtIndex(i));
        Player* player = playerIn(bowlers, static_cast<int32_t>(i));
        if (!figures || !player || figures->getBallsBowled() < 0) continue;
        BowlingStats* copy = BowlingStats::create(figures);
        if (!copy) continue;
        player->replaceBowlerStatsForPartialInnings(copy);
        if (static_cast<int32_t>(i) == _currentBowlerId) _currentBowler = player;
    }
}

void TManager::gamePlaySceneDestroyed() {
    // Lets go of the teams only. The HUD has its own release in matchEnded().
    eng::safeRelease(_battingTeam);
    eng::safeRelease(_bowlingTeam);
    forgetPlayers();
}

// ---------------------------------------------------------------------------
// HUD

void TManager::displayHUD(eng::Node* battingPanel, eng::Node* bowlingPanel, hud_type type) {
    // An unknown type returns before anything is released, so the HUD already on screen stays in
    // use.
    const HudClassRow* found = nullptr;
    for (const HudClassRow& row : kHudClasses)
        if (row.type == type) found = &row;
    if (!found) {
        eng::log("ERROR: TManager::displayHUD has no HUD to build for HUD type %d", static_cast<int>(type));
        return;
    }
    KXHUDInterface* created = found->create(battingPanel, bowlingPanel);
    // A HUD rebuilt after a regain replaces one that was never released; one
    // whose class refuses its panels leaves none, not the last one on its old panels.
    eng::safeRelease(_hud);
    if (!created) return;
    _hud = created;
    // This reference is given back by matchEnded(), destroyHUD(), the next displayHUD() or the
    // destructor.
    _hud->retain();
    eng::Array* overData = Match::getInstance()->getBallByBallCurrentOverData();
    // A HUD built in the middle of an over starts out blank, so the balls already recorded for
    // that over are put in. An empty list needs no such step.
    if (overData && !overData->empty()) _hud->populateHUDfromOverData(overData);
}

void TManager::matchEnded() { eng::safeRelease(_hud); }

void TManager::destroyHUD() {
    // Also takes the HUD off its parent, which matchEnded() does not. That comes before the
    // release, after which the object may be gone.
    if (!_hud) return;
    _hud->removeFromParent();
    eng::safeRelease(_hud);
}

void TManager::rotateBatsmenStrikeOnHUD() {
    if (_hud) _hud->updateBatIndicator();
}

void TManager::updateConfidenceMeter() {
    if (_hud) _hud->updateConfidenceMeter(getOnStrikeBatsman());
}

void TManager::clearOverStatsLabel() {
    // overChanged() comes through here, so wickets at the end of one over do not count towards a
    // hat-trick in the next.
    _hatrickCounterValue = 0;
    if (_hud) _hud->clearOverStatsLabel();
}

// ---------------------------------------------------------------------------
// One delivery

void TManager::updateTeamData(int result) {
    // The order matters. On a wicket the next batsman is brought in before the HUD is updated, so
    // the confidence meter shows him. The strike turns last, so the runs and the meter still go to
    // the batsman who hit the ball.
    updateBowlerStats(result);
    updateBatsmanStats(result);
    if (_hud) {
        _hud->updateHUD(result);
        updateConfidenceMeter();
    }
    // Only an odd number of runs leaves the batsmen at opposite ends.
    if (result == 1 || result == 3) {
        rotateStrike();
        rotateBatsmenStrikeOnHUD();
    }
}

void TManager::updateBowlerStats(int result) {
    BowlingStats* figures = _currentBowler ? _currentBowler->getBowlingStats() : nullptr;
    if (!figures) return;
    switch (result) {
        case 0:
            _hatrickCounterValue = 0;
            figures->incrementDotBalls();
            figures->incrementRunsConceded(0);
            break;
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
            _hatrickCounterValue = 0;
            figures->incrementRunsConceded(result);
            break;
        case -1:
            // Counts 1, 2 and then back to 0, so a value of 2 means that two wickets have fallen
            // in a row, and 0 can also mean that a third has just closed the run.
            _hatrickCounterValue = (_hatrickCounterValue + 1) % 3;
            figures->incrementWickets();
            figures->incrementDotBalls();
            break;
        default:
            ENG_ASSERT(false, "How the hell did this happen? o.O");
            break;
    }
    figures->incrementBallsBowled();
}

void TManager::updateBatsmanStats(int result) {
    // The cached pointer is read again from the id, so the figures go to the batsman the id names
    // now.
    _onStrikeBatsman = batsmanAt(_onStrikeBatsmanId);
    BattingStats* figures = _onStrikeBatsman ? _onStrikeBatsman->getBattingStats() : nullptr;
    if (!figures) return;
    figures->incrementBallsFaced();
    switch (result) {
        case 0:
            break;
        case 1:
        case 2:
        case 3:
            figures->incrementScores(result);
            checkFifty(static_cast<unsigned>(result));
            break;
        case 4:
            figures->incrementFoursHit();
            figures->incrementScores(4);
            checkFifty(4);
            break;
        case 6:
            figures->incrementSixesHit();
            figures->incrementScores(6);
            checkFifty(6);
            break;
        case -1:
            // The outgoing batsman is marked first, because the next call moves the id and the
            // pointer on to the new one. The event follows last, when its listeners can already
            // find the new pair.
            figures->setBatsmanState(BATSMAN_STATE_OUT);
            selectNewBatsman();
            dispatch("updateBatsmenOnHUD");
            break;
        default:
            ENG_ASSERT(false, "How the hell did this happen? o.O");
            break;
    }
}

// Expects the runs to be in the score already and subtracts them to get the score before the ball.
// From 48 a four gives 52, and 52 / 50 = 1 against 0 is a fifty. From 98 a six gives 104, and 2
// against 1 is even, so a century. From 52 to 56 nothing is passed.
void TManager::checkFifty(unsigned int runs) {
    const level_type type = currentLevelType();
    // Shuts out a range of level types by their order in the enum, so a type inserted between
    // these two would lose the celebration as well.
    if (type >= LEVEL_TYPE_NO_DOTS && type <= LEVEL_TYPE_LAST_MAN_STANDING) return;
    Player* striker = getOnStrikeBatsman();
    if (!striker || !striker->getBattingStats()) return;
    const unsigned after = static_cast<unsigned>(striker->getBattingStats()->getScore());
    const unsigned before = after - runs;
    const unsigned fiftiesAfter = after / 50;
    if (before == after || fiftiesAfter == 0 || fiftiesAfter == before / 50) return;
    playStadiumCheer();
    eng::log("check50 runs: %u", after);
    dispatch(fiftiesAfter % 2 == 0 ? "BatsmanScoredCentury" : "BatsmanScoreFifty");
}

// The ids are swapped first, the pointers read from them, and then both batsmen's figures are
// switched, so the three stay in step. A single off the last ball of an over comes through here
// twice, once for the run and once for the over, and the batsman who ran keeps the strike.
void TManager::rotateStrike() {
    std::swap(_onStrikeBatsmanId, _nonStrikerBatsmanId);
    _onStrikeBatsman = batsmanAt(_onStrikeBatsmanId);
    _nonStrikerBatsman = batsmanAt(_nonStrikerBatsmanId);
    if (_onStrikeBatsman) _onStrikeBatsman->getBattingStats()->switchStriker();
    if (_nonStrikerBatsman) _nonStrikerBatsman->getBattingStats()->switchStriker();
}

// The next position is the wickets plus one: the openers hold 0 and 1, so the first wicket brings
// in 2. This works only if Match has already counted the wicket. In a side of eleven the tenth
// wicket gives 11, which is past the end, so the call logs it and the id stays with the batsman
// who is out.
void TManager::selectNewBatsman() {
    const uint32_t wickets = Match::getInstance()->getWicketsFallen();
    const size_t batsmen = countOf(_battingTeam ? _battingTeam->getBatsmenList() : nullptr);
    if (static_cast<size_t>(wickets) + 1 < batsmen) {
        _onStrikeBatsmanId = static_cast<int32_t>(wickets + 1);
        _onStrikeBatsman = batsmanAt(_onStrikeBatsmanId);
        if (_onStrikeBatsman) _onStrikeBatsman->getBattingStats()->setBatsmanState(BATSMAN_STATE_ON_STRIKE);
    } else {
        eng::log(
            "Trying to select a batsman with index greater than the number of batsmen in "
            "TManager::selectNewBatsman().");
    }
}

// ---------------------------------------------------------------------------
// Overs and bowlers

void TManager::overChanged() {
    // The first over comes through here too, and before any ball there are no ends to change.
    if (Match::getInstance()->getBallsPlayed() != 0) {
        rotateStrike();
        rotateBatsmenStrikeOnHUD();
    }
    // Follows the swap, so the meter shows the batsman who will face the new over.
    updateConfidenceMeter();
    clearOverStatsLabel();
    selectNextBowler();
}

void TManager::selectNextBowler() {
    Match* match = Match::getInstance();
    // Match gives the bowler's position counted from 1, so 1 becomes id 0. A 0 or a position past
    // the list is logged and the last bowler stays on; the HUD is told the current bowler in both
    // cases.
    const unsigned position = match->getBowlerIndex(match->getOversCompleted());
    const size_t bowlers = countOf(_bowlingTeam ? _bowlingTeam->getBowlersList() : nullptr);
    if (position >= 1 && position <= bowlers) {
        _currentBowlerId = static_cast<int32_t>(position) - 1;
        _currentBowler = bowlerAt(_currentBowlerId);
    } else {
        eng::log(
            "ERROR : Trying to select a bowler with index greater than the number of bowlers in "
            "TManager::selectNextBowler().");
    }
    if (_hud) _hud->setBowler(_currentBowler);
}

// Uses the same count from 1 as selectNextBowler(), but a position out of range keeps the bowler
// without a log entry, and the HUD is not told.
void TManager::setRandomBowlerForArcadeMode() {
    const unsigned position = Match::getInstance()->getRandomBowlerIndex();
    const size_t bowlers = countOf(_bowlingTeam ? _bowlingTeam->getBowlersList() : nullptr);
    if (position < 1 || position > bowlers) return;
    _currentBowlerId = static_cast<int32_t>(position) - 1;
    _currentBowler = bowlerAt(_currentBowlerId);
}

// ---------------------------------------------------------------------------
// Regain and the offered extras

void TManager::regainWicket() {
    // Comes first because the figures reversed further down are those of the current bowler. If
    // the wicket closed an over, the next bowler may have been chosen already; Match has set its
    // over count back by now, so this returns to the bowler of that over.
    selectNextBowler();
    Player* striker = getOnStrikeBatsman();
    Player* nonStriker = getNonStrikerBatsman();
    if (striker) {
        BattingStats* figures = striker->getBattingStats();
        figures->setStateString(kNotOut);
        figures->setBatsmanState(BATSMAN_STATE_ON_STRIKE);
        // Whoever is on strike now gives the ball back; a batsman who came in
        // on the wicket has faced none, and a count of balls never goes below
        // 0 (his strike rate would be read off it).
        figures->setBallsFaced(std::max(0, figures->getBallsFaced() - 1));
    }
    if (nonStriker) {
        nonStriker->getBattingStats()->setStateString(kNotOut);
        nonStriker->getBattingStats()->setBatsmanState(BATSMAN_STATE_NOT_ON_STRIKE);
    }
    if (_currentBowler) _currentBowler->getBowlingStats()->reverseStatsForRegain();
    // One wicket delivery fewer in the run; a run that a hat-trick closed (0) stays at 0.
    if (_hatrickCounterValue > 0) --_hatrickCounterValue;
}

// Clears the figures only; the team, the ids at the crease and the HUD stay as they are.
void TManager::resetBattingTeam() {
    eng::Array* batsmen = _battingTeam ? _battingTeam->getBatsmenList() : nullptr;
    for (size_t i = 0; i < countOf(batsmen); ++i) {
        if (Player* player = playerIn(batsmen, static_cast<int32_t>(i))) player->getBattingStats()->resetBattingStats();
    }
}

void TManager::resetBowlingTeam() {
    eng::Array* bowlers = _bowlingTeam ? _bowlingTeam->getBowlersList() : nullptr;
    for (size_t i = 0; i < countOf(bowlers); ++i) {
        if (Player* player = playerIn(bowlers, static_cast<int32_t>(i))) player->getBowlingStats()->resetBowlingStats();
    }
}

void TManager::play63NotOutTribute() {
    const level_type type = currentLevelType();
    // Leaves out the same range of level types as checkFifty(), by their order in the enum.
    if (type >= LEVEL_TYPE_NO_DOTS && type <= LEVEL_TYPE_LAST_MAN_STANDING) return;
    playStadiumCheer();
    dispatch("batsmanScored63NotOut");
}
