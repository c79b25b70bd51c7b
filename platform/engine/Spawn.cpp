/*
 * Drives several actions from one clock: update turns the overall fraction into seconds, and each
 * part gets its own fraction of its own duration. A part goes from Waiting to Running to Ended,
 * being started on its first update and stopped as soon as it is done. Calls into a part can end
 * the whole action, so _target is looked at again after them.
 */
#include "engine/Spawn.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return eng::create<Spawn>(&Spawn::initWithActions, actions);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("Spawn: needs at least one action and no null one");
        return false;
    }
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        _actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    _states.assign(_actions.size(), State::Waiting);
    return initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) action->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Without this a second run would find its parts Ended and skip them.
    _states.assign(_actions.size(), State::Waiting);
}

void Spawn::update(float fraction) {
    const double total = getDuration();
    const double time = double(fraction) * total;
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_states[i] == State::Ended) continue;
        FiniteTimeAction* part = _actions[i];
        if (_states[i] == State::Waiting) {
            _states[i] = State::Running;
            part->startWithTarget(_target);
            if (!_target) return;
        }
        const double duration = part->getDuration();
        // The longest parts follow the whole course, fractions past 1 included,
        // and end with it.
        const bool longest = duration + kTolerance >= total;
        // With parts of 1 s and 2 s, fraction 0.5 is time 1: the short part ends and the long one
        // gets 0.5.
        const bool ends = longest ? fraction == 1.0f : time + kTolerance >= duration;
        if (!ends) {
            // The test keeps a part of no duration from dividing by zero.
            part->update(duration > 0.0 ? static_cast<float>(time / duration) : 1.0f);
            continue;
        }
        part->update(1.0f);
        if (!_target) return;
        // Marked before the call, so a stop() reached from within the part does not stop it twice.
        _states[i] = State::Ended;
        part->stop();
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Waiting parts were never started and Ended ones have had their stop.
        if (_states[i] != State::Running) continue;
        _states[i] = State::Ended;
        _actions[i]->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
