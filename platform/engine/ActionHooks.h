#pragma once
// What the frame loop and the nodes need from the action runner. The runner
// installs itself with Director::setActionHooks; until then nodes have no
// actions and the action pass does nothing.

namespace eng {

class Node;

class ActionHooks {
public:
    virtual ~ActionHooks() = default;
    // The action pass of one frame step.
    virtual void stepActions(float dt) = 0;
    virtual void pauseActionsForTarget(Node* target) = 0;
    virtual void resumeActionsForTarget(Node* target) = 0;
    // Calls each action's stop; the node only, not its children.
    virtual void stopAllActionsForTarget(Node* target) = 0;
    virtual void removeAllActions() = 0;
};

}  // namespace eng
