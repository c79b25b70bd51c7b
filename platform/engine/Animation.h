#pragma once
// A list of sprite frames shown one after another, each for the same delay.
#include <vector>

#include "engine/Ref.h"

namespace eng {

class SpriteFrame;

class Animation : public Ref {
public:
    // Retains the frames; null (with a log line) without frames, with a
    // null frame or with a delay that is not positive.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delay; }
    // Frames x delay.
    float getDuration() const { return _delay * static_cast<float>(_frames.size()); }

private:
    friend struct Construction;
    Animation() = default;
    bool initWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);

    std::vector<SpriteFrame*> _frames;
    float _delay = 0.0f;
};

}  // namespace eng
