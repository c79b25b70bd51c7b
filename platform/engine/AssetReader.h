#pragma once
// The one reader thread of the files read ahead (pictures' headers,
// skeletons, timeline descriptions): a frame hands it a reading and goes on
// at once, and the cache that asked installs the outcome on the main thread
// when it is ready. The readings run one at a time in the order asked; the
// thread is started by the first and lives until the reader is stopped (at
// exit), so no reading pays for a thread of its own.
//
// A reading touches only what it was given and the file utilities' look-ups
// of full paths: never a cache, the autorelease pool or a reference count,
// and it logs nothing (the main thread says what failed).
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace eng {

class AssetReader {
public:
    static AssetReader* getInstance();

    AssetReader(const AssetReader&) = delete;
    AssetReader& operator=(const AssetReader&) = delete;
    ~AssetReader();

    // Queues the work; its outcome (or its exception) comes through the future.
    template <typename Result>
    std::future<Result> read(std::function<Result()> work) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::future<Result> outcome = task->get_future();
        post([task] { (*task)(); });
        return outcome;
    }
    // Whether the outcome is there, waiting for it until the deadline at
    // most. A passed deadline only looks: a timed wait costs a system call
    // (tens of microseconds on some machines) even when it need not wait.
    template <typename Result>
    static bool readyBy(const std::future<Result>& outcome, std::chrono::steady_clock::time_point deadline) {
        if (outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return true;
        const auto now = std::chrono::steady_clock::now();
        return now < deadline && outcome.wait_for(deadline - now) == std::future_status::ready;
    }
    // Readings asked for that have not ended.
    size_t pendingCount() const;
    // Waits for the reading under way, drops those not begun (their futures
    // report a broken promise) and joins the thread; a later reading starts it again.
    void stop();

private:
    AssetReader();
    void post(std::function<void()> job);
    void run();

    mutable std::mutex _mutex;
    std::condition_variable _work;
    std::deque<std::function<void()>> _queue;
    size_t _running = 0;
    bool _stopping = false;
    bool _idle = false;  // waiting for work
    std::thread _thread;
};

}  // namespace eng
