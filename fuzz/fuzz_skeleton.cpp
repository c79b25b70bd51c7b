// The skeleton reader: any text is refused with a log line or gives skeleton
// data whose animations are found by name, with durations that are numbers
// no smaller than their event keys.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    if (eng::SkeletonData* skeleton = eng::SkeletonData::createFromText("fuzz.json", fuzz::text(data, size), 1.0f)) {
        for (const eng::SkeletonAnimationData& animation : skeleton->getAnimations()) {
            if (skeleton->findAnimation(animation.name) == nullptr) __builtin_trap();
            if (std::isnan(animation.duration) || animation.duration < 0.0f) __builtin_trap();
            for (const eng::SkeletonEvent& event : animation.events)
                if (event.time > animation.duration) __builtin_trap();
        }
        for (const eng::SkeletonSkinData& skin : skeleton->getSkins())
            for (const auto& slot : skin.slots)
                for (const std::string& attachment : slot.second)
                    if (!skin.hasAttachment(slot.first, attachment)) __builtin_trap();
    }
    fuzz::endInput();
    return 0;
}
