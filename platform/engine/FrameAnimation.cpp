/*
 * Holds a reference on each listed frame from when it is added until the animation is destroyed.
 */
#include "engine/FrameAnimation.h"

namespace eng {

FrameAnimation::~FrameAnimation() {
    for (SpriteFrame* frame : _frames) frame->release();
}

bool FrameAnimation::initWithFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    _delay = delayPerFrame;
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    return true;
}

void FrameAnimation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // A frame listed twice is retained twice, matching the destructor's one release per entry.
    frame->retain();
    _frames.push_back(frame);
}

}  // namespace eng
