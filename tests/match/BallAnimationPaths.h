#pragma once
// The search paths under which the ball-flight and shot-result descriptions
// are packaged, as the application installs them.
#include <string>
#include <vector>

namespace kxtest {

inline const std::vector<std::string>& ballAnimationSearchPaths() {
    static const std::vector<std::string> paths = {
        "json/",
        "EngineResources/iPhonehd",
        "BallAnimations/engine_ball_flights_BOWLING_fast",
        "BallAnimations/engine_ball_flights_BOWLING_medium",
        "BallAnimations/engine_ball_flights_BOWLING_slow",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_blows",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_FLAMING_sixes",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_fours",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_ones",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_outs",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_threes",
        "BallAnimations/engine_ball_flights_SHOT_RESULTS_twos",
    };
    return paths;
}

}  // namespace kxtest
