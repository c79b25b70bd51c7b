#pragma once
// What the shell decides about a finished match before anything is stored:
// its post-game screen, its accomplishment, stars and record, and the rewards
// its post-game screen pays. Decided by KXShellController::bookMatch from the
// level, the end record and the catalogues; the match-end listener stores it
// and presents it.
#include "Classes/LevelManager/RewardUnit.h"
#include "Classes/Screens/ScreenName.h"
#include "KX-Common/DataModels/LevelEnums.h"

struct MatchBooking {
    // The screen a match of the type ends on; the match reads it ahead.
    static ScreenName postGameScreenFor(level_type type) {
        if (type == LEVEL_TYPE_INFINITE_PARTNERSHIP) return SCREEN_INFINITE_POST_GAME;
        return type == LEVEL_TYPE_TUTORIAL ? SCREEN_NONE : SCREEN_CHALLENGE_POST_GAME;
    }

    level_type levelType = LEVEL_TYPE_TUTORIAL;
    // 31 after a challenge, 17 after the endless partnership, 0 after the tutorial.
    ScreenName postGameScreen = SCREEN_NONE;
    // In the level type's own unit (runs, balls, hits, place, ...).
    unsigned accomplishment = 0;
    unsigned stars = 0;
    bool newRecord = false;
    // What the post-game screen shows as the score: the endless partnership's
    // runs, a challenge's accomplishment.
    unsigned matchScore = 0;
    // A challenge's three rewards; the endless partnership's is the base alone.
    unsigned baseReward = 0;
    unsigned performanceReward = 0;
    unsigned firstTimeReward = 0;
    RewardUnit rewardUnit = REWARD_UNIT_NONE;
    bool levelAboveFive = false;

    unsigned totalReward() const { return baseReward + performanceReward + firstTimeReward; }
};
