/*
 * Keeps closures in a mutex-guarded deque that is emptied by swapping it into a local one.
 */
#include "engine/HttpHandOver.h"

#include <deque>
#include <mutex>

namespace eng {
namespace httpHandOver {

namespace {
std::mutex s_mutex;
std::deque<std::function<void()>> s_items;
}  // namespace

void push(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_items.push_back(std::move(work));
}

size_t runPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        batch.swap(s_items);
    }
    // Runs unlocked, so an item may call push(); what it adds waits for the next call.
    for (auto& item : batch) item();
    return batch.size();
}

void clear() {
    // Declared before the lock, so the dropped items are destroyed after the mutex is released.
    std::deque<std::function<void()>> batch;
    std::lock_guard<std::mutex> lock(s_mutex);
    batch.swap(s_items);
}

}  // namespace httpHandOver
}  // namespace eng
