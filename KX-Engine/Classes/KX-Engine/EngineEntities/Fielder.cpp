/*
 * Shows a fielder who plays crouches and appeals on track 0 and returns to idle after each. The
 * completion listener set up in init makes that return through setToDefaultPose, which also
 * cancels scheduled callbacks.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Fielder.h"

#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

namespace {
const char* const kIdle = "idle";
const char* const kAppealKey = "playScheduledAppealAnimation";
}  // namespace

Fielder::~Fielder() { eng::log("DESTRUCTOR FINISH: Fielder"); }

bool Fielder::init(float scale) {
    if (!eng::Layer::init()) return false;
    if (!addSkeleton(kSkeletonName, scale)) return false;
    _skeleton->setSkin("Fielder_Male");
    _skeleton->setToSetupPose();
    _skeleton->setCompleteListener([this](int, eng::SkeletonTrackEntry*) {
        eng::SkeletonTrackEntry* current = _skeleton->getCurrent(0);
        // Idle is excluded because it does not loop: its own completion would otherwise restart it
        // again and again.
        if (current && current->getAnimationName() != kIdle) setToDefaultPose();
    });
    return true;
}

void Fielder::colorFielder() {
    MatchStartData* start = Match::getInstance()->getMatchStartData();
    CTeamData* team = start ? start->getOppositionTeam() : nullptr;
    if (!team || !_skeleton) return;
    tintPart(SKELETON_TYPE_FIELDER, "cap", team->getCap());
    tintTeamKit(SKELETON_TYPE_FIELDER, *team);
    // Skin and hair come from the team, so fielders coloured from the same team data look alike.
    tintPart(SKELETON_TYPE_FIELDER, "skin", team->getSkin());
    tintPart(SKELETON_TYPE_FIELDER, "hair", team->getHair());
    _skeleton->setToSetupPose();
}

void Fielder::playFielderAnimation(const std::string& animationName) {
    if (_skeleton) _skeleton->addAnimation(0, animationName, false, 0.0f);
}

void Fielder::playAppealAnimation(float delay) {
    scheduleOnce([this](float dt) { playScheduledAppealAnimation(dt); }, delay, kAppealKey);
}

void Fielder::playScheduledAppealAnimation(float) {
    // Replaces the current animation at once, whereas playFielderAnimation queues behind it.
    if (_skeleton) _skeleton->setAnimation(0, "Out_Appeal", false);
}

void Fielder::setToDefaultPose() {
    resume();
    // Drops an appeal still waiting, which would otherwise break into the idle pose later.
    unscheduleAllCallbacks();
    if (!_skeleton) return;
    _skeleton->clearTracks();
    _skeleton->setAnimation(0, kIdle, false);
    _skeleton->setToSetupPose();
}
