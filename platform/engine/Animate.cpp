/*
 * Turns the progress of an interval action into a frame index and hands that frame to a sprite.
 * The start caches the target as a sprite and clears the last shown index, which updates then use
 * to skip repeated frames.
 */
#include "engine/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/Animation.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) { return eng::create<Animate>(&Animate::initWithAnimation, animation); }

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        log("Animate: no animation to play");
        return false;
    }
    _animation = animation;
    _animation->retain();
    return initWithDuration(animation->getDuration());
}

Animate::~Animate() { safeRelease(_animation); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    _shown = -1;
    if (target && !_sprite) log("Animate: the target is not a sprite");
}

void Animate::update(float fraction) {
    if (!_sprite || !_target) return;
    const std::vector<SpriteFrame*>& frames = _animation->getFrames();
    const long last = static_cast<long>(frames.size()) - 1;
    const double time = double(fraction) * getDuration();
    // With four frames 0.25 s apart, fraction 0.5 is 0.5 s and picks frame 2, while fraction 1
    // reaches index 4 and is clamped to 3.
    const long index =
        std::clamp(static_cast<long>(std::floor((time + kTolerance) / _animation->getDelayPerUnit())), 0L, last);
    if (index == _shown) return;
    _shown = index;
    _sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace eng
