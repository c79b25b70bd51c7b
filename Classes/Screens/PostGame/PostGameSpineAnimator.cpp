/*
 * Plays result animations on one skeleton and turns its timeline events into a callback, sounds
 * and engine-wide custom events. init wires the listeners, playPostGameSpineAnimation starts a
 * track, and skeletonEvent sorts what the track reports by name.
 */
#include "Classes/Screens/PostGame/PostGameSpineAnimator.h"

#include <cstring>

#include "Classes/Managers/KXSoundManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

namespace {

constexpr const char* kSoundPrefix = "sfx_";
// One below the largest 32-bit int, so the skeleton draws above practically any sibling.
constexpr int kSkeletonZOrder = 2147483646;

void announce(const char* name) { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name); }

}  // namespace

bool PostGameSpineAnimator::init() {
    if (!eng::Layer::init()) return false;
    skeleton = eng::SkeletonAnimation::create(kSkeletonFile, kAtlasFile, 1.0f);
    // Without its file the animator stays idle; the owner reveals its panels anyway.
    if (!skeleton) return true;
    skeleton->setSkin("default");
    skeleton->setPosition(0, 0);
    skeleton->setAnchorPoint(eng::Vec2(0, 0));
    addChild(skeleton, kSkeletonZOrder);
    skeleton->setEventListener([this](int, const eng::SkeletonEvent& event) { skeletonEvent(event); });
    skeleton->setEndListener([](int, eng::SkeletonTrackEntry*) { announce(kAnimationEndEvent); });
    return true;
}

void PostGameSpineAnimator::onExit() {
    removeAllChildrenWithCleanup(true);
    // The children are gone by now; clearing the pointer makes a later play request return false
    // instead of touching a removed node.
    skeleton = nullptr;
    eng::Layer::onExit();
}

bool PostGameSpineAnimator::playPostGameSpineAnimation(const char* name) {
    if (!skeleton || !name) return false;
    // Track 0 without looping, so the animation runs through once.
    return skeleton->setAnimation(0, name, false) != nullptr;
}

void PostGameSpineAnimator::skeletonEvent(const eng::SkeletonEvent& event) {
    const std::string& name = event.name;
    const size_t prefix = std::strlen(kSoundPrefix);
    if (name == kStarsEndEvent) {
        eng::log("Star Animation Ended");
        if (starAnimCompleted) starAnimCompleted();
    } else if (name.size() > prefix && name.compare(0, prefix, kSoundPrefix) == 0) {
        // "sfx_crowd" plays "crowd"; a bare "sfx_" does not get here, as the name must be longer
        // than the prefix.
        const std::string sound = name.substr(prefix);
        eng::log("Sound File Name = %s", sound.c_str());
        KXSoundManager::sharedManager()->playSoundEffect(sound);
    }
    if (name == kThirdStumpEvent) announce(kThirdStumpEvent);
}
