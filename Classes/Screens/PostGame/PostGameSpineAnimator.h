#pragma once
// The stumps of the challenge result: plays one named animation of the
// "gameSummary" skeleton, tells its owner when the stars part is over
// ("Star_ani_end"), plays the animation's sound cues and announces
// "third_stump_placed" and "stumps_anim_end" to whoever listens.
#include <functional>

#include "engine/Layer.h"

namespace eng {
class SkeletonAnimation;
struct SkeletonEvent;
}  // namespace eng

class PostGameSpineAnimator : public eng::Layer {
public:
    static constexpr const char* kSkeletonFile = "gameSummary.json";
    static constexpr const char* kAtlasFile = "gameSummary.atlas";
    static constexpr const char* kStarsEndEvent = "Star_ani_end";
    static constexpr const char* kThirdStumpEvent = "third_stump_placed";
    static constexpr const char* kAnimationEndEvent = "stumps_anim_end";

    static PostGameSpineAnimator* create() { return eng::create<PostGameSpineAnimator>(); }
    ~PostGameSpineAnimator() override = default;

    using eng::Layer::init;
    bool init() override;
    void onExit() override;

    void setStarAnimCompletedCallback(std::function<void()> callback) { starAnimCompleted = std::move(callback); }
    // Whether the animation started: false without the skeleton file or
    // without an animation of that name, and then no "Star_ani_end" comes.
    bool playPostGameSpineAnimation(const char* name);

    eng::SkeletonAnimation* getSkeleton() const { return skeleton; }

private:
    friend struct eng::Construction;
    PostGameSpineAnimator() = default;
    void skeletonEvent(const eng::SkeletonEvent& event);

    eng::SkeletonAnimation* skeleton = nullptr;
    std::function<void()> starAnimCompleted;
};
