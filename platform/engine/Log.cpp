/*
 * Delivers log text as single lines to stderr and to the installed captures. The printf-style and
 * assertion calls format their text and end in logText, the one place that writes. Captures enter
 * a process-wide list when built and leave it when destroyed. One mutex guards that list and the
 * delivery, a second one in each capture guards its stored lines, and delivery takes them in that
 * order.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/Format.h"

namespace eng {

struct LogCapture::Impl {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

namespace {
// As function-local statics, the mutex and the list are built on first use, so static initialisers
// elsewhere may log too.
std::mutex& sinksMutex() {
    static std::mutex m;
    return m;
}
std::vector<LogCapture*>& sinks() {
    static std::vector<LogCapture*> s;
    return s;
}
bool g_toStderr = true;
}  // namespace

void setLogToStderr(bool enabled) { g_toStderr = enabled; }

void logText(const std::string& text) {
    // One write per line, so lines from several threads never interleave.
    std::string line = text;
    if (line.empty() || line.back() != '\n') line.push_back('\n');
    std::lock_guard<std::mutex> lock(sinksMutex());
    if (g_toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    if (sinks().empty()) return;
    // Captures get the line without its newline: "a" and "a\n" both arrive as "a".
    line.pop_back();
    for (LogCapture* sink : sinks()) sink->append(line);
}

void log(const char* format, ...) {
    // Nobody would read the line: it is not even formatted.
    if (!g_toStderr) {
        // This lock must end with the block, since logText takes the same non-recursive mutex.
        std::lock_guard<std::mutex> lock(sinksMutex());
        if (sinks().empty()) return;
    }
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    logText(text);
}

void assertLog(bool condition, const char* message, const char* file, const char* function, int line) {
    if (condition) return;
    log("Assert failed: %s", message ? message : "");
    log("%s function:%s line:%d", file ? file : "", function ? function : "", line);
}

LogCapture::LogCapture() : _impl(new Impl) {
    std::lock_guard<std::mutex> lock(sinksMutex());
    sinks().push_back(this);
}

LogCapture::~LogCapture() {
    {
        // Delivery holds this mutex, so once the capture is off the list no thread can still be
        // appending to it and _impl can be deleted.
        std::lock_guard<std::mutex> lock(sinksMutex());
        auto& s = sinks();
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    }
    delete _impl;
}

void LogCapture::append(const std::string& line) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->lines.push_back(line);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return _impl->lines;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    int n = 0;
    for (const auto& line : _impl->lines)
        if (line.find(fragment) != std::string::npos) ++n;
    return n;
}

bool LogCapture::hasLine(const std::string& exactLine) const {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    return std::find(_impl->lines.begin(), _impl->lines.end(), exactLine) != _impl->lines.end();
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    _impl->lines.clear();
}

}  // namespace eng
