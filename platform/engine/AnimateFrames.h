#pragma once
// Plays a frame animation on a sprite: frame i of n shows from i x delay
// until the next, over n x delay seconds. The frame shown last stays. A
// target that is not a sprite is left alone, with a log line.
#include "engine/ActionInterval.h"
#include "engine/FrameAnimation.h"

namespace eng {

class Sprite;

class AnimateFrames : public ActionInterval {
public:
    // Retains the animation; null (with a log line) without one.
    static AnimateFrames* create(FrameAnimation* animation) {
        return eng::create<AnimateFrames>(&AnimateFrames::initWithAnimation, animation);
    }
    ~AnimateFrames() override;

    FrameAnimation* getAnimation() const { return _animation; }

    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;

private:
    friend struct Construction;
    AnimateFrames() = default;
    bool initWithAnimation(FrameAnimation* animation);

    FrameAnimation* _animation = nullptr;
    Sprite* _sprite = nullptr;  // the target, when it is a sprite
    long _shown = -1;
};

}  // namespace eng
