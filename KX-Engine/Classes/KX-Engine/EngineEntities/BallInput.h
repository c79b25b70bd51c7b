#pragma once
// The tap record that the match scene gives the delivery node, by value.
#include <cstdint>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallEnums.h"

enum e_TapButton {
    TAP_BUTTON_LEFT = 0,
    TAP_BUTTON_RIGHT = 1,
    TAP_BUTTON_DEFEND = 2,
    TAP_BUTTON_NONE = 3,
};

struct BallInput {
    // Wickets fallen in the innings before this ball; more than 7 selects the tail-ender shot.
    int32_t wicketsFallen = 0;
    // An e_TapButton: the sides of the row, not of the screen.
    int32_t button = TAP_BUTTON_NONE;
    // The striker's live confidence, or a scratch integer of the caller that
    // holds 0; valid only while the tap is processed, null after a reset.
    int32_t* confidence = nullptr;
    // The current bowler's rating truncated toward zero.
    int32_t bowlerRating = 0;
    e_BatsmanStepped stepping = BATSMAN_STEPPED_BRACED;
};
