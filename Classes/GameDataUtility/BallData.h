/*
 * Holds one delivery row as plain values that callers read through const getters. create is the
 * public way to obtain a row and initializeBallData is what fills it from a dictionary. The
 * getters do no work of their own, so whatever the initialisation stored is exactly what the
 * animation and timing code sees.
 */
#pragma once
// One row of a hitting matrix: the ball-flight sequence of a delivery, its
// frame timings and the shot and ball animations for each way of answering it.
#include <string>

#include "engine/DataTree.h"

// Reference counted through eng::Ref: code that keeps a row beyond the current autorelease pool
// has to retain it.
class BallData : public eng::Ref {
public:
    // A new autoreleased row; null without a dictionary.
    static BallData* create(eng::Dictionary* row);

    // A key the row leaves out reads as an empty text or 0.
    bool initializeBallData(eng::Dictionary* row);

    // The text getters return references into the row, so a caller that needs a string after the
    // row is released must copy it.
    const std::string& getBallStyle() const { return _style; }
    const std::string& getBallPace() const { return _pace; }
    const std::string& getBallLength() const { return _length; }
    const std::string& getBallLine() const { return _line; }
    const std::string& getBallMovement() const { return _movement; }
    const std::string& getShotOnLeftButton() const { return _leftButton; }
    const std::string& getShotOnRightButton() const { return _rightButton; }
    const std::string& getBallAnimaitonOnNoButton() const { return _noButton; }
    const std::string& getShotOnIncorrectButton() const { return _incorrectButton; }
    const std::string& getShotOnBadTiming() const { return _badTiming; }
    const std::string& getShotOnWrongButton() const { return _wrongButton; }
    const std::string& getLoftedShot() const { return _lofted; }
    const std::string& getLoftedStylishShot() const { return _loftedStylish; }
    const std::string& getGroundShot() const { return _ground; }
    const std::string& getFlairShot() const { return _flair; }
    const std::string& getDefensiveShot() const { return _defensive; }
    const std::string& getTailEnderShot() const { return _tailEnder; }

    unsigned getBallCode() const { return _ballCode; }
    // A frame number, as is getBallToStumps, not a time in seconds.
    unsigned getBallBounce() const { return _bounceFrame; }
    unsigned getSweetSpot() const { return _sweetSpot; }
    unsigned getBallToStumps() const { return _stumpsFrame; }
    unsigned getTimingWindowStart() const { return _windowStart; }
    unsigned getTimingWindowEnd() const { return _windowEnd; }
    bool isBallGoingToHitStumps() const { return _hitsStumps; }

private:
    // The constructor is private, so outside the class only this friend can build a row; other
    // code cannot place one on the stack.
    friend struct eng::Construction;
    BallData() = default;

    std::string _style;
    std::string _pace;
    std::string _length;
    std::string _line;
    std::string _movement;
    std::string _leftButton;
    std::string _rightButton;
    std::string _noButton;
    std::string _incorrectButton;
    std::string _badTiming;
    std::string _wrongButton;
    std::string _lofted;
    std::string _loftedStylish;
    std::string _ground;
    std::string _flair;
    std::string _defensive;
    std::string _tailEnder;
    // The numbers start at 0, so a row that has not been filled reads like one whose numeric keys
    // were left out.
    unsigned _ballCode = 0;
    unsigned _windowStart = 0;
    unsigned _windowEnd = 0;
    unsigned _bounceFrame = 0;
    unsigned _sweetSpot = 0;
    unsigned _stumpsFrame = 0;
    bool _hitsStumps = false;
};
