/*
 * Runs posted work on one background thread. post() appends to a queue under _mutex and signals
 * _wake; run() takes items from the front, releases the mutex while each one executes, and signals
 * _idle when the queue is drained. postNative() wraps a bridge call as such an item and counts its
 * outcome. Destruction sets _stopping, then joins after the remaining queue has run.
 */
#include "host-app/JavaThread.h"

#include <chrono>

#include "engine/JniBridge.h"

namespace hostapp {

// The thread may enter run() at once. _thread is declared last, so the mutex, conditions, queue
// and flags are already constructed by then; keep it last.
JavaThread::JavaThread() : _thread([this] { run(); }) {}

JavaThread::~JavaThread() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void JavaThread::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(work));
    }
    _wake.notify_one();
}

void JavaThread::postNative(const NativeInvocation& native) {
    // The invocation is captured by value, because the caller's object may be gone when the thread
    // reaches it.
    post([this, native] {
        bool found = eng::JniBridge::getInstance()->invokeNative(native.className, native.name, native.signature,
                                                                 native.arguments);
        // Locked only after the native returns, so a native may itself call post() without
        // deadlocking.
        std::lock_guard<std::mutex> lock(_mutex);
        ++_nativesRun;
        if (!found) ++_nativesMissing;
    });
}

bool JavaThread::waitUntilIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(_mutex);
    return _idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return _queue.empty() && !_busy; });
}

bool JavaThread::isIdle() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.empty() && !_busy;
}

size_t JavaThread::nativesRun() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _nativesRun;
}

size_t JavaThread::nativesMissing() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _nativesMissing;
}

void JavaThread::resetCounters() {
    std::lock_guard<std::mutex> lock(_mutex);
    _nativesRun = 0;
    _nativesMissing = 0;
}

void JavaThread::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping with nothing left
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        // Set before unlocking: the queue may already be empty while this item runs, and waiters
        // must not take that for idle.
        _busy = true;
        lock.unlock();
        work();
        lock.lock();
        _busy = false;
        if (_queue.empty()) _idle.notify_all();
    }
}

}  // namespace hostapp
