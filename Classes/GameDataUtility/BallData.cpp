/*
 * Turns one row of texts into a ball record, keeping the descriptive columns as text and
 * converting the frame columns to numbers and the stumps column to a truth value.
 */
#include "Classes/GameDataUtility/BallData.h"

#include "engine/Log.h"

BallData* BallData::create(eng::Dictionary* row) {
    if (!row) {
        eng::log("ERROR: Invalid input argument passed to BallData::create.\n");
        return nullptr;
    }
    // The initializer's result is dropped by the lambda. It could only be false for a null row,
    // which has already been refused above.
    return eng::create<BallData>([](BallData* ball, eng::Dictionary* data) { ball->initializeBallData(data); }, row);
}

bool BallData::initializeBallData(eng::Dictionary* row) {
    if (!row) {
        eng::log("ERROR: Invalid input argument passed to BallData::initializeBallData.\n");
        return false;
    }
    _style = row->textForKey("STYLE");
    _pace = row->textForKey("PACE");
    _length = row->textForKey("LENGTH");
    _line = row->textForKey("LINE");
    _movement = row->textForKey("MOVEMENT");
    _leftButton = row->textForKey("LEFT_BUTTON");
    _rightButton = row->textForKey("RIGHT_BUTTON");
    _incorrectButton = row->textForKey("INCORRECT_BUTTON");
    _wrongButton = row->textForKey("WRONG_BUTTON");
    _noButton = row->textForKey("NO_BUTTON");
    _badTiming = row->textForKey("BAD_TIMING");
    _ground = row->textForKey("GROUND");
    _defensive = row->textForKey("DEFENSIVE");
    _flair = row->textForKey("FLAIR");
    _tailEnder = row->textForKey("TAIL_ENDER");
    _lofted = row->textForKey("LOFTED");
    _loftedStylish = row->textForKey("LOFTED_STYLISH");
    _ballCode = eng::String::uintOf(row->textForKey("BALL_CODE"));
    // From here the columns and fields differ in name: "BALL_SIX" fills the sweet spot, while
    // "BALL_WINDOW" and "BALL_TO_BAT" fill the start and end of the window.
    _bounceFrame = eng::String::uintOf(row->textForKey("BALL_BOUNCE"));
    _stumpsFrame = eng::String::uintOf(row->textForKey("BALL_TO_STUMPS"));
    _sweetSpot = eng::String::uintOf(row->textForKey("BALL_SIX"));
    _windowStart = eng::String::uintOf(row->textForKey("BALL_WINDOW"));
    _windowEnd = eng::String::uintOf(row->textForKey("BALL_TO_BAT"));
    // Only the exact text "TRUE" counts; "True" or "1" gives false.
    _hitsStumps = row->textForKey("BALL_HIT_STUMPS") == "TRUE";
    return true;
}
