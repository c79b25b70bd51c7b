#pragma once
// The Java side's own thread: a FIFO of work, natives above all, run one at a
// time in arrival order. Tests post natives and wait (bounded) until it is idle.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "host-app/NativeInvocation.h"

namespace hostapp {

class JavaThread {
public:
    JavaThread();
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    void post(std::function<void()> work);
    // Calls the native through the bridge on this thread.
    void postNative(const NativeInvocation& native);
    // True once nothing is queued or running; false when the time ran out.
    bool waitUntilIdle(int timeoutMs = 2000);
    bool isIdle() const;
    bool isCurrentThread() const { return std::this_thread::get_id() == _thread.get_id(); }
    // Natives run so far, and those that found no registered entry point.
    size_t nativesRun() const;
    size_t nativesMissing() const;
    void resetCounters();

private:
    void run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;
    size_t _nativesRun = 0;
    size_t _nativesMissing = 0;
    std::thread _thread;
};

}  // namespace hostapp
