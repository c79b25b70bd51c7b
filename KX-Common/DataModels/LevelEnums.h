#pragma once
// The four enumerations that describe a level. The texts of the level documents
// convert to them through CLevelData's converters.

enum level_type {
    LEVEL_TYPE_TUTORIAL = 0,
    LEVEL_TYPE_INFINITE_PARTNERSHIP = 1,
    LEVEL_TYPE_SLOG = 2,
    LEVEL_TYPE_SURVIVE = 3,
    LEVEL_TYPE_CHASE = 4,
    LEVEL_TYPE_BOUNDARIES = 5,
    LEVEL_TYPE_SIXES = 6,
    LEVEL_TYPE_CONSECUTIVE_BOUNDARIES = 7,
    LEVEL_TYPE_CONSECUTIVE_SIXES = 8,
    LEVEL_TYPE_NO_DOTS = 9,
    LEVEL_TYPE_SIX_DERBY = 10,
    LEVEL_TYPE_TIME_ATTACK = 11,
    LEVEL_TYPE_LAST_MAN_STANDING = 12,
    LEVEL_TYPE_WORLD_DOMINATION = 13,
    LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH = 14,
    LEVEL_TYPE_INDIVIDUAL_SLOG_QUARNE = 15,
    LEVEL_TYPE_INDIVIDUAL_SLOG_MENTRY = 16,
    LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER = 17,
};

enum hud_type {
    HUD_TYPE_NONE = 0,
    HUD_T1_STANDARD = 1,
    HUD_T1_COUNTER = 2,
    HUD_T1_STANDARD_PLUS_COUNTER = 3,
    HUD_T1_SCORE_PLUS_TIMER = 4,
    HUD_T1_TWO_COUNTERS = 5,
    HUD_T1_LEADERBOARD_LMS = 6,
    HUD_T2_STANDARD = 7,
    HUD_T2_COUNTER = 8,
    HUD_T2_STANDARD_PLUS_COUNTER = 9,
    HUD_T2_SCORE_PLUS_TIMER = 10,
    HUD_T2_TWO_COUNTERS = 11,
    HUD_T2_LEADERBOARD_LMS = 12,
};

enum ScorecardType {
    SCORECARD_NONE = 0,
    SCORECARD_T1_STANDARD = 1,
    SCORECARD_T2_STANDARD = 2,
};

enum StarThresholdUnit {
    STAR_UNIT_NONE = 0,
    STAR_UNIT_RUNS = 1,
    STAR_UNIT_BALLS = 2,
    STAR_UNIT_HITS = 3,
    STAR_UNIT_SIXES = 4,
    STAR_UNIT_CONSECUTIVE_SIXES = 5,
    STAR_UNIT_BOUNDARIES = 6,
    STAR_UNIT_CONSECUTIVE_BOUNDARIES = 7,
    STAR_UNIT_WICKETS_REMAINING = 8,
    STAR_UNIT_POSITION = 9,
};

// The exact, case-sensitive texts of the level documents, indexed by value
// ("" where a value has no text).
const char* levelTypeText(level_type value);
const char* hudTypeText(hud_type value);
const char* scorecardTypeText(ScorecardType value);
const char* starThresholdUnitText(StarThresholdUnit value);
