#pragma once
// A skeleton node that plays the sound cues animators put in animations: an
// event named "sfx_<sound>" plays <sound>; every event then reaches the
// owner's listener, when one is set.
#include <functional>
#include <string>

#include "engine/SkeletonAnimation.h"

class KXSkeletonAnimation : public eng::SkeletonAnimation {
public:
    using CustomEventListener = std::function<void(int trackIndex, const eng::SkeletonEvent& event)>;
    static constexpr const char* kSoundCuePrefix = "sfx_";

    static KXSkeletonAnimation* create(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    ~KXSkeletonAnimation() override = default;

    using eng::SkeletonAnimation::init;
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    void setCustomEventListener(const CustomEventListener& listener) { _customEventListener = listener; }

private:
    friend struct eng::Construction;
    KXSkeletonAnimation() = default;
    void skeletonSoundEventHandler(int trackIndex, const eng::SkeletonEvent& event);

    CustomEventListener _customEventListener;
};
