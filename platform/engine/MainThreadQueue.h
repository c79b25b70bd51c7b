#pragma once
// Work handed to the main thread from any thread. The director runs it at
// the start of the next frame step, in arrival order, one item at a time;
// items pushed while the queue runs wait for the step after.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    void push(std::function<void()> work);
    // Main thread: runs what had arrived when the call started. Returns how many ran.
    size_t runPending();
    size_t pendingCount() const;
    // Waits until at least this many items are pending, at most timeoutMs of real time.
    bool waitForPending(size_t atLeast, int timeoutMs);
    void clear();

private:
    MainThreadQueue() = default;
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    // A vector rather than a deque: an empty one holds no memory, so a frame
    // with nothing queued allocates nothing.
    std::vector<std::function<void()>> _items;
};

// Thread-safe shortcuts.
void runOnMainThread(std::function<void()> work);
size_t pendingMainThreadWork();
bool waitForMainThreadWork(size_t atLeast, int timeoutMs);

}  // namespace eng
