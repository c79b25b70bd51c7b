#pragma once
// The unlock rule of a style item: from the start, by a statistic of a tier or
// of the lifetime, by time played, by signing in or by friends.
#include <string>

#include "engine/DataTree.h"

enum style_unlock_type {
    STYLE_UNLOCK_TYPE_UNLOCKED = 0,
    STYLE_UNLOCK_TYPE_TIER1_STUMPS = 1,
    STYLE_UNLOCK_TYPE_TIER1_SIXES = 2,
    STYLE_UNLOCK_TYPE_TIER1_RUNS = 3,
    STYLE_UNLOCK_TYPE_TIER1_BALLS = 4,
    STYLE_UNLOCK_TYPE_TIER1_PERFECT_OVERS = 5,
    STYLE_UNLOCK_TYPE_TIER1_BOUNDARIES = 6,
    STYLE_UNLOCK_TYPE_TIER2_STUMPS = 7,
    STYLE_UNLOCK_TYPE_TIER2_SIXES = 8,
    STYLE_UNLOCK_TYPE_TIER2_RUNS = 9,
    STYLE_UNLOCK_TYPE_TIER2_BALLS = 10,
    STYLE_UNLOCK_TYPE_TIER2_PERFECT_OVERS = 11,
    STYLE_UNLOCK_TYPE_TIER2_BOUNDARIES = 12,
    STYLE_UNLOCK_TYPE_TOTAL_STUMPS = 13,
    STYLE_UNLOCK_TYPE_TOTAL_SIXES = 14,
    STYLE_UNLOCK_TYPE_TOTAL_BOUNDARIES = 15,
    STYLE_UNLOCK_TYPE_TOTAL_RUNS = 16,
    STYLE_UNLOCK_TYPE_TOTAL_BALLS = 17,
    STYLE_UNLOCK_TYPE_TOTAL_PERFECT_OVERS = 18,
    STYLE_UNLOCK_TYPE_TIME_PLAYED = 19,
    STYLE_UNLOCK_TYPE_LOGIN = 20,
    STYLE_UNLOCK_TYPE_FRIENDS = 21,
};

// A null text logs a warning; a text not in the table gives the login rule.
style_unlock_type stringToStyleUnlockType(const char* text);
// Values 1 to 21 give their texts; any other value gives "" and logs.
std::string styleUnlockTypeToString(style_unlock_type type);

class StyleUnlockInfo : public eng::Ref {
public:
    static StyleUnlockInfo* create(eng::Dictionary* unlock);
    bool initializeItemUnlockInfo(eng::Dictionary* unlock);

    style_unlock_type getStyleUnlockType() const { return _unlockType; }
    unsigned getStyleUnlockThreshold() const { return _threshold; }
    std::string getStyleUnlockTypeStr() const { return _unlockTypeText; }

private:
    friend struct eng::Construction;
    StyleUnlockInfo() = default;

    std::string _unlockTypeText;
    style_unlock_type _unlockType = STYLE_UNLOCK_TYPE_LOGIN;
    unsigned _threshold = 0;
};
