#pragma once
// Enumerations of a delivery: the ball's colour, the striker's stance
// stepping and the kind of an attribute roll.

// Fixed for the delivery node's life: the stadium's ball colour.
enum e_BallColor {
    BALL_COLOR_WHITE = 0,
    BALL_COLOR_RED = 1,
};

// The striker's stance at the moment of a tap.
enum e_BatsmanStepped {
    BATSMAN_STEPPED_LEFT = 0,
    BATSMAN_STEPPED_RIGHT = 1,
    BATSMAN_STEPPED_BRACED = 2,
};

enum Enum_ScoreChangeType {
    SCORE_CHANGE_POWER = 0,
    SCORE_CHANGE_SPEED = 1,
    SCORE_CHANGE_TIMING = 2,
};
