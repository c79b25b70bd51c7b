#pragma once
// A list of sprite frames shown one after another, each for the same delay.
// Retains its frames.
#include <vector>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

namespace eng {

class FrameAnimation : public Ref {
public:
    // Null frames in the list are skipped.
    static FrameAnimation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
        return eng::create<FrameAnimation>(&FrameAnimation::initWithFrames, frames, delayPerFrame);
    }
    ~FrameAnimation() override;

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerFrame() const { return _delay; }
    // The frame count times the delay.
    float getDuration() const { return _delay * static_cast<float>(_frames.size()); }

private:
    friend struct eng::Construction;
    FrameAnimation() = default;
    bool initWithFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame);

    std::vector<SpriteFrame*> _frames;
    float _delay = 0.0f;
};

}  // namespace eng
