/*
 * Builds a match player from his stored record, giving him fresh batting and bowling figures and a
 * bowler rating scaled by the level. The record is only pointed to and must outlive the player,
 * while the two stats objects are retained here and released in the destructor. The replace
 * methods swap in figures from an innings already under way.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BattingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "engine/Log.h"

namespace {
constexpr float kMaxBowlerRating = 100.0f;
}

Player* Player::create(CPlayerData* playerData, unsigned levelNumber) {
    return eng::create<Player>(&Player::init, playerData, levelNumber);
}

// Also runs after a failed init, when either stats pointer may still be null; safeRelease copes
// with that.
Player::~Player() {
    eng::safeRelease(_battingStats);
    eng::safeRelease(_bowlingStats);
}

bool Player::init(CPlayerData* playerData, unsigned levelNumber) {
    if (!playerData) {
        eng::log("ERROR: Invalid argument passed to Player::init(CPlayerData *a_ptrPlayerData)");
        return false;
    }
    _playerData = playerData;
    _battingStats = BattingStats::create();
    _bowlingStats = BowlingStats::create();
    eng::safeRetain(_battingStats);
    eng::safeRetain(_bowlingStats);
    if (!_battingStats || !_bowlingStats) {
        eng::log(
            "ERROR: Failed to create batsman or bowling stats objects in Player::init(CPlayerData *a_ptrPlayerData)");
        return false;
    }
    // 1 marks a bowler and 0 anyone else; the header's default of 3 remains only if init fails
    // before this line.
    _playerKind = playerData->isBowler() ? 1 : 0;
    _batsmanConfidence = static_cast<int32_t>(playerData->getBattingConfidence());

    // The level scales a bowler's rating; level 0 plays him as rated.
    const uint32_t rating = playerData->getBowlRating();
    // The level works as a percentage of the rating: level 80 with rating 90 gives 72, while level
    // 150 with rating 90 gives 135 and is cut to 100. The cap applies only on this branch.
    if (levelNumber != 0) {
        const double scaled = static_cast<double>(levelNumber) * static_cast<double>(rating) / 100.0;
        _bowlerRating = static_cast<float>(scaled);
        if (_bowlerRating > kMaxBowlerRating) _bowlerRating = kMaxBowlerRating;
    } else {
        _bowlerRating = static_cast<float>(rating);
    }
    return true;
}

void Player::replaceBatsmanStatsForPartialInnings(BattingStats* stats) {
    if (!stats) {
        eng::log("ERROR: Invalid input argument passed to Player::replaceBatsmanStatsForPartialInnings");
        return;
    }
    // Retain before release, so passing the object already held cannot destroy it in between.
    stats->retain();
    eng::safeRelease(_battingStats);
    _battingStats = stats;
}

void Player::replaceBowlerStatsForPartialInnings(BowlingStats* stats) {
    if (!stats) {
        eng::log("ERROR: Invalid input argument passed to Player::replaceBowlerStatsForPartialInnings");
        return;
    }
    // Same order as for the batting figures, for the same reason.
    stats->retain();
    eng::safeRelease(_bowlingStats);
    _bowlingStats = stats;
}
