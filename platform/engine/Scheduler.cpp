#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"

namespace eng {

Scheduler::TargetState& Scheduler::knownTarget(const void* target, bool pausedIfNew) {
    auto found = _targets.find(target);
    if (found != _targets.end()) return found->second;
    TargetState& state = _targets[target];
    state.paused = pausedIfNew;
    return state;
}

void Scheduler::dropEntry(const void* target) {
    auto found = _targets.find(target);
    if (found == _targets.end()) return;
    if (found->second.entries > 0) --found->second.entries;
    // A paused target stays known so that its new timers start paused too.
    if (found->second.entries == 0 && !found->second.paused) _targets.erase(found);
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    if (!target || key.empty() || !callback) {
        ENG_ASSERT(false, "Scheduler: a timer needs a target, a key and a callback");
        return;
    }
    auto found = _timerIndex.find(TimerKey(target, key));
    if (found != _timerIndex.end()) {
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
    timer->state->entries++;
    _timers.push_back(timer);
    _timerIndex.emplace(TimerKey(target, key), timer);
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(const Callback& callback, const void* target, float delay, const std::string& key) {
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
        removeUpdate(found->second);
    }
    auto update = std::make_shared<Update>();
    update->target = target;
    update->priority = priority;
    update->callback = callback;
    update->state = &knownTarget(target, paused);
    update->state->entries++;
    auto position = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                     [](int p, const std::shared_ptr<Update>& u) { return p < u->priority; });
    _updates.insert(position, update);
    _updateIndex.emplace(target, update);
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    if (timer->removed) return;
    timer->removed = true;
    _timerIndex.erase(TimerKey(timer->target, timer->key));
    _timers.erase(std::find(_timers.begin(), _timers.end(), timer));
    dropEntry(timer->target);
}

void Scheduler::removeUpdate(const std::shared_ptr<Update>& update) {
    if (update->removed) return;
    update->removed = true;
    _updateIndex.erase(update->target);
    _updates.erase(std::find(_updates.begin(), _updates.end(), update));
    dropEntry(update->target);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto found = _timerIndex.find(TimerKey(target, key));
    if (found == _timerIndex.end()) return;
    std::shared_ptr<Timer> timer = found->second;
    removeTimer(timer);
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto found = _updateIndex.find(target);
    if (found == _updateIndex.end()) return;
    std::shared_ptr<Update> update = found->second;
    removeUpdate(update);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    std::vector<std::shared_ptr<Timer>> mine;
    for (const auto& timer : _timers) {
        if (timer->target == target) mine.push_back(timer);
    }
    for (const auto& timer : mine) removeTimer(timer);
    unscheduleUpdate(target);
    _targets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (const auto& timer : _timers) timer->removed = true;
    for (const auto& update : _updates) update->removed = true;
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
    if (target) knownTarget(target, true).paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto found = _targets.find(target);
    if (found == _targets.end()) return;
    found->second.paused = false;
    if (found->second.entries == 0) _targets.erase(found);
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto found = _targets.find(target);
    return found != _targets.end() && found->second.paused;
}

void Scheduler::tick(const std::shared_ptr<Timer>& timer, double dt) {
    timer->elapsed += dt;
    const double due = timer->useDelay ? timer->delay : timer->interval;
    if (timer->elapsed + kTolerance < due) return;
    const float runDt = static_cast<float>(timer->elapsed);
    timer->elapsed = 0.0;
    timer->useDelay = false;
    ++timer->runs;
    // A finished timer leaves before its last run, so that the callback may
    // schedule the same key afresh.
    if (timer->repeat != kRepeatForever && timer->runs > timer->repeat) removeTimer(timer);
    timer->callback(runDt);
}

void Scheduler::update(float dt) {
    // The snapshots keep every entry (and its callback) alive while it runs,
    // even when the callback unschedules it or destroys its target. A pass
    // started from inside a pass takes snapshots of its own.
    std::vector<std::shared_ptr<Update>> ownUpdates;
    std::vector<std::shared_ptr<Timer>> ownTimers;
    const bool nested = _inPass;
    std::vector<std::shared_ptr<Update>>& updates = nested ? ownUpdates : _updatesInPass;
    std::vector<std::shared_ptr<Timer>>& timers = nested ? ownTimers : _timersInPass;
    _inPass = true;
    updates = _updates;
    for (const auto& update : updates) {
        if (update->removed || update->state->paused) continue;
        update->callback(dt);
    }
    updates.clear();
    timers = _timers;
    for (const auto& timer : timers) {
        if (timer->removed || timer->state->paused) continue;
        tick(timer, dt);
    }
    timers.clear();
    _inPass = nested;
}

}  // namespace eng
