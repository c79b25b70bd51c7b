/*
 * Holds timers and updates each in a list that fixes the running order and in an index for lookup;
 * both share the same entries, so an add or a removal must change both. Each entry also points at
 * its target's state in _targets, which holds the pause flag and the number of entries. Removal
 * marks an entry, and a running pass skips marked ones. While _passDepth is above 0, removed
 * entries are held back, since the pass walks raw pointers to them.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

// The reference stays good while other targets come and go, because the table never moves its
// values. Entries rely on this when they keep its address.
Scheduler::TargetState& Scheduler::knownTarget(const void* target, bool pausedIfNew) {
    bool added = false;
    TargetState& state = _targets.findOrAdd(target, added);
    if (added) state.paused = pausedIfNew;
    return state;
}

void Scheduler::dropEntry(const void* target) {
    TargetState* found = _targets.find(target);
    if (!found) return;
    if (found->entries > 0) --found->entries;
    // A paused target stays known so that its new timers start paused too.
    if (found->entries == 0 && !found->paused) _targets.erase(target);
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || key.empty() || !callback) {
        ENG_ASSERT(false, "Scheduler: a timer needs a target, a key and a callback");
        return;
    }
    auto found = _timerIndex.find(TimerKey(target, key));
    if (found != _timerIndex.end()) {
        // Elapsed time is kept: a timer past its delay with 0.4 s counted, cut from 1 s to 0.3 s,
        // is due on the next pass unless paused.
        found->second->interval = std::max(0.0f, interval);
        return;
    }
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timer->useDelay = delay > 0.0f;
    timer->state = &knownTarget(target, paused);
    // Balanced by dropEntry on removal; a missed count would let the state be erased under an
    // entry that still points at it.
    timer->state->entries++;
    _timers.push_back(timer);
    _timerIndex.emplace(TimerKey(target, key), timer);
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(const Callback& callback, const void* target, float delay, const std::string& key) {
    // Repeat 0 makes tick remove the timer at its first run. With no delay, the interval of 0 is
    // what falls due.
    schedule(callback, target, 0.0f, 0, delay, false, key);
}

void Scheduler::scheduleUpdate(const void* target, int priority, const Callback& callback, bool paused) {
    if (!target || !callback) {
        ENG_ASSERT(false, "Scheduler: an update needs a target and a callback");
        return;
    }
    auto found = _updateIndex.find(target);
    if (found != _updateIndex.end()) {
        if (found->second->priority == priority) {
            found->second->callback = callback;
            return;
        }
        // A new priority needs a new place in the list, so the old entry is removed and a fresh
        // one inserted below.
        removeUpdate(found->second.get());
    }
    auto update = std::make_shared<Update>();
    update->target = target;
    update->priority = priority;
    update->callback = callback;
    update->state = &knownTarget(target, paused);
    update->state->entries++;
    // The first position with a higher priority, so equals keep their scheduling order: adding 0
    // to 0, 0, 5 puts it third.
    auto position = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                     [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    _updates.insert(position, update);
    _updateIndex.emplace(target, update);
}

void Scheduler::removeTimer(Timer* timer) {
    if (timer->removed) return;
    timer->removed = true;
    // Copied because, outside a pass, erasing from the list and the index can free the timer
    // before dropEntry needs the target.
    const void* target = timer->target;
    auto held = std::find_if(_timers.begin(), _timers.end(), [timer](const auto& t) { return t.get() == timer; });
    // During a pass the entry outlives its removal: the pass may be running its callback.
    if (_passDepth > 0) _removedTimers.push_back(*held);
    _timers.erase(held);
    _timerIndex.erase(TimerKey(target, timer->key));
    dropEntry(target);
}

void Scheduler::removeUpdate(Update* update) {
    if (update->removed) return;
    update->removed = true;
    const void* target = update->target;
    auto held = std::find_if(_updates.begin(), _updates.end(), [update](const auto& u) { return u.get() == update; });
    if (_passDepth > 0) _removedUpdates.push_back(*held);
    _updates.erase(held);
    _updateIndex.erase(target);
    dropEntry(target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto found = _timerIndex.find(TimerKey(target, key));
    if (found == _timerIndex.end()) return;
    removeTimer(found->second.get());
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = _updateIndex.find(target);
    if (found == _updateIndex.end()) return;
    removeUpdate(found->second.get());
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    TargetState* known = _targets.find(target);
    if (!known) return;
    // Every node leaves its timers when it is cleaned up or destroyed; most never had one.
    if (known->entries == 0) {
        _targets.erase(target);
        return;
    }
    // Collected first, since removeTimer erases from _timers and would invalidate a loop over it.
    std::vector<Timer*> mine;
    for (const auto& timer : _timers) {
        if (timer->target == target) mine.push_back(timer.get());
    }
    for (Timer* timer : mine) removeTimer(timer);
    unscheduleUpdate(target);
    // Needed for a paused target, whose state dropEntry keeps; otherwise the state is already gone
    // and this does nothing.
    _targets.erase(target);
}

void Scheduler::unscheduleAllForTargetKeepingPause(const void* target) {
    TargetState* known = _targets.find(target);
    if (!known) return;
    // Copied now, because unscheduleAllForTarget erases the state; pauseTarget then makes a new
    // one with no entries.
    const bool paused = known->paused;
    // Nothing scheduled: a paused target keeps its state as it is.
    if (known->entries == 0 && paused) return;
    unscheduleAllForTarget(target);
    if (paused) pauseTarget(target);
}

void Scheduler::unscheduleAll() {
    // The marks are what a running pass sees, as its snapshots still list these entries after the
    // lists are cleared.
    for (const auto& timer : _timers) timer->removed = true;
    for (const auto& update : _updates) update->removed = true;
    if (_passDepth > 0) {
        _removedTimers.insert(_removedTimers.end(), _timers.begin(), _timers.end());
        _removedUpdates.insert(_removedUpdates.end(), _updates.begin(), _updates.end());
    }
    _timers.clear();
    _timerIndex.clear();
    _updates.clear();
    _updateIndex.clear();
    _targets.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return _timerIndex.count(TimerKey(target, key)) > 0;
}

bool Scheduler::isUpdateScheduled(const void* target) const { return _updateIndex.count(target) > 0; }

void Scheduler::pauseTarget(const void* target) {
    // Pausing an unknown target records it without entries, so the pause is in place before its
    // first timer.
    if (target) knownTarget(target, true).paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    TargetState* found = _targets.find(target);
    if (!found) return;
    found->paused = false;
    // Neither paused nor scheduled, the target has nothing left to remember.
    if (found->entries == 0) _targets.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetState* found = _targets.find(target);
    return found && found->paused;
}

// Adds the step and runs the callback once if the timer is due. With an interval of 0.5 s and
// steps of 0.2 s it runs on the third step and is given 0.6; the extra 0.1 s is not carried over.
void Scheduler::tick(Timer* timer, double dt) {
    timer->elapsed += dt;
    const double due = timer->useDelay ? timer->delay : timer->interval;
    if (timer->elapsed + kTolerance < due) return;
    const float runDt = static_cast<float>(timer->elapsed);
    timer->elapsed = 0.0;
    // The delay serves the first run only; from here on the interval decides.
    timer->useDelay = false;
    ++timer->runs;
    // A finished timer leaves before its last run, so that the callback may
    // schedule the same key afresh.
    if (timer->repeat != kRepeatForever && timer->runs > timer->repeat) removeTimer(timer);
    timer->callback(runDt);
}

void Scheduler::update(float dt) {
    // The snapshots keep the pass to the entries it started with; an entry
    // removed meanwhile (even with its target destroyed) stays alive until the
    // pass is over, so a callback that unschedules itself goes on running. A
    // pass started from inside a pass takes snapshots of its own.
    std::vector<Update*> ownUpdates;
    std::vector<Timer*> ownTimers;
    // An outer pass may be walking the member snapshots, and a nested one would clear them in the
    // middle of its loop.
    const bool nested = _passDepth > 0;
    std::vector<Update*>& updates = nested ? ownUpdates : _updatesInPass;
    std::vector<Timer*>& timers = nested ? ownTimers : _timersInPass;
    ++_passDepth;
    updates.clear();
    for (const auto& update : _updates) updates.push_back(update.get());
    for (Update* update : updates) {
        // The mark is tested before the state is read: once an entry is removed, its state may
        // have been erased and handed to another target.
        if (update->removed || update->state->paused) continue;
        update->callback(dt);
    }
    timers.clear();
    for (const auto& timer : _timers) timers.push_back(timer.get());
    for (Timer* timer : timers) {
        if (timer->removed || timer->state->paused) continue;
        tick(timer, dt);
    }
    // Only the outermost pass lets removed entries go, since its snapshots may list some that a
    // nested pass removed.
    if (--_passDepth > 0) return;
    updates.clear();
    timers.clear();
    // Released after the lists are consistent: a callback's captures may reach the scheduler.
    std::vector<std::shared_ptr<Timer>> removedTimers;
    std::vector<std::shared_ptr<Update>> removedUpdates;
    // The locals are destroyed on return, with the depth back at 0 and the member lists already
    // empty.
    removedTimers.swap(_removedTimers);
    removedUpdates.swap(_removedUpdates);
}

}  // namespace eng
