#pragma once
// The ordered list of static calls the Java side has received: the latest
// ones, eng::kRecordLimit at most.
#include <mutex>
#include <string>
#include <vector>

#include "host-app/CallRecord.h"

namespace hostapp {

class CallLog {
public:
    void record(const CallRecord& call);
    void clear();

    std::vector<CallRecord> all() const;
    // Calls of a method (any class), in order.
    std::vector<CallRecord> find(const std::string& method) const;
    size_t count(const std::string& method) const;
    // The latest call of a method; false when there was none.
    bool last(const std::string& method, CallRecord& out) const;
    size_t size() const;
    size_t offMainThreadCount() const;

private:
    mutable std::mutex _mutex;
    std::vector<CallRecord> _calls;
};

}  // namespace hostapp
