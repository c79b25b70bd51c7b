#pragma once
// Turns the player's tap into the result of a delivery: the timing table,
// the three attribute rolls, the shot and result-animation names, the
// defensive rule and the outcome of a ball that was not hit. It writes the
// delivery's BallOutput; the delivery node posts the events and plays the
// animations that the outcome names.
#include <cstdint>
#include <string>

#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallEnums.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"

namespace eng {
class Array;
}
class BallData;

// What the rules read of the match at the moment of a tap.
struct ShotContext {
    int levelType = 0;
    // 0 < h <= 1.
    float skillHandicap = 1.0f;
    bool confidenceEnabled = false;
    bool tutorialMode = false;
    // Replaces the runs from timing in tutorial mode.
    int32_t forcedResult = 0;
    // The striker's attributes, 0 to 80.
    int32_t speed = 0;
    int32_t power = 0;
    int32_t timing = 0;
    // The striker's unlocked stylish shots for the delivery code; null when none.
    eng::Array* stylishShots = nullptr;
};

class ShotResolution {
public:
    enum TapKind { TAP_DEFEND, TAP_CORRECT, TAP_OTHER_SIDE };
    enum BatOutcome {
        // The shot's result animation plays.
        BAT_PLAY_RESULT,
        // The defensive animation plays.
        BAT_PLAY_DEFENSIVE,
        // A wicket: the ball strikes the head; no animation, no confidence change.
        BAT_BODY_BLOW_HEAD,
        // The ball passes the batsman; the flight plays on and the stumps frame decides.
        BAT_MISSED,
        // The ball strikes the batsman; the body-hit animation plays.
        BAT_BODY_HIT,
    };

    ShotResolution(BallOutput& output, const BallData& row, const ShotContext& context);

    // Copies the input, records whether the tap is on the row's hit side and,
    // for a tap on the other side, names its shot and result.
    TapKind takeTap(const BallInput& input);
    // Window start <= frame < window end.
    bool isTimed(int deliveryFrame) const;

    void calculateRunsAndShotsBasedOnTiming(int deliveryFrame);
    // The timing table; sets isEarly for taps 1 to 5 frames off.
    int32_t calculateRawRuns(int deliveryFrame, int sweetSpot);
    void defensiveRunsAndShotsBasedOnTiming(int deliveryFrame);
    // Speed, power and timing rolls, in that order, on the runs.
    void modifyRunsCalculatedBasedOnBatsmanType();
    // 0 lowered, 1 raised, 2 left unchanged.
    int applyScoreModifierForProbability(int probability, Enum_ScoreChangeType kind);
    void setAnimationForBoundary(const std::string& word);

    // The frame at which the ball reaches the bat.
    BatOutcome resolveAtBat();
    // The stumps frame of a flight still playing: true when the ball takes the stumps.
    bool resolveAtStumps();

    // The confidence change that a delivery's raw runs bring.
    static int32_t confidenceChangeFor(int32_t rawRuns, bool defendTap);
    // "one", "two", "three", "four", "six", "out"; "" for anything else.
    static std::string resultWord(int32_t runs);

private:
    bool isLevelType(int type) const { return _context.levelType == type; }

    BallOutput& _output;
    const BallData& _row;
    const ShotContext& _context;
};
