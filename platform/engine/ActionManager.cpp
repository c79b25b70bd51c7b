#include "engine/ActionManager.h"

#include <algorithm>
#include <unordered_set>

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
        if (record.action == action && !record.removed) {
            log("ActionManager: the action is running already");
            return;
        }
    }
    action->retain();
    target->retain();
    _records.push_back(Record{action, target, false});
    _paused[target] = paused;
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t index) {
    Record& record = _records[index];
    if (record.removed) return;
    record.removed = true;
    Action* action = record.action;
    Node* target = record.target;
    action->stop();
    action->autorelease();
    target->autorelease();
    if (_stepping == 0) compact();
}

void ActionManager::compact() {
    const size_t before = _records.size();
    _records.erase(std::remove_if(_records.begin(), _records.end(), [](const Record& r) { return r.removed; }),
                   _records.end());
    if (_records.size() == before) return;
    // A target is known while it has an action.
    std::unordered_set<const Node*> used;
    used.reserve(_records.size());
    for (const Record& r : _records) used.insert(r.target);
    for (auto it = _paused.begin(); it != _paused.end();)
        it = used.count(it->first) ? std::next(it) : _paused.erase(it);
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
        auto paused = _paused.find(r.target);
        return paused == _paused.end() || !paused->second;
    });
}

void ActionManager::stepActions(float dt) {
    ++_stepping;
    const size_t count = _records.size();
    for (size_t i = 0; i < count; ++i) {
        if (_records[i].removed || _paused[_records[i].target]) continue;
        Action* action = _records[i].action;
        action->step(dt);
        if (!_records[i].removed && action->isDone()) removeAt(i);
    }
    if (--_stepping == 0) compact();
}

void ActionManager::pauseActionsForTarget(Node* target) {
    auto it = _paused.find(target);
    if (it != _paused.end()) it->second = true;
}

void ActionManager::resumeActionsForTarget(Node* target) {
    auto it = _paused.find(target);
    if (it != _paused.end()) it->second = false;
}

void ActionManager::stopAllActionsForTarget(Node* target) {
    // Every node stops its actions when it is cleaned up or destroyed; most never had one.
    if (_paused.find(target) == _paused.end()) return;
    ++_stepping;  // stop hooks may run or stop actions; keep the indexes steady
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
