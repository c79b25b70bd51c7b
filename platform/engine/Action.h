#pragma once
// Base of every action a node runs. The action runner steps it once per
// frame in the action pass; when it is done the runner calls stop and drops
// it. Stopping an action early also calls stop, and nothing it had left to
// do (a pending call) ever runs.
#include "engine/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called once when the action starts running on a target; composites
    // and repeats call it again to restart.
    virtual void startWithTarget(Node* target);
    // Ends the action; it forgets its target.
    virtual void stop();
    // One frame step of dt seconds.
    virtual void step(float dt) = 0;
    // The action at this fraction of its course: 0 start, 1 end; eases may
    // pass fractions outside [0, 1].
    virtual void update(float fraction);
    virtual bool isDone() const = 0;
    // An action that never ends by itself (a repeat forever).
    virtual bool isForever() const { return false; }

    Node* getTarget() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    Action() = default;

    Node* _target = nullptr;

private:
    int _tag = kInvalidTag;
};

// An action with a known duration: the parts of sequences, run-togethers and eases.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    FiniteTimeAction() = default;
    void setDuration(float duration) { _duration = duration; }

private:
    float _duration = 0.0f;
};

}  // namespace eng
