/*
 * Maps a static method's name to a builder that turns the recorded call into the natives to fire
 * next. Fixed lists are stored as builders too, so reactionsTo() has a single path, and a later
 * registration for a name replaces the earlier one.
 */
#include "host-app/ScriptedReactions.h"

namespace hostapp {

void ScriptedReactions::on(const std::string& method, std::vector<NativeInvocation> natives) {
    onCall(method, [natives](const CallRecord&) { return natives; });
}

void ScriptedReactions::onCall(const std::string& method, ReactionBuilder builder) {
    std::lock_guard<std::mutex> lock(_mutex);
    _reactions[method] = std::move(builder);
}

void ScriptedReactions::remove(const std::string& method) {
    std::lock_guard<std::mutex> lock(_mutex);
    _reactions.erase(method);
}

void ScriptedReactions::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _reactions.clear();
}

bool ScriptedReactions::has(const std::string& method) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _reactions.count(method) != 0;
}

std::vector<NativeInvocation> ScriptedReactions::reactionsTo(const CallRecord& call) const {
    ReactionBuilder builder;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _reactions.find(call.method);
        if (it == _reactions.end()) return {};
        // Copied so the builder can run after the lock is released; it may then change these
        // reactions itself without deadlocking.
        builder = it->second;
    }
    return builder(call);
}

}  // namespace hostapp
