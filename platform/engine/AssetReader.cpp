#include "engine/AssetReader.h"

#include "engine/FileUtils.h"

namespace eng {

AssetReader* AssetReader::getInstance() {
    // Destroyed at exit, which joins its thread.
    static AssetReader instance;
    return &instance;
}

AssetReader::AssetReader() {
    // Made first, the file utilities outlive the readings that use them.
    FileUtils::getInstance();
}

AssetReader::~AssetReader() { stop(); }

void AssetReader::post(std::function<void()> job) {
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(job));
        if (!_thread.joinable()) {
            _stopping = false;
            _thread = std::thread([this] { run(); });
        }
        // A busy reader comes to the job by itself: a wake-up is a system call the frame need not make.
        wake = _idle;
    }
    if (wake) _work.notify_one();
}

void AssetReader::run() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _idle = true;
        _work.wait(lock, [this] { return _stopping || !_queue.empty(); });
        _idle = false;
        if (_stopping) return;
        std::function<void()> job = std::move(_queue.front());
        _queue.pop_front();
        ++_running;
        lock.unlock();
        job();
        // The job's captures go before the reading counts as ended.
        job = nullptr;
        lock.lock();
        --_running;
    }
}

size_t AssetReader::pendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _queue.size() + _running;
}

void AssetReader::stop() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        dropped.swap(_queue);
    }
    _work.notify_all();
    if (_thread.joinable()) _thread.join();
    // Outside the lock: a dropped job's promise breaks as it goes.
    dropped.clear();
}

}  // namespace eng
