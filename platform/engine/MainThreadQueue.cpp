/*
 * Collects callables under one mutex and runs them in batches on the thread that calls runPending.
 */
#include "engine/MainThreadQueue.h"

#include <chrono>

namespace eng {

MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue* instance = new MainThreadQueue();
    return instance;
}

void MainThreadQueue::push(std::function<void()> work) {
    if (!work) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _items.push_back(std::move(work));
    }
    _arrived.notify_all();
}

size_t MainThreadQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_items.empty()) return 0;
        // Swapping the batch out lets the items run without the lock, so an item may push more
        // work without a deadlock; that work waits in _items.
        batch.swap(_items);
    }
    for (auto& work : batch) work();
    return batch.size();
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _items.size();
}

bool MainThreadQueue::waitForPending(size_t atLeast, int timeoutMs) {
    std::unique_lock<std::mutex> lock(_mutex);
    // A negative timeout counts as 0. The predicate is checked before waiting and after each
    // wake-up, so spurious wake-ups do no harm.
    return _arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                             [&] { return _items.size() >= atLeast; });
}

void MainThreadQueue::clear() {
    // Destroyed after the lock is released, so destructors of captured objects may use the queue.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        dropped.swap(_items);
    }
}

void runOnMainThread(std::function<void()> work) { MainThreadQueue::getInstance()->push(std::move(work)); }

size_t pendingMainThreadWork() { return MainThreadQueue::getInstance()->pendingCount(); }

bool waitForMainThreadWork(size_t atLeast, int timeoutMs) {
    return MainThreadQueue::getInstance()->waitForPending(atLeast, timeoutMs);
}

}  // namespace eng
