/*
 * Keeps observers as shared records in one list and delivers a post by walking a copy of it. A
 * removal both flags the record and erases it from the list, so a post already under way skips it.
 * An observer added during a post is first reached by the next one.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace eng {

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, const Callback& callback) {
    // A null target, an empty name or an empty callback is dropped silently; calling an empty
    // std::function would throw.
    if (!target || name.empty() || !callback) return;
    for (const auto& o : _observers) {
        if (o->target == target && o->name == name) return;
    }
    _observers.push_back(std::make_shared<Observer>(Observer{target, name, callback}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto it = _observers.begin(); it != _observers.end(); ++it) {
        if ((*it)->target == target && (*it)->name == name) {
            (*it)->removed = true;
            // Erasing invalidates the iterator, so the loop must end here. addObserver admits no
            // duplicate pair, so nothing is left to find.
            _observers.erase(it);
            return;
        }
    }
}

void NotificationCenter::removeAllObservers(const void* target) {
    _observers.erase(std::remove_if(_observers.begin(), _observers.end(),
                                    [target](const std::shared_ptr<Observer>& o) {
                                        if (o->target != target) return false;
                                        // Flagged inside the predicate because remove_if moves the
                                        // kept pointers forward, and the tail no longer reliably
                                        // holds the removed records.
                                        o->removed = true;
                                        return true;
                                    }),
                     _observers.end());
}

void NotificationCenter::removeAllObservers() {
    for (const auto& o : _observers) o->removed = true;
    _observers.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // The copied pointers keep each record alive, so a callback may remove its own observer while
    // it runs.
    const std::vector<std::shared_ptr<Observer>> snapshot = _observers;
    for (const auto& o : snapshot) {
        // Checked just before each call: if the first observer removes the second, the second is
        // not called.
        if (!o->removed && o->name == name) o->callback(object);
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(_observers.begin(), _observers.end(),
                                             [&name](const std::shared_ptr<Observer>& o) { return o->name == name; }));
}

}  // namespace eng
