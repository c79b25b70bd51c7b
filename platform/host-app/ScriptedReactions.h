#pragma once
// What the Java side does after a static call: natives it then fires on its
// own thread, as the real activity would once an ad loads or a sign-in ends.
// None are installed by default.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host-app/CallRecord.h"
#include "host-app/NativeInvocation.h"

namespace hostapp {

using ReactionBuilder = std::function<std::vector<NativeInvocation>(const CallRecord& call)>;

class ScriptedReactions {
public:
    // After every call of the method, these natives, in order.
    void on(const std::string& method, std::vector<NativeInvocation> natives);
    // Natives chosen from the call's arguments.
    void onCall(const std::string& method, ReactionBuilder builder);
    void remove(const std::string& method);
    void clear();
    bool has(const std::string& method) const;

    std::vector<NativeInvocation> reactionsTo(const CallRecord& call) const;

private:
    mutable std::mutex _mutex;
    std::map<std::string, ReactionBuilder> _reactions;
};

}  // namespace hostapp
