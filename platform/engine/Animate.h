#pragma once
// Plays an animation on a sprite: frame i shows from i x delay on, the last
// one at the end. Targets that are not sprites are logged and left alone.
#include "engine/ActionInterval.h"

namespace eng {

class Animation;
class Sprite;

class Animate : public ActionInterval {
public:
    // Retains the animation; null (with a log line) without one.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    Animation* getAnimation() const { return _animation; }

private:
    friend struct Construction;
    Animate() = default;
    bool initWithAnimation(Animation* animation);

    Animation* _animation = nullptr;
    Sprite* _sprite = nullptr;
    long _shown = -1;
};

}  // namespace eng
