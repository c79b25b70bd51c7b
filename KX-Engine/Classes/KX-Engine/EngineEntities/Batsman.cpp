/*
 * Builds a batsman's skeleton and runs it through a delivery on animation track 0, turning
 * finished animations and timeline events into posted events. A delivery goes from
 * playStanceSequence to playStanceAnimation to playShotAnimation: the first raises
 * _isStanceStarted, the second clears it and sets _stepping, and the third places the skeleton by
 * that step. The out and walk-off sequences wait in the scheduler, where a shot cancels them.
 * _isAnimationRunning is raised by celebrations and by getting out, and lowered when their closing
 * animation completes or the next stance is requested.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Batsman.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

const char* const kStanceIdle = "stance_idle";
const char* const kStance = "stance";
const char* const kOutWalkOff = "out_walk_off";
const char* const kOutSequenceKey = "playOutSequence";

// The arcade modes and last man standing celebrate nothing.
bool celebratesMilestones() {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    // With no start data the milestones are celebrated, as in the level types not listed below.
    if (!start) return true;
    switch (start->getLevelType()) {
        case LEVEL_TYPE_NO_DOTS:
        case LEVEL_TYPE_SIX_DERBY:
        case LEVEL_TYPE_TIME_ATTACK:
        case LEVEL_TYPE_LAST_MAN_STANDING:
            return false;
        default:
            return true;
    }
}

}  // namespace

Batsman::~Batsman() {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    // The pointers stay null for a non-striker and for a figure built with a given skin, hence the
    // null test. Each listener is unregistered before its release because its callback captures
    // this.
    for (eng::EventListenerCustom** listener : {&_centuryListener, &_fiftyListener, &_notOut63Listener}) {
        if (!*listener) continue;
        events->removeEventListener(*listener);
        (*listener)->release();
        *listener = nullptr;
    }
    // The skeleton goes before the two purges, since frames and textures it still holds would not
    // count as unused.
    removeSkeleton();
    eng::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    eng::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    eng::log("DESTRUCTOR FINISH: Batsman");
}

// The empty name makes build choose the skin from the batsman now at this end.
bool Batsman::init(e_BatsmanType type) { return build(type, std::string(), true); }

bool Batsman::init(e_BatsmanType type, const std::string& skinName) {
    // Refused here because build would read an empty name as a request to choose the skin itself.
    if (skinName.empty()) {
        eng::log("ERROR: Invalid input argument passed to Batsman::init");
        return false;
    }
    return build(type, skinName, false);
}

bool Batsman::build(e_BatsmanType type, const std::string& skinName, bool withMilestones) {
    if (!eng::Layer::init()) return false;
    // Must be set before the skin is chosen: createBatsmanSkinName reads it to pick the end and
    // the set of skin names.
    _type = type;
    const bool striker = type == BATSMAN_TYPE_STRIKER;
    if (!addSkeleton(striker ? kStrikerSkeletonName : kNonStrikerSkeletonName, 1.0f)) return false;
    _skinName = skinName.empty() ? createBatsmanSkinName() : skinName;
    _skeleton->setSkin(_skinName);
    if (striker) {
        _skeleton->setAnimation(0, kStanceIdle, true);
        _skeleton->setEndListener([](int, eng::SkeletonTrackEntry*) {});
        _skeleton->setCompleteListener([this](int, eng::SkeletonTrackEntry*) { onAnimationCompleted(); });
        _skeleton->setEventListener([this](int, const eng::SkeletonEvent& event) { onSkeletonEvent(event.name); });
        if (withMilestones) {
            eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
            _centuryListener = events->addCustomEventListener(
                "BatsmanScoredCentury", [this](eng::EventCustom* event) { batsmanScoredCentury(event); }, 1);
            _fiftyListener = events->addCustomEventListener(
                "BatsmanScoreFifty", [this](eng::EventCustom* event) { batsmanScoredFifty(event); }, 2);
            _notOut63Listener = events->addCustomEventListener(
                "batsmanScored63NotOut", [this](eng::EventCustom* event) { batsmanScored63NotOutEvent(event); }, 3);
            // These references keep the pointers valid until the destructor, which unregisters the
            // listeners and then gives the references back.
            eng::safeRetain(_centuryListener);
            eng::safeRetain(_fiftyListener);
            eng::safeRetain(_notOut63Listener);
        }
    } else {
        // No skeleton callbacks are attached on this branch, so a non-striker posts no completion
        // or shot events.
        _skeleton->setAnimation(0, "Idle", true);
    }
    _skeleton->setToSetupPose();
    return true;
}

// ---- Listeners ----

void Batsman::onAnimationCompleted() {
    eng::SkeletonTrackEntry* current = _skeleton ? _skeleton->getCurrent(0) : nullptr;
    if (!current) return;
    const std::string& name = current->getAnimationName();
    // In the got-out sequence "out_walk_off" and "walk_on" finish without lowering the flag, so it
    // stays raised until "stance_taking_guard" ends.
    if (name == "celebration" || name == "celebration_small" || name == "celebration_fifty" ||
        name == "stance_taking_guard") {
        _isAnimationRunning = false;
        postEvent("batsmanCompletedAnimationEvent");
    } else if (name == kOutWalkOff) {
        // Posted in the got-out sequence as well as after a plain walk-off, since both play this
        // animation.
        postEvent("batsmanCompletedWalkOffAnimation");
    }
}

void Batsman::onSkeletonEvent(const std::string& eventName) {
    if (playSoundForEvent(eventName)) return;
    if (eventName == "shot_completed") postEvent("batsmanCompletedShotEvent");
}

// ---- One delivery ----

void Batsman::playStanceSequence() {
    // Lowered ahead of the guard, so even a repeated call within one delivery clears it.
    _isAnimationRunning = false;
    if (_isStanceStarted || !_skeleton) return;
    _isStanceStarted = true;
    centreSkeleton();
    _skeleton->setToSetupPose();
    // The stance replaces whatever the track was playing, while the looping idle is queued to
    // follow it.
    _skeleton->setAnimation(0, kStance, false);
    _skeleton->addAnimation(0, kStanceIdle, true);
}

void Batsman::playStanceAnimation(bool flair) {
    // Lets the next playStanceSequence run; until this call, repeated ones are ignored.
    _isStanceStarted = false;
    const char* animation = "stance_brace";
    _stepping = BATSMAN_STEPPED_BRACED;
    // The first draw decides whether to step and the second picks the side, so flair braces about
    // half the time and steps each way about a quarter. Draws of 7 and 4 give 7 % 2 = 1 and 4 % 2
    // = 0, a step to the right.
    if (flair && eng::random::uniform32() % 2 == 1) {
        if (eng::random::uniform32() % 2 == 0) {
            _stepping = BATSMAN_STEPPED_RIGHT;
            animation = "flair_step_right";
        } else {
            _stepping = BATSMAN_STEPPED_LEFT;
            animation = "flair_step_left";
        }
    }
    if (_skeleton) _skeleton->setAnimation(0, animation, false);
}

void Batsman::addStanceSequence() {
    // _isStanceStarted is only read here, not raised, so playStanceSequence can still start the
    // stance afterwards.
    if (_isStanceStarted || !_skeleton) return;
    _skeleton->setToSetupPose();
    _skeleton->addAnimation(0, kStance, false);
    _skeleton->addAnimation(0, kStanceIdle, true);
}

eng::SkeletonTrackEntry* Batsman::startShot(const std::string& animationName, bool loop) {
    // A pending out or walk-off sequence is dropped, or it would queue itself behind this shot.
    unscheduleAllCallbacks();
    // The shot begins where the last stance step ended; a braced stance keeps the shift at 0.
    float shift = 0.0f;
    if (_stepping == BATSMAN_STEPPED_LEFT) shift = kSteppedLeftShift;
    if (_stepping == BATSMAN_STEPPED_RIGHT) shift = kSteppedRightShift;
    centreSkeleton(shift);
    return _skeleton ? _skeleton->setAnimation(0, animationName, loop) : nullptr;
}

void Batsman::playShotAnimation(const std::string& animationName, int result, bool early) {
    eng::SkeletonTrackEntry* entry = startShot(animationName, false);
    eng::log("HITTING_MATRIX_TESTING: Batsman playing animation: %s", animationName.c_str());
    // A six plays unshifted; the formula below would give it 5 - 6 = -1 frame, a negative offset.
    if (!entry || result == 6) return;
    // A late tap joins the shot part-way in; an early one waits for the ball.
    const int frames = 5 - (result == -1 ? 0 : result);
    // A wicket counts as result 0, so low results shift the most: 4 gives 1 frame or 0.0333 s,
    // while 0 and -1 give 5 frames or 0.1665 s.
    const float offset = static_cast<float>(frames) * kShotFrameSeconds;
    if (early)
        entry->setDelay(offset);
    else
        entry->setTrackTime(offset);
}

// Has no timing shift, but through startShot it still cancels pending callbacks and stands by the
// last step.
void Batsman::playShotAnimation(const std::string& animationName, bool loop) { startShot(animationName, loop); }

void Batsman::playGotOutAnimation(float delay) {
    // Raised at once rather than after the delay, so getIsAnimationRunning also covers the wait.
    _isAnimationRunning = true;
    scheduleOnce([this](float) { startOutSequence(false); }, delay, kOutSequenceKey);
}

void Batsman::playWalkOffAnimation(float delay) {
    // The running flag is left alone because the completion of "out_walk_off", where this sequence
    // ends, would not lower it.
    scheduleOnce([this](float) { startOutSequence(true); }, delay, kOutSequenceKey);
}

void Batsman::startOutSequence(bool walkOffOnly) {
    if (!_skeleton) return;
    // Takes back the sideways shift that a stepped shot may have left.
    centreSkeleton();
    _skeleton->addAnimation(0, kOutWalkOff, false);
    if (walkOffOnly) return;
    _skeleton->addAnimation(0, "walk_on", false);
    _skeleton->addAnimation(0, "stance_taking_guard", false);
}

// ---- Skin ----

std::string Batsman::createBatsmanSkinName() const {
    TManager* teams = TManager::getInstance();
    Player* player = _type == BATSMAN_TYPE_STRIKER ? teams->getOnStrikeBatsman() : teams->getNonStrikerBatsman();
    // A missing player or missing data falls through to the Tavin skin of this end.
    CPlayerData* data = player ? player->getPlayerData() : nullptr;
    const bool orsel = data && data->getPlayerType() == USER_PLAYER_TYPE_ORSEL;
    if (_type == BATSMAN_TYPE_STRIKER) return orsel ? "batter_orsel" : "batter_tavin";
    return orsel ? "Orsel" : "Tavin";
}

bool Batsman::setBatsmanSkin() {
    const std::string skin = createBatsmanSkinName();
    if (skin == _skinName) return false;
    _skinName = skin;
    // The pose is kept here, unlike in updateBatsmanSkin with a name, which also returns to the
    // setup pose.
    if (_skeleton) _skeleton->setSkin(_skinName);
    return true;
}

bool Batsman::updateBatsmanColorAndItems() { return setBatsmanSkin(); }

bool Batsman::updateBatsmanSkin(const std::string& skinName) {
    // Leaving early on an unchanged name also spares the current pose a needless reset.
    if (skinName.empty() || skinName == _skinName) return false;
    _skinName = skinName;
    if (_skeleton) {
        _skeleton->setSkin(_skinName);
        _skeleton->setToSetupPose();
    }
    return true;
}

bool Batsman::updateBatsmanSkin() { return updateBatsmanSkin(createBatsmanSkinName()); }

// ---- Poses ----

void Batsman::resetBatsmanAnimation() {
    if (_skeleton) _skeleton->setToSetupPose();
}

void Batsman::setBatsmanToDefaultPose() {
    if (!_skeleton) return;
    centreSkeleton();
    // Clearing comes first so that queued animations go too and only the idle loop remains.
    _skeleton->clearTracks();
    _skeleton->setToSetupPose();
    _skeleton->setAnimation(0, kStanceIdle, true);
}

// ---- Milestones ----

void Batsman::playCelebration(const std::string& animationName) {
    if (!_skeleton) return;
    // Raised only once a skeleton is known to exist, since without one no completion would lower
    // it again.
    _isAnimationRunning = true;
    _skeleton->setToSetupPose();
    _skeleton->addAnimation(0, animationName, false, 0.0f);
}

void Batsman::playCenturyAnimation() { playCelebration("celebration"); }
void Batsman::playFiftyAnimation() { playCelebration("celebration_fifty"); }
void Batsman::play63NotOutAnimation() { playCelebration("celebration_small"); }

void Batsman::batsmanScoredCentury(eng::EventCustom*) {
    // The mode is checked in the event handlers, so a direct call to playCenturyAnimation
    // celebrates in any mode.
    if (celebratesMilestones()) playCenturyAnimation();
}

void Batsman::batsmanScoredFifty(eng::EventCustom*) {
    if (celebratesMilestones()) playFiftyAnimation();
}

void Batsman::batsmanScored63NotOutEvent(eng::EventCustom*) {
    if (celebratesMilestones()) play63NotOutAnimation();
}
