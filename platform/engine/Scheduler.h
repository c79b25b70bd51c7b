#pragma once
// Per-frame updates and timers of any target, driven by the director once
// per frame step. Targets are not retained. A timer is (target, key).
//
// - An interval timer first runs when its delay has elapsed, or after one
//   interval when it has none; later runs come every interval counted afresh
//   from each run, at most one per pass. Repeat n means n + 1 runs.
// - Accumulated time is compared with a tolerance of 1e-6 s.
// - Scheduling a (target, key) that exists only changes its interval.
// - A pass runs the updates by priority (lower first, then scheduling order),
//   then the timers in the order they were first scheduled. Anything
//   scheduled during a pass first counts in the next one; anything
//   unscheduled during a pass does not run later in it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/PointerTable.h"

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    static constexpr double kTolerance = 1e-6;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The paused flag applies only to a target the scheduler does not know
    // yet; a known target keeps its own state.
    void schedule(const Callback& callback, const void* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    // Forever, no delay.
    void schedule(const Callback& callback, const void* target, float interval, bool paused, const std::string& key);
    // One run after the delay; delay 0 means the next pass.
    void scheduleOnce(const Callback& callback, const void* target, float delay, const std::string& key);
    // One update per target; scheduling again replaces its callback and priority.
    void scheduleUpdate(const void* target, int priority, const Callback& callback, bool paused = false);

    void unschedule(const std::string& key, const void* target);
    void unscheduleUpdate(const void* target);
    // Timers and update of the target; it is forgotten, paused state included.
    void unscheduleAllForTarget(const void* target);
    // The same, but a paused target stays paused.
    void unscheduleAllForTargetKeepingPause(const void* target);
    void unscheduleAll();

    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;

    // Paused timers and updates neither count nor run; they resume where they stopped.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One pass; called by the director.
    void update(float dt);

    size_t timerCount() const { return _timers.size(); }
    size_t updateCount() const { return _updates.size(); }

private:
    struct TargetState {
        bool paused = false;
        unsigned entries = 0;
    };
    // An entry points at its target's state, which lives at least as long as
    // the entry does (the state counts its entries).
    struct Timer {
        const void* target = nullptr;
        TargetState* state = nullptr;
        std::string key;
        Callback callback;
        double interval = 0.0;
        double delay = 0.0;
        unsigned repeat = 0;
        unsigned runs = 0;
        double elapsed = 0.0;
        bool useDelay = false;
        bool removed = false;
    };
    struct Update {
        const void* target = nullptr;
        TargetState* state = nullptr;
        int priority = 0;
        Callback callback;
        bool removed = false;
    };
    using TimerKey = std::pair<const void*, std::string>;

    TargetState& knownTarget(const void* target, bool pausedIfNew);
    void dropEntry(const void* target);
    void removeTimer(Timer* timer);
    void removeUpdate(Update* update);
    void tick(Timer* timer, double dt);

    std::vector<std::shared_ptr<Timer>> _timers;  // first-scheduled order
    std::map<TimerKey, std::shared_ptr<Timer>> _timerIndex;
    std::vector<std::shared_ptr<Update>> _updates;  // priority, then scheduling order
    std::unordered_map<const void*, std::shared_ptr<Update>> _updateIndex;
    // Every target with an entry or a pause; a node paused on leaving the scene
    // and forgotten when it goes costs no allocation.
    PointerTable<TargetState> _targets;
    // The pass's snapshots, kept so that a pass allocates nothing once they
    // have grown to the number of entries.
    std::vector<Update*> _updatesInPass;
    std::vector<Timer*> _timersInPass;
    // Entries removed during a pass, kept until it is over.
    std::vector<std::shared_ptr<Timer>> _removedTimers;
    std::vector<std::shared_ptr<Update>> _removedUpdates;
    int _passDepth = 0;
};

}  // namespace eng
