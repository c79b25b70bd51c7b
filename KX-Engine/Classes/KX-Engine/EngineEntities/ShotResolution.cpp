/*
 * Turns a tap and its timing into runs, a shot name and a ball animation name, all written to one
 * BallOutput. takeTap comes first, since the later steps read the input it stores. A timed hit or
 * a defensive stroke then fills in the result, and resolveAtBat and resolveAtStumps settle what
 * happens when the ball arrives. Runs of -1 stand for a wicket throughout. Zero runs mean nothing
 * is settled yet, so resolveAtBat goes on to look at the body and miss cases.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ShotResolution.h"

#include <algorithm>
#include <initializer_list>

#include "Classes/GameDataUtility/BallData.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Random.h"

namespace {

const char* const kHit = "hit";
const char* const kBodyBlowHead = "body_blow_head";
const char* const kMiss = "miss";
const char* const kNotOut = "not_out";

std::string joined(const std::string& first, const std::string& word) { return first + "_" + word; }

// Toward zero; beyond +-100 every roll decides the same way, so clamping
// there keeps the conversion defined for any attribute value.
int truncatedProbability(float p) {
    if (p >= 1000.0f) return 1000;
    if (p <= -1000.0f) return -1000;
    return static_cast<int>(p);
}

// In these level types a timing that would cost a wicket counts as no runs before the batsman's
// attributes are applied.
bool isArcadeLevel(int type) {
    return type == LEVEL_TYPE_NO_DOTS || type == LEVEL_TYPE_SIX_DERBY || type == LEVEL_TYPE_TIME_ATTACK ||
           type == LEVEL_TYPE_LAST_MAN_STANDING;
}

}  // namespace

ShotResolution::ShotResolution(BallOutput& output, const BallData& row, const ShotContext& context)
    : _output(output), _row(row), _context(context) {}

// A defensive tap is never a correct button, yet it has its own result so the caller can tell it
// from a wrong side. Only the wrong side sets names here; the other two leave them to the timing
// methods.
ShotResolution::TapKind ShotResolution::takeTap(const BallInput& input) {
    _output.input = input;
    if (input.button == TAP_BUTTON_DEFEND) {
        _output.isCorrectButton = false;
        return TAP_DEFEND;
    }
    const bool correct = (_row.getShotOnRightButton() == kHit && input.button == TAP_BUTTON_RIGHT) ||
                         (_row.getShotOnLeftButton() == kHit && input.button == TAP_BUTTON_LEFT);
    _output.isCorrectButton = correct;
    if (correct) return TAP_CORRECT;
    // Resolved when the ball reaches the bat.
    _output.shotName = _row.getShotOnIncorrectButton();
    _output.ballAnimationName = _row.getShotOnWrongButton();
    return TAP_OTHER_SIDE;
}

// The window includes its start and excludes its end: with 20 and 30, frames 20 to 29 are timed.
bool ShotResolution::isTimed(int deliveryFrame) const {
    return deliveryFrame >= static_cast<int>(_row.getTimingWindowStart()) &&
           deliveryFrame < static_cast<int>(_row.getTimingWindowEnd());
}

// Scores by distance in frames from the sweet spot, the same on both sides. With a sweet spot of
// 25, frame 23 is two away, so it gives 3 runs and marks the tap early. An exact hit, or one more
// than five frames off, leaves isEarly untouched.
int32_t ShotResolution::calculateRawRuns(int deliveryFrame, int sweetSpot) {
    const int distance = deliveryFrame > sweetSpot ? deliveryFrame - sweetSpot : sweetSpot - deliveryFrame;
    if (distance >= 1 && distance <= 5) _output.isEarly = deliveryFrame < sweetSpot;
    switch (distance) {
        case 0:
            return 6;
        case 1:
            return 4;
        case 2:
            return 3;
        case 3:
            return 2;
        case 4:
            return 1;
        case 5:
            return -1;
        default:
            return 0;
    }
}

// Order matters here: the raw result comes first, then the tutorial override, the arcade rule and
// the attribute rolls, and only then the names, which must match the final runs.
void ShotResolution::calculateRunsAndShotsBasedOnTiming(int deliveryFrame) {
    _output.runs = 0;
    _output.rawRuns = 0;
    if (!isTimed(deliveryFrame)) {
        _output.shotName = _row.getShotOnBadTiming();
        return;
    }
    _output.runs = calculateRawRuns(deliveryFrame, static_cast<int>(_row.getSweetSpot()));
    if (_context.tutorialMode) _output.runs = _context.forcedResult;
    // Holds the result of timing alone; the attribute rolls below change only runs.
    _output.rawRuns = _output.runs;
    if (isArcadeLevel(_context.levelType) && _output.runs == -1) {
        _output.runs = 0;
        _output.rawRuns = 0;
    }
    if (!isLevelType(LEVEL_TYPE_TUTORIAL)) modifyRunsCalculatedBasedOnBatsmanType();

    // Taken after the rolls, so a 3 raised to 4 is named "four".
    const std::string word = resultWord(_output.runs);
    switch (_output.runs) {
        case 4:
        case 6:
            setAnimationForBoundary(word);
            break;
        case 1:
        case 2:
        case 3:
            // Six Derby shows even small scores with the boundary shot; the runs themselves stay
            // as they are.
            if (isLevelType(LEVEL_TYPE_SIX_DERBY)) {
                setAnimationForBoundary(word);
            } else {
                _output.shotName = _row.getGroundShot();
                _output.ballAnimationName = joined(_row.getGroundShot(), word);
            }
            break;
        case -1:
            _output.shotName = _row.getShotOnBadTiming();
            _output.ballAnimationName = _row.getShotOnBadTiming() + "_out";
            break;
        default:
            _output.shotName = _row.getShotOnBadTiming();
            break;
    }
    // From the eighth fallen wicket the tail-ender shot replaces whatever names were chosen above,
    // while the runs are kept.
    if (_output.input.wicketsFallen > 7) {
        _output.shotName = _row.getTailEnderShot();
        _output.ballAnimationName = joined(_row.getTailEnderShot(), word);
    }
    // Must come last, as it rewrites the finished name: an ending of "_four" becomes "_net", and a
    // name with "_out" is cleared.
    if (isLevelType(LEVEL_TYPE_NO_DOTS)) {
        if (_output.ballAnimationName.find("_out") != std::string::npos)
            _output.ballAnimationName.clear();
        else if (!word.empty())
            _output.ballAnimationName = ReplaceAll(_output.ballAnimationName, word, "net");
    }
}

// Prefers the first unlocked stylish shot and falls back to the row's lofted shot when there is
// none, when the entry is not a string, or in a No Dots level. A lofted shot "x" with the word
// "six" gives "x_six".
void ShotResolution::setAnimationForBoundary(const std::string& word) {
    eng::Array* stylish = _context.stylishShots;
    if (stylish && stylish->count() > 0 && !isLevelType(LEVEL_TYPE_NO_DOTS)) {
        if (auto* first = dynamic_cast<eng::String*>(stylish->getObjectAtIndex(0))) {
            _output.shotName = first->getText();
            _output.ballAnimationName = joined(first->getText(), word);
            return;
        }
    }
    _output.shotName = _row.getLoftedShot();
    _output.ballAnimationName = joined(_row.getLoftedShot(), word);
}

// Turns three attributes into signed percentages: positive may raise the score, negative may lower
// it. Power 80 with handicap 0.5 and confidence 70 gives 40 - 30 = 10, a 10% chance to raise.
// Timing 60 with handicap 1 against a bowler rated 75 gives -15, a 15% chance to lower.
void ShotResolution::modifyRunsCalculatedBasedOnBatsmanType() {
    const float h = _context.skillHandicap;
    // Disabled or absent confidence counts as 100, which takes nothing off power. Values above 100
    // are capped below, so they add no bonus.
    const int32_t confidence = _context.confidenceEnabled && _output.input.confidence ? *_output.input.confidence : 100;
    const float speed = float(_context.speed) * h;
    const float power = float(_context.power) * h - float(100 - std::min<int32_t>(confidence, 100));
    const float timing = float(_context.timing) * h - float(_output.input.bowlerRating);
    // The three rolls act on the same runs in turn, so changes can chain: 2 becomes 3 by speed, 4
    // by power and 6 by timing.
    applyScoreModifierForProbability(truncatedProbability(speed), SCORE_CHANGE_SPEED);
    applyScoreModifierForProbability(truncatedProbability(power), SCORE_CHANGE_POWER);
    applyScoreModifierForProbability(truncatedProbability(timing), SCORE_CHANGE_TIMING);
}

namespace {

struct Change {
    int32_t from;
    int32_t to;
};

// Stops at the first match, so one call moves the score a single step: 1 becomes 2 and is not
// carried on to 3.
bool applyChange(int32_t& runs, std::initializer_list<Change> changes) {
    for (const Change& change : changes) {
        if (runs == change.from) {
            runs = change.to;
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns 1 when a raise applied, 0 when a lowering applied and 2 when nothing did. One random
// number is drawn per call, even at probability 0.
int ShotResolution::applyScoreModifierForProbability(int probability, Enum_ScoreChangeType kind) {
    const int roll = static_cast<int>(eng::random::uniform32() % 100u);
    int32_t& runs = _output.runs;
    // The roll runs from 0 to 99, so probability 30 succeeds on 0 to 29, and 100 or more always
    // does.
    if (probability > 0 && roll < probability) {
        bool changed = false;
        switch (kind) {
            case SCORE_CHANGE_SPEED:
                changed = applyChange(runs, {{1, 2}, {2, 3}});
                break;
            case SCORE_CHANGE_POWER:
                changed = applyChange(runs, {{3, 4}, {4, 6}});
                break;
            case SCORE_CHANGE_TIMING:
                // Timing is the one attribute that can rescue a wicket. The 6 to 6 entry leaves
                // the runs alone but makes the call report a raise.
                changed = applyChange(runs, {{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 6}});
                break;
        }
        return changed ? 1 : 2;
    }
    if (probability < 0 && roll < -probability) {
        bool changed = false;
        // A wicket is never lowered: no table starts at -1.
        switch (kind) {
            case SCORE_CHANGE_SPEED:
                changed = applyChange(runs, {{2, 1}, {3, 2}});
                break;
            case SCORE_CHANGE_POWER:
                changed = applyChange(runs, {{4, 3}, {6, 4}});
                break;
            case SCORE_CHANGE_TIMING:
                // Timing can also cost a wicket: both 0 and 1 fall to -1.
                changed = applyChange(runs, {{0, -1}, {1, -1}, {2, 1}, {3, 2}, {4, 3}, {6, 4}});
                break;
        }
        return changed ? 0 : 2;
    }
    return 2;
}

// The stroke's name is set even when mistimed, but only a timed one earns confidence and a ball
// animation.
void ShotResolution::defensiveRunsAndShotsBasedOnTiming(int deliveryFrame) {
    _output.runs = 0;
    _output.shotName = _row.getDefensiveShot();
    if (!isTimed(deliveryFrame)) return;
    // Writes through the pointer, so the batsman's live confidence changes at once.
    if (_output.input.confidence) *_output.input.confidence += 6;
    const std::string& defensive = _row.getDefensiveShot();
    // A ball left alone has no contact to animate. The empty name also makes resolveAtBat pass
    // over the defensive result and check the body and miss cases.
    if (defensive.find("_leave") != std::string::npos)
        _output.ballAnimationName.clear();
    else
        _output.ballAnimationName = defensive + "_0";
}

// The checks run from most to least settled: a decided result, a defensive contact, a blow to the
// head, a miss, and finally a hit on the body.
ShotResolution::BatOutcome ShotResolution::resolveAtBat() {
    // This includes -1, so a wicket from mistiming is played as a result too.
    if (_output.runs != 0) return BAT_PLAY_RESULT;
    if (_output.input.button == TAP_BUTTON_DEFEND && !_output.ballAnimationName.empty()) return BAT_PLAY_DEFENSIVE;
    if (_row.getShotOnRightButton() == kBodyBlowHead) {
        _output.runs = -1;
        _output.shotName = kBodyBlowHead;
        return BAT_BODY_BLOW_HEAD;
    }
    if (_row.getBallAnimaitonOnNoButton() == kMiss) {
        _output.runs = 0;
        return BAT_MISSED;
    }
    // A body hit is out unless the row says "not_out"; Six Derby then turns either case into 0.
    _output.runs = _row.getShotOnWrongButton() == kNotOut ? 0 : -1;
    if (isLevelType(LEVEL_TYPE_SIX_DERBY)) _output.runs = 0;
    _output.shotName = _row.getBallAnimaitonOnNoButton();
    _output.ballAnimationName = _row.getBallAnimaitonOnNoButton();
    if (isLevelType(LEVEL_TYPE_NO_DOTS) && !_output.ballAnimationName.empty()) _output.ballAnimationName += "_net";
    return BAT_BODY_HIT;
}

// The return value says whether the stumps are hit, not whether a wicket falls: in Six Derby it is
// true with 0 runs.
bool ShotResolution::resolveAtStumps() {
    if (!_row.isBallGoingToHitStumps()) return false;
    _output.runs = isLevelType(LEVEL_TYPE_SIX_DERBY) ? 0 : -1;
    return true;
}

// Ones and twos cost confidence, while fours and sixes earn their own value. A scoreless ball
// costs 10 unless it was defended, and a 3 falls to the default and changes nothing.
int32_t ShotResolution::confidenceChangeFor(int32_t rawRuns, bool defendTap) {
    switch (rawRuns) {
        case -1:
            return -4;
        case 0:
            return defendTap ? 0 : -10;
        case 1:
            return -3;
        case 2:
            return -2;
        case 4:
            return 4;
        case 6:
            return 6;
        default:
            return 0;
    }
}

// These words end the ball animation names, so they must match the names of the animations. Zero
// has no word.
std::string ShotResolution::resultWord(int32_t runs) {
    switch (runs) {
        case 1:
            return "one";
        case 2:
            return "two";
        case 3:
            return "three";
        case 4:
            return "four";
        case 6:
            return "six";
        case -1:
            return "out";
        default:
            return "";
    }
}
