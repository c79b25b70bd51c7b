/*
 * Reads, updates and writes the endless-mode records of one team. The weekly best means something
 * only together with the week number stored beside it: updates set both, and the getter compares
 * that week with the current one before giving the score out. Matches of other level types leave
 * the records untouched.
 */
#include "Classes/TeamManager/CTeamStats.h"

#include <cstdlib>
#include <ctime>

#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/Log.h"

CTeamStats* CTeamStats::create() { return eng::create<CTeamStats>(); }

CTeamStats* CTeamStats::create(eng::Dictionary* dictionary) {
    return eng::create<CTeamStats>([](CTeamStats* stats, eng::Dictionary* data) { return stats->init(data); },
                                   dictionary);
}

bool CTeamStats::init(eng::Dictionary* stats) {
    if (!stats) return false;
    auto read = [stats](const char* key) {
        // The records are stored as texts; a key that is absent or holds another type reads as 0.
        eng::String* text = stats->get<eng::String>(key);
        return text ? text->uintValue() : 0u;
    };
    _weekNumber = read("week_number");
    _allTimeBest = read("infinite_high_score_all_time");
    _weeklyBest = read("infinite_high_score_weekly");
    _latestScore = read("latest_score");
    _longestRun = read("longest_run");
    return true;
}

uint32_t CTeamStats::currentWeekNumber() {
    const std::tm local = eng::clock::localTime(getCurrentTime());
    // "%W" gives two digits, 00 to 53, so four bytes hold them and the terminator. Days before the
    // year's first Monday are in week 0.
    char week[4] = {0};
    std::strftime(week, sizeof week, "%W", &local);
    return static_cast<uint32_t>(std::atoi(week));
}

uint32_t CTeamStats::getInfiniteHighScoreWeekly() const {
    // Only the week is compared, not the year.
    return currentWeekNumber() == _weekNumber ? _weeklyBest : 0;
}

void CTeamStats::updateTeamStatsAtMatchEnd(MatchEndData* endData) {
    if (!endData) {
        eng::log("ERROR: Invalid input argument passed to CTeamStats::updateTeamStatsAtMatchEnd");
        return;
    }
    if (endData->getLevelType() != LEVEL_TYPE_INFINITE_PARTNERSHIP) return;
    const uint32_t score = endData->getMatchScore();
    const uint32_t week = currentWeekNumber();
    _latestScore = score;
    // Equalling the all-time best is not a new high score. With 200 all-time and 120 from week 10,
    // a 90 in week 11 makes the weekly best 90 and leaves the 200.
    if (score > _allTimeBest) {
        _weeklyBest = score;
        _allTimeBest = score;
        _weekNumber = week;
        endData->setIsNewHighScoreAchieved(true);
    } else if (static_cast<int32_t>(_weeklyBest) < static_cast<int32_t>(score) || _weekNumber != week) {
        // The first endless match of a new week sets its best, even a lower one.
        _weeklyBest = score;
        _weekNumber = week;
    }
    // Outside the score branches, since a low-scoring innings can still be the longest.
    if (endData->getBallsPlayed() > _longestRun) _longestRun = endData->getBallsPlayed();
}

eng::Dictionary* CTeamStats::toDictionary() const {
    eng::Dictionary* stats = eng::Dictionary::create();
    stats->setObject(eng::String::create(std::to_string(_weekNumber)), "week_number");
    stats->setObject(eng::String::create(std::to_string(_allTimeBest)), "infinite_high_score_all_time");
    // Saved as stored, even if its week is over; the week number saved with it lets the getter
    // decide after loading.
    stats->setObject(eng::String::create(std::to_string(_weeklyBest)), "infinite_high_score_weekly");
    stats->setObject(eng::String::create(std::to_string(_latestScore)), "latest_score");
    stats->setObject(eng::String::create(std::to_string(_longestRun)), "longest_run");
    return stats;
}
