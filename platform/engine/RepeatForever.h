#pragma once
// Restarts its inner action each time it ends, carrying the overshoot of
// the ending step into the new round. Never done; stop it to end it.
#include "engine/Action.h"

namespace eng {

class ActionInterval;

class RepeatForever : public Action {
public:
    // Retains the action; null (with a log line) without one.
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    bool isForever() const override { return true; }

    ActionInterval* getInnerAction() const { return _inner; }

private:
    friend struct Construction;
    RepeatForever() = default;
    bool initWithAction(ActionInterval* action);

    ActionInterval* _inner = nullptr;
};

}  // namespace eng
