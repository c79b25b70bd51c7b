#pragma once
// One printf-style log function; every call is one line on stderr and on
// every installed capture sink. Safe from any thread.
#include <string>
#include <vector>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logText(const std::string& line);

// The assertion log: prints "Assert failed: <message>" and the location when
// the condition is false, then carries on.
void assertLog(bool condition, const char* message, const char* file, const char* function, int line);

// Whether lines also reach stderr (on by default).
void setLogToStderr(bool enabled);

// Captures every line logged while it lives (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    bool hasLine(const std::string& exactLine) const;
    void clear();

private:
    friend void logText(const std::string& line);
    void append(const std::string& line);
    struct Impl;
    Impl* _impl;
};

}  // namespace eng

#define ENG_ASSERT(cond, msg) ::eng::assertLog(static_cast<bool>(cond), (msg), __FILE__, __func__, __LINE__)
