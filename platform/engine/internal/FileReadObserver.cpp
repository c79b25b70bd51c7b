#include "engine/internal/FileReadObserver.h"

#include <atomic>
#include <mutex>

namespace eng {

namespace {
std::mutex s_mutex;
FileReadObserver s_observer;
// Read without the lock, so a read costs nothing while nobody listens.
std::atomic<bool> s_listening{false};
}  // namespace

void setFileReadObserver(FileReadObserver observer) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_observer = std::move(observer);
    s_listening = static_cast<bool>(s_observer);
}

void notifyFileRead(const std::string& fullPath) {
    if (!s_listening.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_observer) s_observer(fullPath);
}

}  // namespace eng
