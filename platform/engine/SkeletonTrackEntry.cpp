/*
 * Keeps a track entry's skeleton data alive by counted reference from init until the destructor;
 * the animation is only pointed to.
 */
#include "engine/SkeletonTrackEntry.h"

#include "engine/SkeletonData.h"

namespace eng {

SkeletonTrackEntry::~SkeletonTrackEntry() { safeRelease(_data); }

bool SkeletonTrackEntry::init(SkeletonData* data, const SkeletonAnimationData* animation, int trackIndex, bool loop) {
    // Refusing before the retain leaves _data null, so the destructor has nothing to give back.
    if (!data || !animation) return false;
    _data = data;
    _data->retain();
    _animation = animation;
    _trackIndex = trackIndex;
    _loop = loop;
    return true;
}

const std::string& SkeletonTrackEntry::getAnimationName() const { return _animation->name; }

float SkeletonTrackEntry::getDuration() const { return _animation->duration; }

}  // namespace eng
