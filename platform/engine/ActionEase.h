#pragma once
// Wraps an interval action, composites included, and hands it the eased
// fraction. The end is always exactly 1.
#include "engine/ActionInterval.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    void stop() override;

    ActionInterval* getInnerAction() const { return _inner; }
    // The eased fraction.
    virtual float ease(float fraction) const = 0;

protected:
    ActionEase() = default;
    // Retains the action; false (with a log line) without one.
    bool initWithAction(ActionInterval* action);

private:
    ActionInterval* _inner = nullptr;
};

}  // namespace eng
