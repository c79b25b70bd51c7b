/*
 * Checks and holds the frames and delay that an animation plays. Construction retains each frame
 * and the destructor gives each of those references back.
 */
#include "engine/Animation.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SpriteFrame.h"

namespace eng {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    return eng::create<Animation>(&Animation::initWithSpriteFrames, frames, delayPerUnit);
}

bool Animation::initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    // All checks come before the first retain, so a refusal leaves nothing to undo. The negated
    // comparison also refuses a NaN delay.
    if (frames.empty() || std::find(frames.begin(), frames.end(), nullptr) != frames.end() || !(delayPerUnit > 0.0f)) {
        log("Animation: needs sprite frames, none of them null, and a positive delay");
        return false;
    }
    for (SpriteFrame* frame : frames) {
        frame->retain();
        _frames.push_back(frame);
    }
    _delay = delayPerUnit;
    return true;
}

Animation::~Animation() {
    for (SpriteFrame* frame : _frames) frame->release();
}

}  // namespace eng
