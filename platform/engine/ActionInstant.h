#pragma once
// An action with no duration: it acts once, in the pass that reaches it.
#include "engine/Action.h"

namespace eng {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    ActionInstant() = default;
    // What the action does; update(fraction) calls it once.
    virtual void execute() = 0;
    void update(float fraction) override;

private:
    bool _done = false;
};

}  // namespace eng
