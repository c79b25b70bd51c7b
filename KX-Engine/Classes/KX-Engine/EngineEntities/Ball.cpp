/*
 * Runs one delivery from run-up to result, driven by the callbacks of whichever animation object
 * is current. startBallAnimation picks a flight by ball code, and onFramePlayed then turns frame
 * numbers into bounce, bat, stumps and miss events. Taps and frame events both work on _ballOutput
 * through a short-lived ShotResolution, and playShotAnimation reads the outcome back to choose the
 * result animation. Starting a result unloads the flight it replaces, so objects have to be
 * recreated between deliveries. _currentAnimationObject, _sequenceStartFrame and _deliveryFrame
 * describe the animation now playing and change together when another one starts.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"

#include <cstdio>

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/TimelineAnimation.h"

namespace {

// Every object gets the same depth and position, so a result animation takes over exactly where
// the flight was drawn.
const int kObjectZOrder = 100;
const eng::Vec2 kObjectPosition(-256.0f, 2048.0f);

// Indexed by ObjectKind, so the entries must stay in enum order: OBJECT_SIXES is 7 and finds the
// FLAMING_sixes name. A kind added to the enum without a name here would leave a null pointer that
// animationFileFor turns into a std::string.
const char* const kBaseNames[Ball::OBJECT_KIND_COUNT] = {
    "engine_ball_flights_BOWLING_fast",        "engine_ball_flights_BOWLING_medium",
    "engine_ball_flights_BOWLING_slow",        "engine_ball_flights_SHOT_RESULTS_defense",
    "engine_ball_flights_SHOT_RESULTS_fours",  "engine_ball_flights_SHOT_RESULTS_ones",
    "engine_ball_flights_SHOT_RESULTS_outs",   "engine_ball_flights_SHOT_RESULTS_FLAMING_sixes",
    "engine_ball_flights_SHOT_RESULTS_threes", "engine_ball_flights_SHOT_RESULTS_twos",
    "engine_ball_flights_SHOT_RESULTS_blows",  "engine_ball_flights_SHOT_RESULTS_NETS",
};

// The reload order of the shot objects.
const Ball::ObjectKind kShotReloadOrder[] = {
    Ball::OBJECT_TWOS,  Ball::OBJECT_THREES,  Ball::OBJECT_SIXES, Ball::OBJECT_OUTS, Ball::OBJECT_ONES,
    Ball::OBJECT_FOURS, Ball::OBJECT_DEFENCE, Ball::OBJECT_BLOWS, Ball::OBJECT_NETS,
};
// Together with kShotReloadOrder this covers each kind exactly once; a new kind must join one of
// the two lists or it is never reloaded after being unloaded.
const Ball::ObjectKind kDeliveryReloadOrder[] = {Ball::OBJECT_FAST, Ball::OBJECT_MEDIUM, Ball::OBJECT_SLOW};

}  // namespace

// Joins base name, colour suffix and extension: OBJECT_SIXES in red gives
// "engine_ball_flights_SHOT_RESULTS_FLAMING_sixes_red.gaf". A kind outside the table,
// OBJECT_KIND_COUNT included, gives an empty name instead of reading past the array.
std::string Ball::animationFileFor(ObjectKind kind, e_BallColor color) {
    if (kind < 0 || kind >= OBJECT_KIND_COUNT) return "";
    return std::string(kBaseNames[kind]) + (color == BALL_COLOR_RED ? "_red" : "_white") + ".gaf";
}

Ball* Ball::create(const std::string& ballColor) { return eng::create<Ball>(&Ball::initWithColor, ballColor); }

Ball::~Ball() {
    // Objects kept alive elsewhere must not call back into a node that is gone.
    for (eng::Node* child : getChildren()) {
        // Walks the children rather than the twelve members, and the cast skips any child that is
        // not a timeline animation.
        if (auto* object = dynamic_cast<eng::TimelineAnimation*>(child)) {
            object->setFramePlayedCallback(nullptr);
            object->setSequenceEndCallback(nullptr);
        }
    }
}

bool Ball::initWithColor(const std::string& ballColor) {
    if (!eng::Layer::init()) return false;
    // Must be set before the loop, because loadObject builds each file name from _ballColor.
    _ballColor = ballColorNamed(ballColor);
    for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) {
        eng::TimelineAnimation* object = loadObject(static_cast<ObjectKind>(kind));
        // A failed load leaves the member null and init still succeeds; the play methods log an
        // error when they are handed a null object.
        memberFor(static_cast<ObjectKind>(kind)) = object;
    }
    _ballOutput.input.confidence = nullptr;
    _ballOutput.input.bowlerRating = 0;
    return true;
}

// Returns a reference to the member pointer itself, so callers can both read and replace it. This
// lets loading, unloading and forgetting loop over the kinds instead of naming twelve fields.
eng::TimelineAnimation*& Ball::memberFor(ObjectKind kind) {
    switch (kind) {
        case OBJECT_FAST:
            return _fastDeliveryObject;
        case OBJECT_MEDIUM:
            return _mediumDeliveryObject;
        case OBJECT_SLOW:
            return _slowDeliveryObject;
        case OBJECT_DEFENCE:
            return _defenceShotObject;
        case OBJECT_FOURS:
            return _foursShotObject;
        case OBJECT_ONES:
            return _onesShotObject;
        case OBJECT_OUTS:
            return _outsShotObject;
        case OBJECT_SIXES:
            return _sixesShotObject;
        case OBJECT_THREES:
            return _threesShotObject;
        case OBJECT_TWOS:
            return _twosShotObject;
        case OBJECT_BLOWS:
            return _blowsShotObject;
        // Nets leaves the switch for the return at the end, which gives the function a value on
        // every path. With no default label, compilers can warn when a new kind has no case.
        case OBJECT_NETS:
            break;
        case OBJECT_KIND_COUNT:
            break;
    }
    return _netsShotObject;
}

// Gives a positioned child of this node, or null when the animation cannot be created. The caller
// stores the pointer in memberFor; the node tree holds the object, and the member only refers to
// it.
eng::TimelineAnimation* Ball::loadObject(ObjectKind kind) {
    eng::TimelineAnimation* object = eng::TimelineAnimation::createWithFile(animationFileFor(kind, _ballColor));
    if (!object) return nullptr;
    object->setPosition(kObjectPosition);
    addChild(object, kObjectZOrder);
    return object;
}

// The null test matters: an unloaded member is null too, so without it a null argument would match
// any unloaded kind.
bool Ball::isDeliveryObject(const eng::TimelineAnimation* object) const {
    return object &&
           (object == _fastDeliveryObject || object == _mediumDeliveryObject || object == _slowDeliveryObject);
}

bool Ball::isShotObject(const eng::TimelineAnimation* object) const {
    return object && !isDeliveryObject(object) &&
           (object == _defenceShotObject || object == _foursShotObject || object == _onesShotObject ||
            object == _outsShotObject || object == _sixesShotObject || object == _threesShotObject ||
            object == _twosShotObject || object == _blowsShotObject || object == _netsShotObject);
}

// ---- A delivery ----

void Ball::setBallData(BallData* row, int32_t forcedResult) {
    // The row is kept as a plain pointer and read on later frames and taps, so it must outlive the
    // delivery. With a null row, starting, tapping and flight frames all return early.
    _ballData = row;
    _forcedResult = forcedResult;
    if (!row) return;
    // Chooses the frame at which the tutorial freezes the flight. With a sweet spot of 20, a
    // forced 3 pauses at frame 22 and a forced 6 at frame 20. Other forced results leave the pause
    // frame as it was.
    if (forcedResult == 3)
        _tutorialPauseFrame = static_cast<int32_t>(row->getSweetSpot()) + 2;
    else if (forcedResult == 6)
        _tutorialPauseFrame = static_cast<int32_t>(row->getSweetSpot());
}

void Ball::resetBallOutputStruct() {
    _ballOutput.rawRuns = 0;
    _ballOutput.runs = 0;
    _ballOutput.shotName.clear();
    _ballOutput.ballAnimationName.clear();
    _ballOutput.isCorrectButton = false;
    // The stance outlives the reset because gatherShotContext looks up the stylish shots with it.
    // The rest of the input returns to its defaults: no button and a null confidence pointer.
    const e_BatsmanStepped stepping = _ballOutput.input.stepping;
    _ballOutput.input = BallInput();
    _ballOutput.input.stepping = stepping;
}

void Ball::startBallAnimation() {
    // Without a row the scene reports the missing delivery itself.
    if (!_ballData) return;
    // Has to come before the flight starts: an empty shotName is what lets the tutorial pause it,
    // and an empty ballAnimationName means no result has been chosen yet.
    resetBallOutputStruct();
    // The code is both the sequence name and the choice of object: 3001 and up is fast, 2001 to
    // 3000 medium, anything lower slow. Code 2000 therefore plays sequence "2000" on the slow
    // object. Sixteen characters hold any int with its sign and terminator.
    const unsigned code = _ballData->getBallCode();
    char sequence[16];
    std::snprintf(sequence, sizeof sequence, "%d", static_cast<int>(code));
    if (code >= 3001)
        playFastBallAnimation(sequence);
    else if (code < 2001)
        playSlowBallAnimation(sequence);
    else
        playMediumBallAnimation(sequence);
    clearDebugLabels();
}

// The lambdas capture this without keeping the node alive, so the callbacks must be cleared before
// the node goes. They are installed anew for each play, because onFinishSequence and
// unloadCurrentObject remove them.
void Ball::installCallbacks(eng::TimelineAnimation* object) {
    object->setFramePlayedCallback([this](eng::TimelineAnimation* o, int frame) { onFramePlayed(o, frame); });
    object->setSequenceEndCallback(
        [this](eng::TimelineAnimation* o, const std::string& name) { onFinishSequence(o, name); });
}

// Hides the previous object and silences its frames but leaves it loaded. If it is the same object
// as the new one, it is simply shown again below.
void Ball::playBowlAnimationOnObject(eng::TimelineAnimation* object, const std::string& sequence) {
    if (_currentAnimationObject) {
        _currentAnimationObject->setVisible(false);
        _currentAnimationObject->setFramePlayedCallback(nullptr);
    }
    _currentAnimationObject = object;
    if (!object) {
        eng::log("ERROR: Ball has no animation object loaded for the delivery %s", sequence.c_str());
        return;
    }
    object->setFps(30.0f);
    object->clearSequence();
    // Zero also means that the ball is not yet in flight: userTappedOnButton ignores taps until a
    // frame past the start of the sequence has been played.
    _deliveryFrame = 0;
    object->setVisible(true);
    // The start frame must be known before the callbacks go on, since onFramePlayed subtracts it
    // from every frame number.
    _sequenceStartFrame = object->getStartFrameForSequence(sequence);
    _sequenceEndFrame = object->getEndFrameForSequence(sequence);
    installCallbacks(object);
    object->setSequence(sequence, false, false);
    object->start();
}

void Ball::playShotAnimationOnObject(eng::TimelineAnimation* object, const std::string& sequence) {
    // The tutorial may have paused the flight; the delivery's remaining events do not come.
    if (_currentAnimationObject) _currentAnimationObject->resumeAnimation();
    // Must run before the new object becomes current, because it unloads whatever
    // _currentAnimationObject points at and then clears that pointer. It also drops the flight's
    // end callback, so a ball that was hit sends no "ballDeliveryAnimationEnded".
    destroyCurrentDeliveryObject();
    _currentAnimationObject = object;
    if (!object) {
        eng::log("ERROR: Ball has no animation object loaded for the result %s", sequence.c_str());
        return;
    }
    object->clearSequence();
    _sequenceStartFrame = object->getStartFrameForSequence(sequence);
    _sequenceEndFrame = object->getEndFrameForSequence(sequence);
    _deliveryFrame = 0;
    object->setVisible(true);
    installCallbacks(object);
    object->setSequence(sequence, false, false);
    object->start();
}

// These one-line methods tie a result or pace to its object. A kind that is not loaded passes
// null, which ends in an error log and leaves no current object.
void Ball::playFastBallAnimation(const std::string& s) { playBowlAnimationOnObject(_fastDeliveryObject, s); }
void Ball::playMediumBallAnimation(const std::string& s) { playBowlAnimationOnObject(_mediumDeliveryObject, s); }
void Ball::playSlowBallAnimation(const std::string& s) { playBowlAnimationOnObject(_slowDeliveryObject, s); }
void Ball::playOnesAnimation(const std::string& s) { playShotAnimationOnObject(_onesShotObject, s); }
void Ball::playTwosAnimation(const std::string& s) { playShotAnimationOnObject(_twosShotObject, s); }
void Ball::playThreesAnimation(const std::string& s) { playShotAnimationOnObject(_threesShotObject, s); }
void Ball::playFoursAnimation(const std::string& s) { playShotAnimationOnObject(_foursShotObject, s); }
void Ball::playSixesAnimation(const std::string& s) { playShotAnimationOnObject(_sixesShotObject, s); }
void Ball::playOutsAnimation(const std::string& s) { playShotAnimationOnObject(_outsShotObject, s); }
void Ball::playBlowAnimation(const std::string& s) { playShotAnimationOnObject(_blowsShotObject, s); }
void Ball::playNetsAnimation(const std::string& s) { playShotAnimationOnObject(_netsShotObject, s); }
void Ball::playDefenseAnimation(const std::string& s) { playShotAnimationOnObject(_defenceShotObject, s); }

// Chooses the result object in order of priority: a defended ball first, then a no-dots level,
// then the runs. isBodyHit matters only for a result of -1, which plays the blow animation when
// true and the out animation when false.
void Ball::playShotAnimation(bool isBodyHit) {
    const std::string name = _ballOutput.ballAnimationName;
    if (name.empty()) return;  // the flight runs on with its callbacks
    // Stops the flight from reporting stumps or a miss once a result takes over. The evade branch
    // below has to install the callbacks again for that reason.
    if (_currentAnimationObject) _currentAnimationObject->setFramePlayedCallback(nullptr);
    if (_ballOutput.input.button == TAP_BUTTON_DEFEND) {
        if (name.find("evade") != std::string::npos) {
            // The ball is left alone: the flight keeps its callbacks.
            if (_currentAnimationObject) installCallbacks(_currentAnimationObject);
        } else {
            playDefenseAnimation(name);
        }
        return;
    }
    // On such a level every undefended result uses the nets object, whatever the runs, so a six
    // here sends no shake event.
    if (gatherShotContext().levelType == LEVEL_TYPE_NO_DOTS) {
        playNetsAnimation(name);
        return;
    }
    switch (_ballOutput.runs) {
        case 6:
            playSixesAnimation(name);
            eng::log("GET READY TO SHAKE!");
            eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shakeScreenForSix");
            break;
        case 4:
            playFoursAnimation(name);
            break;
        case 3:
            playThreesAnimation(name);
            break;
        case 2:
            playTwosAnimation(name);
            break;
        case 1:
            playOnesAnimation(name);
            break;
        case -1:
            if (!isBodyHit) {
                playOutsAnimation(name);
                break;
            }
            playBlowAnimation(name);
            break;
        // Catches a result of 0 from an undefended ball, which shares the blows object with body
        // hits.
        default:
            playBlowAnimation(name);
            break;
    }
}

// ---- Taps ----

void Ball::userTappedOnButton(BallInput input) {
    // Drops taps made before the flight has moved past its first frame, or without a row.
    if (_deliveryFrame == 0 || !_ballData) return;
    const ShotContext context = gatherShotContext();
    ShotResolution resolution(_ballOutput, *_ballData, context);
    const ShotResolution::TapKind kind = resolution.takeTap(input);
    // A wrong tap in the tutorial sends no event and leaves the flight paused, so the player can
    // try again.
    if (context.tutorialMode) {
        // Only a correct tap counts, and it lets the paused ball fly on.
        if (kind != ShotResolution::TAP_CORRECT) return;
        resolution.calculateRunsAndShotsBasedOnTiming(_deliveryFrame);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("correctButtonTappedEvent");
        // Comes after the shot has been worked out: if shotName were still empty, onFramePlayed
        // would pause the flight again on its next frame.
        resumeAllAnimations();
        fireBallOutputEvent("shotSelectedBasedOnTiming");
        return;
    }
    if (kind == ShotResolution::TAP_DEFEND)
        resolution.defensiveRunsAndShotsBasedOnTiming(_deliveryFrame);
    else if (kind == ShotResolution::TAP_CORRECT)
        resolution.calculateRunsAndShotsBasedOnTiming(_deliveryFrame);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("correctButtonTappedEvent");
    fireBallOutputEvent("shotSelectedBasedOnTiming");
}

void Ball::calculateRunsAndShotsBasedOnTiming() {
    if (!_ballData) return;
    const ShotContext context = gatherShotContext();
    ShotResolution(_ballOutput, *_ballData, context).calculateRunsAndShotsBasedOnTiming(_deliveryFrame);
}

void Ball::defensiveRunsAndShotsBasedOnTiming() {
    if (!_ballData) return;
    const ShotContext context = gatherShotContext();
    ShotResolution(_ballOutput, *_ballData, context).defensiveRunsAndShotsBasedOnTiming(_deliveryFrame);
}

// Works from rawRuns, not runs, so the attribute rolls do not influence how much confidence is
// gained or lost.
void Ball::updateConfidence() {
    changeStrikerConfidence(
        ShotResolution::confidenceChangeFor(_ballOutput.rawRuns, _ballOutput.input.button == TAP_BUTTON_DEFEND));
}

// ---- Frames ----

void Ball::onFramePlayed(eng::TimelineAnimation* object, int frame) {
    // Turns the file's frame number into one counted from the start of the sequence: with a
    // sequence starting at 120, frame 135 becomes 15. The row's bounce, timing and stumps values
    // are compared on this scale.
    _deliveryFrame = frame - _sequenceStartFrame;
    // Flights and results share this callback. A result frame only plays sounds; without this
    // return it would be checked against the delivery's events as well.
    if (isShotObject(object)) {
        playShotSoundOnFrame(_deliveryFrame);
        return;
    }
    if (!_ballData) return;
    const ShotContext context = gatherShotContext();
    // Using >= means a flight that is resumed before a shot is chosen pauses again on its next
    // frame and sends the event again. Choosing a shot fills shotName and ends this.
    if (context.tutorialMode && _deliveryFrame >= _tutorialPauseFrame && _ballOutput.shotName.empty()) {
        pauseAllAnimations();
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ballReachedFrameEvent");
    }
    // At most one branch runs per frame, so when two values coincide the earlier test wins; a
    // stumps frame that is also the last frame calls ballReachedStumps and not the miss check.
    if (_deliveryFrame == static_cast<int32_t>(_ballData->getBallBounce())) {
        fireBallOutputEvent("ballBounced");
    } else if (_deliveryFrame == static_cast<int32_t>(_ballData->getTimingWindowEnd())) {
        fireBallReachedBatEvent(0.5f);
        // May start a result animation, which removes the delivery object from the node, so
        // nothing after this call may use object.
        ballReachedBat();
    } else if (_deliveryFrame == static_cast<int32_t>(_ballData->getBallToStumps())) {
        // Reached only while the flight still has its frame callback, so a ball that a result
        // animation has replaced never gets here.
        ballReachedStumps();
    } else if (_deliveryFrame == _sequenceEndFrame - _sequenceStartFrame) {
        // The last frame of the flight, for example 60 for a sequence from 120 to 180. A ball
        // bound for the stumps is not reported as missed, since ballReachedStumps deals with it.
        if (!_ballData->isBallGoingToHitStumps()) fireBallOutputEvent("ballMissed");
        object->setFramePlayedCallback(nullptr);
    }
}

// Settles the ball at the end of the timing window. The cases that return skip the confidence
// change; for a missed ball it is left to ballReachedStumps.
void Ball::ballReachedBat() {
    const ShotContext context = gatherShotContext();
    ShotResolution resolution(_ballOutput, *_ballData, context);
    switch (resolution.resolveAtBat()) {
        case ShotResolution::BAT_PLAY_RESULT:
        case ShotResolution::BAT_PLAY_DEFENSIVE:
            playShotAnimation(false);
            break;
        case ShotResolution::BAT_BODY_BLOW_HEAD:
            fireBallOutputEvent("ballHitStumps");
            fireBallOutputEvent("ballHitBatsman");
            return;
        case ShotResolution::BAT_MISSED:
            fireBallOutputEvent("ballPassedTimingWindow");
            return;
        case ShotResolution::BAT_BODY_HIT:
            playShotAnimation(true);
            fireBallOutputEvent("ballHitBatsman");
            break;
    }
    if (context.confidenceEnabled) updateConfidence();
}

// Either the wicket is reported or the striker's confidence changes, never both.
void Ball::ballReachedStumps() {
    const ShotContext context = gatherShotContext();
    if (ShotResolution(_ballOutput, *_ballData, context).resolveAtStumps()) {
        fireBallOutputEvent("ballHitStumps");
    } else if (context.confidenceEnabled) {
        updateConfidence();
    }
}

// Clears the object before sending the event, so listeners find it hidden and stopped.
// _currentAnimationObject still points at it, which lets the next destroyCurrentShotObject unload
// a finished result.
void Ball::onFinishSequence(eng::TimelineAnimation* object, const std::string&) {
    object->setVisible(false);
    object->setFramePlayedCallback(nullptr);
    object->setSequenceEndCallback(nullptr);
    object->clearSequence();
    object->stop();
    if (isDeliveryObject(object)) fireBallOutputEvent("ballDeliveryAnimationEnded");
}

void Ball::playShotSoundOnFrame(int frame) {
    if (_ballOutput.ballAnimationName.empty()) return;
    // The table has two levels: the result sequence name, then the frame as decimal text, so frame
    // 12 is looked up as "12". A gap at either level means silence for that frame.
    eng::Dictionary* table = getShotSoundsTable();
    auto* sounds = table ? table->get<eng::Dictionary>(_ballOutput.ballAnimationName) : nullptr;
    if (!sounds) return;
    char key[16];
    std::snprintf(key, sizeof key, "%d", frame);
    const std::string sound = sounds->textForKey(key);
    if (!sound.empty()) playShotSound(sound);
}

// ---- Events ----

void Ball::fireBallOutputEvent(const std::string& eventName) {
    // Listeners receive the address of the live record, not a copy. Its contents change when the
    // next delivery resets it, so values needed later must be copied.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, &_ballOutput);
}

void Ball::fireBallReachedBatEvent(float secondsBeforeBooking) {
    // The event carries the address of this local, which is valid only until the method returns; a
    // listener must read the number during the dispatch.
    float seconds = secondsBeforeBooking;
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("ballReachedBat", &seconds);
}

std::string Ball::getConstCharForInt(const std::string& label, int value) const {
    // A longer text is cut to 255 characters rather than overrunning the buffer.
    char text[256];
    std::snprintf(text, sizeof text, "%s: %d", label.c_str(), value);
    return text;
}

// ---- Playing state ----

void Ball::stopAllAnimations() {
    // Leaves the callbacks and _currentAnimationObject in place, so the object can still be
    // unloaded afterwards.
    if (!_currentAnimationObject) return;
    _currentAnimationObject->clearSequence();
    _currentAnimationObject->stop();
}

void Ball::pauseAllAnimations() {
    if (_currentAnimationObject) _currentAnimationObject->pauseAnimation();
}

void Ball::resumeAllAnimations() {
    if (_currentAnimationObject) _currentAnimationObject->resumeAnimation();
}

void Ball::pause() {
    eng::Layer::pause();
    pauseAllAnimations();
}

void Ball::resume() {
    eng::Layer::resume();
    resumeAllAnimations();
}

void Ball::onExit() {
    eng::Layer::onExit();
    removeAllChildrenWithCleanup(true);
    // The children have just been removed, so the member pointers must not be used again. Only the
    // recreate methods fill them later, one kind per call.
    forgetObjects();
}

void Ball::forgetObjects() {
    for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) memberFor(static_cast<ObjectKind>(kind)) = nullptr;
    _currentAnimationObject = nullptr;
}

// ---- Unloading and reloading ----

void Ball::unloadCurrentObject(bool (Ball::*accepts)(const eng::TimelineAnimation*) const, const char* refusal) {
    // Keeps its own copy of the pointer, because the members that refer to the object are cleared
    // before it is removed. Clearing them first means no member is left pointing at an object that
    // removal may have freed.
    eng::TimelineAnimation* object = _currentAnimationObject;
    if (!object) return;
    object->stop();
    object->setFramePlayedCallback(nullptr);
    object->setSequenceEndCallback(nullptr);
    if ((this->*accepts)(object)) {
        for (int kind = 0; kind < OBJECT_KIND_COUNT; ++kind) {
            eng::TimelineAnimation*& member = memberFor(static_cast<ObjectKind>(kind));
            if (member == object) member = nullptr;
        }
        removeChild(object, true);
    } else {
        // A refused object is stopped and loses its callbacks but stays loaded in its member. This
        // happens when a flight ran to its end without a result and destroyCurrentShotObject is
        // called.
        eng::log("%s", refusal);
    }
    // Cleared in both cases, so when the scene calls destroyCurrentDeliveryObject last, after
    // destroyCurrentShotObject, it finds nothing to unload.
    _currentAnimationObject = nullptr;
}

void Ball::destroyCurrentDeliveryObject() {
    unloadCurrentObject(&Ball::isDeliveryObject, "animation object to be destroyed is not a delivery animation object");
}

void Ball::destroyCurrentShotObject() {
    unloadCurrentObject(&Ball::isShotObject, "current animated object is not a shot object");
}

void Ball::recreateDestroyedShotObject() {
    for (ObjectKind kind : kShotReloadOrder) {
        // Reloads just the first missing kind and returns. One call is enough after a normal
        // delivery, which unloads at most one shot object. If the load fails, the member stays
        // null and the next call tries the same kind again.
        if (memberFor(kind)) continue;
        if ((memberFor(kind) = loadObject(kind))) memberFor(kind)->setVisible(false);
        return;
    }
    eng::log("destroyed object is not a shot object");
}

void Ball::recreateDestroyedDeliveryObject() {
    for (ObjectKind kind : kDeliveryReloadOrder) {
        if (memberFor(kind)) continue;
        if ((memberFor(kind) = loadObject(kind))) memberFor(kind)->setVisible(false);
        return;
    }
    // Reached when all three flights are loaded, as after a ball that no result animation
    // replaced; it is a log line and changes nothing.
    eng::log("object to create is not a delivery object");
}

// ---- The match around the ball ----

ShotContext Ball::gatherShotContext() const {
    // Built afresh for each decision, so changes of striker or level settings take effect at once.
    // Without start data, a striker or a hitting matrix, the fields concerned keep the defaults of
    // ShotContext.
    ShotContext context;
    context.forcedResult = _forcedResult;
    Match* match = Match::getInstance();
    context.tutorialMode = match->getIsTutorialMode();
    if (MatchStartData* start = match->getMatchStartData()) {
        context.levelType = start->getLevelType();
        context.skillHandicap = start->getSkillHandicapValue();
        context.confidenceEnabled = start->isBatsmanConfidenceEnabled();
    }
    if (Player* striker = TManager::getInstance()->getOnStrikeBatsman()) {
        if (CPlayerData* data = striker->getPlayerData()) {
            // Only the featured batsmen have attributes; "not set" brings no modifier.
            auto attribute = [](int32_t value) { return value == CPlayerData::kNoAttribute ? 0 : value; };
            context.speed = attribute(data->getSpeedAttribute());
            context.power = attribute(data->getPowerAttribute());
            context.timing = attribute(data->getTimingAttribute());
        }
    }
    if (_ballData && match->getHittingMatrix()) {
        context.stylishShots = match->getHittingMatrix()->getLoftedStylishShotsForBallCode(
            static_cast<int>(_ballData->getBallCode()), _ballOutput.input.stepping);
    }
    return context;
}

// With no striker on strike the change is dropped.
void Ball::changeStrikerConfidence(int32_t amount) {
    if (Player* striker = TManager::getInstance()->getOnStrikeBatsman()) striker->changeConfidenceBy(amount);
}

eng::Dictionary* Ball::getShotSoundsTable() const { return Match::getInstance()->getShotSoundsInfo(); }

void Ball::playShotSound(const std::string& soundName) {
    KXSoundManager::sharedManager()->playSoundEffect(eng::String::create(soundName));
}
