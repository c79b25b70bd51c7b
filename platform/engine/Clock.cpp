#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace eng {
namespace clock {

namespace {
Mode g_mode = Mode::Real;
double g_time = 0.0;  // fixed and frame-following modes
// Frame time followed since the time was last set. Kept apart from the epoch
// seconds: added to them step by step, 1/60 s would be rounded at every step
// and a minute of frames would read 59 s.
double g_followed = 0.0;
}  // namespace

void setMode(Mode mode) {
    if (mode != Mode::Real && g_mode == Mode::Real) {
        g_time = static_cast<double>(std::time(nullptr));
        g_followed = 0.0;
    }
    g_mode = mode;
}

Mode mode() { return g_mode; }

int64_t now() {
    if (g_mode == Mode::Real) {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    // Whole seconds, with the timers' 1e-6 s tolerance.
    const double whole = std::floor(g_time);
    const double fraction = (g_time - whole) + g_followed;
    return static_cast<int64_t>(whole) + static_cast<int64_t>(std::floor(fraction + 1e-6));
}

double nowSeconds() { return static_cast<double>(now()); }

void setTime(int64_t secondsSinceEpoch) {
    if (g_mode == Mode::Real) g_mode = Mode::Fixed;
    g_time = static_cast<double>(secondsSinceEpoch);
    g_followed = 0.0;
}

void advance(double seconds) {
    if (g_mode != Mode::Real) g_time += seconds;
}

void onFrameStep(double dt) {
    if (g_mode == Mode::FollowsFrames) g_followed += dt;
}

void setTimeZone(const std::string& zoneName) {
    setenv("TZ", zoneName.c_str(), 1);
    tzset();
}

std::tm localTime(int64_t secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string formatLocal(const char* format, int64_t secondsSinceEpoch) {
    std::tm tm = localTime(secondsSinceEpoch);
    char buffer[128];
    size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    return std::string(buffer, n);
}

int64_t nextLocalMidnight(int64_t secondsSinceEpoch) {
    std::tm tm = localTime(secondsSinceEpoch);
    tm.tm_mday += 1;
    tm.tm_hour = 0;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace clock
}  // namespace eng
