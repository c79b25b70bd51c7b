#pragma once
// The result record of one delivery, embedded in the delivery node and passed
// by address as the user data of its events.
#include <cstdint>
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallInput.h"

struct BallOutput {
    // Runs from timing alone (after the tutorial's forced result and the
    // arcade conversion of a wicket), before the attribute rolls.
    int32_t rawRuns = 0;
    // The delivery result code: -1 a wicket, else 0, 1, 2, 3, 4 or 6.
    int32_t runs = 0;
    // The batsman's shot animation.
    std::string shotName;
    // The ball's result sequence and the key of the shot-sound table; empty
    // means no result animation plays.
    std::string ballAnimationName;
    // Written only for taps 1 to 5 frames from the sweet spot; never cleared
    // between deliveries.
    bool isEarly = false;
    bool isCorrectButton = false;
    BallInput input;
};
