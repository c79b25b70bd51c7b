/*
 * Steps a sprite through a frame list by the fraction of the action that has passed, not by
 * seconds. The sprite pointer is found at the start and dropped at the stop, after which updates
 * do nothing.
 */
#include "engine/AnimateFrames.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {

AnimateFrames::~AnimateFrames() { safeRelease(_animation); }

bool AnimateFrames::initWithAnimation(FrameAnimation* animation) {
    if (!animation) {
        log("AnimateFrames: no frame animation given");
        return false;
    }
    animation->retain();
    _animation = animation;
    return initWithDuration(animation->getDuration());
}

void AnimateFrames::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    // No real index equals -1, so a restarted action sets its first frame again.
    _shown = -1;
    if (target && !_sprite) log("AnimateFrames: the target is not a sprite; no frame is shown");
}

void AnimateFrames::update(float fraction) {
    const auto& frames = _animation->getFrames();
    if (!_sprite || frames.empty()) return;
    const long count = static_cast<long>(frames.size());
    // A frame's start time lands on its boundary despite float rounding.
    long index = static_cast<long>(std::floor(double(fraction) * double(count) + 1e-5));
    // Of 10 frames, fraction 1 gives index 10, which is cut to 9.
    if (index >= count) index = count - 1;
    if (index < 0) index = 0;
    if (index == _shown) return;
    _shown = index;
    _sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

void AnimateFrames::stop() {
    _sprite = nullptr;
    ActionInterval::stop();
}

}  // namespace eng
