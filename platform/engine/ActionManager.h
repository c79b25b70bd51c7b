#pragma once
// The action runner: holds the running actions with their targets (both
// retained) and steps them in the action pass, in the order they were run.
// Actions run during a pass first step in the next one. An action that is
// done is stopped and dropped; stopping one removes it the same way. The
// references go back through the autorelease pool, so an action or node
// being stopped from inside its own code stays alive to the end of the step.
#include <cstddef>
#include <vector>

#include "engine/ActionHooks.h"
#include "engine/PointerTable.h"

namespace eng {

class Action;
class Node;

class ActionManager : public ActionHooks {
public:
    // Installs itself as the director's action hooks on first use.
    static ActionManager* getInstance();

    // Starts the action on the target at once; paused actions do not step.
    // A null action or target, or an action running already, is refused with a log line.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first running action of the target with that tag.
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    // The running actions that will end by themselves: not forever, and not
    // held by a paused target.
    size_t getNumberOfEndingActions() const;

    void stepActions(float dt) override;
    void pauseActionsForTarget(Node* target) override;
    void resumeActionsForTarget(Node* target) override;
    void stopAllActionsForTarget(Node* target) override;
    void removeAllActions() override;

private:
    ActionManager() = default;
    struct Record {
        Action* action;
        Node* target;
        bool removed;
    };
    void removeAt(size_t index);
    void compact();

    // A target is known while it has records.
    struct TargetActions {
        bool paused = false;
        size_t records = 0;
    };
    std::vector<Record> _records;
    PointerTable<TargetActions> _targets;
    int _stepping = 0;
};

}  // namespace eng
