/*
 * Turns one fraction of the whole into the local fraction of the part being played.
 * initWithActions() sums the start times once; update() then walks forward from _current and can
 * finish several parts in one call. startWithTarget() rewinds that position, so the sequence can
 * run again.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return eng::create<Sequence>(&Sequence::initWithActions, actions);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        log("Sequence: needs at least one action and no null one");
        return false;
    }
    double start = 0.0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        _actions.push_back(action);
        _starts.push_back(start);
        // Durations 1, 0 and 2 give the starts 0, 1 and 1 and a total of 3.
        start += action->getDuration();
    }
    return initWithDuration(static_cast<float>(start));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::update(float fraction) {
    const double time = double(fraction) * getDuration();
    while (_current < _actions.size() && _target) {
        FiniteTimeAction* part = _actions[_current];
        const double start = _starts[_current];
        const double duration = part->getDuration();
        const bool last = _current + 1 == _actions.size();
        // The first part takes the fractions below 0 that eases may give.
        if (_current > 0 && time + kTolerance < start) break;
        if (!_currentStarted) {
            _currentStarted = true;
            part->startWithTarget(_target);
            if (!_target) return;
        }
        // The last part takes the fractions above 1 and ends with the sequence.
        const bool ends = last ? fraction == 1.0f : time + kTolerance >= start + duration;
        if (!ends) {
            // With parts of 1 s and 2 s, a fraction of 0.5 is time 1.5: the first part gets 1 and
            // stops, the second gets (1.5 - 1) / 2 = 0.25.
            double local = duration > 0.0 ? (time - start) / duration : 1.0;
            if (_current > 0) local = std::max(local, 0.0);
            part->update(static_cast<float>(local));
            return;
        }
        part->update(1.0f);
        if (!_target) return;  // the part stopped the sequence
        part->stop();
        ++_current;
        _currentStarted = false;
    }
}

void Sequence::stop() {
    if (_currentStarted && _current < _actions.size()) {
        // Cleared before the part stops, so a stop() that comes back from inside the part does not
        // stop it twice.
        _currentStarted = false;
        _actions[_current]->stop();
    }
    ActionInterval::stop();
}

}  // namespace eng
