/*
 * Shows the umpire's signals on track 0 and returns him to rest. Each completed animation
 * schedules the setup pose after the delay, while resetUmpireAnimation does it at once.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Umpire.h"

#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

Umpire::~Umpire() { eng::log("DESTRUCTOR FINISH: Umpire"); }

bool Umpire::init(const std::string& ballColor) {
    if (!eng::Layer::init()) return false;
    if (!addSkeleton(kSkeletonName, 1.0f)) return false;
    _skeleton->setSkin(ballColor == "red" ? "Umpire_red" : "Umpire_white");
    // Applied after the skin, so that the slots take up the new skin's attachments.
    _skeleton->setToSetupPose();
    _skeleton->setCompleteListener([this](int, eng::SkeletonTrackEntry*) {
        scheduleOnce([this](float dt) { setUmpireToSetupPose(dt); }, kRestDelay, "setUmpireToSetupPose");
    });
    return true;
}

void Umpire::onExit() {
    removeSkeleton();
    eng::Layer::onExit();
}

void Umpire::playUmpireAnimation(const std::string& animationName) {
    if (_skeleton) _skeleton->setAnimation(0, animationName, false);
}

void Umpire::setUmpireToSetupPose(float) {
    if (_skeleton) _skeleton->setToSetupPose();
}

void Umpire::resetUmpireAnimation() {
    if (!_skeleton) return;
    // Clearing the track first keeps a running signal from posing him again on the next update.
    _skeleton->clearTracks();
    _skeleton->setToSetupPose();
}
