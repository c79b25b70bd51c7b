/*
 * Plays the bowler's waiting pose, run-up and appeal on track 0 and turns the run-up's timeline
 * events into posted game events. The style name links the steps: the current bowler's style
 * selects the waiting pose, and the style passed to playBowlerAnimation selects the run-up. An
 * appeal waits in the scheduler under a key of its own, which resetBowlerAnimation uses to cancel
 * it before the bowler waits again.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/String.h"

namespace {

const char* const kAppealKey = "playScheduledBowlerAppealAnimation";
const std::string kCrouchPrefix = "react_crouch_";

// The run-up animation of each bowling style that has one; its waiting pose is "<run-up>_wait".
std::string knownRunUp(const std::string& style) {
    // Three fast styles share one run-up. An empty result means an unknown style, which the two
    // callers treat differently: waiting falls back to "Medium", while the run-up keeps the given
    // name.
    if (style == "Fast" || style == "FastSwing" || style == "FastReverseSwing") return "Fast";
    for (const char* own : {"Medium", "Slow", "SlowBeginner", "FingerSpin", "WristSpin"})
        if (style == own) return own;
    return std::string();
}

std::string currentBowlerStyle() {
    Player* bowler = TManager::getInstance()->getHudCurrentBolwer();
    CPlayerData* data = bowler ? bowler->getPlayerData() : nullptr;
    // Without a bowler or his data the style is empty, which ends up as "Medium_wait".
    return data ? data->getBowlStyle(true) : std::string();
}

}  // namespace

Bowler::~Bowler() { eng::log("DESTRUCTOR FINISH: Bowler"); }

std::string Bowler::waitingAnimationForStyle(const std::string& bowlStyle) {
    const std::string runUp = knownRunUp(bowlStyle);
    return (runUp.empty() ? std::string("Medium") : runUp) + "_wait";
}

std::string Bowler::runUpAnimationForStyle(const std::string& bowlStyle) {
    const std::string runUp = knownRunUp(bowlStyle);
    // "FastSwing" becomes "Fast", while "NetBowler_1" is not in the table and passes through
    // unchanged.
    return runUp.empty() ? bowlStyle : runUp;
}

bool Bowler::init() {
    if (!eng::Layer::init()) return false;
    if (!addSkeleton(kSkeletonName, 1.0f)) return false;
    _skeleton->setSkin("Bowler_Male");
    startWaitingAnimation();
    _skeleton->setEndListener([](int, eng::SkeletonTrackEntry*) {});
    _skeleton->setCompleteListener([](int, eng::SkeletonTrackEntry*) {});
    _skeleton->setEventListener([this](int, const eng::SkeletonEvent& event) { onSkeletonEvent(event.name); });
    return true;
}

void Bowler::onSkeletonEvent(const std::string& eventName) {
    // Names taken as sounds stop here and post no game event.
    if (playSoundForEvent(eventName)) return;
    if (eventName == "ballThrow") {
        postEvent("bowlerThrownBall");
    } else if (eventName == "batsmanStance") {
        postEvent("batsmanStanceEvent");
    } else if (eventName.size() > kCrouchPrefix.size() &&
               eventName.compare(0, kCrouchPrefix.size(), kCrouchPrefix) == 0) {
        // Reached only when text follows the prefix, so a bare "react_crouch_" posts nothing. The
        // whole name is passed on, prefix included.
        eng::String* name = eng::String::create(eventName);
        postEvent("fielderCrouchEvent", name);
    }
}

void Bowler::startWaitingAnimation() {
    if (_skeleton) _skeleton->setAnimation(0, waitingAnimationForStyle(currentBowlerStyle()), false);
}

void Bowler::colorBowler() {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    CTeamData* team = start ? start->getOppositionTeam() : nullptr;
    // Needs both the team and the skeleton; with either missing the kit colours stay as they are.
    if (!team || !_skeleton) return;
    tintTeamKit(SKELETON_TYPE_BOWLER, *team);
    _skeleton->setToSetupPose();
}

void Bowler::colorBowlerSkin() {
    Player* bowler = TManager::getInstance()->getHudCurrentBolwer();
    CPlayerData* data = bowler ? bowler->getPlayerData() : nullptr;
    if (!data || !_skeleton) return;
    tintPart(SKELETON_TYPE_BOWLER, "skin", data->getPlayerSkin());
    tintPart(SKELETON_TYPE_BOWLER, "hair", data->getPlayerHair());
    // Each tinting step in this class ends with this return to the setup pose.
    _skeleton->setToSetupPose();
}

bool Bowler::playBowlerAnimation(const std::string& bowlStyle, const std::string& ballColor) {
    if (!_skeleton) return false;
    // Any other colour leaves the ball's tint as it is. The pose reset comes before the run-up
    // starts, not in the middle of it.
    if (ballColor == "red") {
        tintPart(SKELETON_TYPE_BOWLER, "ball", "B50000");
        _skeleton->setToSetupPose();
    }
    return _skeleton->setAnimation(0, runUpAnimationForStyle(bowlStyle), false) != nullptr;
}

void Bowler::playAppealAnimation(float delay) {
    scheduleOnce([this](float dt) { playScheduledBowlerAppealAnimation(dt); }, delay, kAppealKey);
}

void Bowler::playScheduledBowlerAppealAnimation(float) {
    if (_skeleton) _skeleton->setAnimation(0, "Out_Appeal", false);
}

void Bowler::resetBowlerAnimation() {
    if (_skeleton) _skeleton->setToSetupPose();
    // Without this a pending appeal would fire later and replace the waiting animation.
    unschedule(kAppealKey);
    startWaitingAnimation();
}

void Bowler::setBowlerPosition(bool shifted) {
    if (!_skeleton) return;
    // Worked out from the layer's width, not the current position, so repeated calls do not add
    // up: a width of 1000 gives 500 - 293 = 207.
    if (shifted)
        _skeleton->setPositionX(getContentSize().width / 2.0f + kShiftedX);
    else
        centreSkeleton();
}
