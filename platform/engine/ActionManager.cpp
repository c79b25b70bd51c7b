/*
 * Runs actions on nodes from a flat list of records, with a table beside it that holds each
 * target's pause flag and record count. Removal has two stages: removeAt marks a record and stops
 * its action, and compact later erases the marked ones. While _stepping is above zero the erasing
 * waits, so hooks called from a loop may add or remove actions without shifting its indexes.
 * Lookups therefore have to skip marked records.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace eng {

ActionManager* ActionManager::getInstance() {
    static ActionManager* instance = [] {
        auto* manager = new ActionManager();
        Director::getInstance()->setActionHooks(manager);
        return manager;
    }();
    return instance;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: an action needs an action and a target");
        return;
    }
    for (const Record& record : _records) {
        // A marked record does not count, so an action can be run again from its own stop hook,
        // before compact.
        if (record.action == action && !record.removed) {
            log("ActionManager: the action is running already");
            return;
        }
    }
    action->retain();
    target->retain();
    _records.push_back(Record{action, target, false});
    TargetActions& known = _targets[target];
    // The flag is the target's, so this value also applies to the actions it already runs.
    known.paused = paused;
    ++known.records;
    // Started last, once recorded, so a hook that stops the action here finds it.
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t index) {
    Record& record = _records[index];
    if (record.removed) return;
    // Marked before stop, so a stop that comes back here returns at once.
    record.removed = true;
    // Copied out first: stop may add an action, and growing the vector would leave the reference
    // dangling.
    Action* action = record.action;
    Node* target = record.target;
    action->stop();
    action->autorelease();
    target->autorelease();
    if (_stepping == 0) compact();
}

void ActionManager::compact() {
    auto removed = [this](const Record& r) {
        if (!r.removed) return false;
        // Each erased record lowers its target's count; the entry goes with the last one, and the
        // pause flag with it.
        TargetActions* known = _targets.find(r.target);
        if (known && --known->records == 0) _targets.erase(r.target);
        return true;
    };
    _records.erase(std::remove_if(_records.begin(), _records.end(), removed), _records.end());
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < _records.size(); ++i) {
        if (_records[i].action == action && !_records[i].removed) {
            removeAt(i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < _records.size(); ++i) {
        const Record& r = _records[i];
        if (!r.removed && r.target == target && r.action->getTag() == tag) {
            removeAt(i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Record& r : _records) {
        if (!r.removed && r.target == target && r.action->getTag() == tag) return r.action;
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return std::count_if(_records.begin(), _records.end(),
                         [target](const Record& r) { return !r.removed && r.target == target; });
}

size_t ActionManager::getNumberOfRunningActions() const {
    return std::count_if(_records.begin(), _records.end(), [](const Record& r) { return !r.removed; });
}

size_t ActionManager::getNumberOfEndingActions() const {
    return std::count_if(_records.begin(), _records.end(), [this](const Record& r) {
        if (r.removed || r.action->isForever()) return false;
        const TargetActions* known = _targets.find(r.target);
        return !known || !known->paused;
    });
}

void ActionManager::stepActions(float dt) {
    ++_stepping;
    // Records appended during the pass lie beyond this count and wait for the next one.
    const size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        if (_records[i].removed || _targets[_records[i].target].paused) continue;
        Action* action = _records[i].action;
        action->step(dt);
        // The step may have stopped its own action; isDone is asked only of a record still
        // running.
        if (!_records[i].removed && action->isDone()) removeAt(i);
    }
    if (--_stepping == 0) compact();
}

void ActionManager::pauseActionsForTarget(Node* target) {
    if (TargetActions* known = _targets.find(target)) known->paused = true;
}

void ActionManager::resumeActionsForTarget(Node* target) {
    if (TargetActions* known = _targets.find(target)) known->paused = false;
}

void ActionManager::stopAllActionsForTarget(Node* target) {
    // Every node stops its actions when it is cleaned up or destroyed; most never had one.
    if (!_targets.find(target)) return;
    ++_stepping;  // stop hooks may run or stop actions; keep the indexes steady
    // The size is read afresh, so actions a stop hook adds to this target are stopped too.
    for (size_t i = 0; i < _records.size(); ++i) {
        if (_records[i].target == target) removeAt(i);
    }
    if (--_stepping == 0) compact();
}

void ActionManager::removeAllActions() {
    ++_stepping;
    for (size_t i = 0; i < _records.size(); ++i) removeAt(i);
    if (--_stepping == 0) compact();
}

}  // namespace eng
