/*
 * Keeps calls in the order they arrive, under one mutex that every method takes, so recording and
 * asking may happen on different threads. Queries hand out copies, which the caller can walk
 * without the lock while new calls come in. Old calls drop out at the limit eng::appendRecord
 * applies, so counts and sizes cover the calls still kept, not all ever made.
 */
#include "host-app/CallLog.h"

#include <algorithm>

#include "engine/RecordLimit.h"

namespace hostapp {

void CallLog::record(const CallRecord& call) {
    std::lock_guard<std::mutex> lock(_mutex);
    eng::appendRecord(_calls, call);
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _calls.clear();
}

std::vector<CallRecord> CallLog::all() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls;
}

std::vector<CallRecord> CallLog::find(const std::string& method) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<CallRecord> found;
    for (const auto& call : _calls)
        if (call.method == method) found.push_back(call);
    return found;
}

size_t CallLog::count(const std::string& method) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_calls.begin(), _calls.end(), [&](const CallRecord& c) { return c.method == method; }));
}

bool CallLog::last(const std::string& method, CallRecord& out) const {
    std::lock_guard<std::mutex> lock(_mutex);
    // Walks from the newest call back, so the first match is the latest; out stays untouched when
    // nothing matches.
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it) {
        if (it->method == method) {
            out = *it;
            return true;
        }
    }
    return false;
}

size_t CallLog::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _calls.size();
}

size_t CallLog::offMainThreadCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_calls.begin(), _calls.end(), [](const CallRecord& c) { return !c.onMainThread; }));
}

}  // namespace hostapp
