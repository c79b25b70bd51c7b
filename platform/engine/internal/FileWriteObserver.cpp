#include "engine/internal/FileWriteObserver.h"

#include <atomic>
#include <mutex>

namespace eng {

namespace {
std::mutex s_mutex;
FileWriteObserver s_observer;
// Read without the lock, so a write costs nothing more while nobody listens.
std::atomic<bool> s_listening{false};
}  // namespace

void setFileWriteObserver(FileWriteObserver observer) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_observer = std::move(observer);
    s_listening = static_cast<bool>(s_observer);
}

void notifyFileWritten(const std::string& folder, const std::string& name, const char* bytes, size_t length) {
    if (!s_listening.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> lock(s_mutex);
    if (s_observer) s_observer(folder, name, bytes, length);
}

}  // namespace eng
