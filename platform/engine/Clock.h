#pragma once
// The wall clock of the game. Real for the host program; fixed or following
// the frames in tests. Local time uses the process time zone.
#include <cstdint>
#include <ctime>
#include <string>

namespace eng {
namespace clock {

enum class Mode { Real, Fixed, FollowsFrames };

void setMode(Mode mode);
Mode mode();
// Seconds since the epoch.
int64_t now();
double nowSeconds();
// Fixed and frame-following modes: set or move the time.
void setTime(int64_t secondsSinceEpoch);
void advance(double seconds);
// Called by the director after each frame step.
void onFrameStep(double dt);

// Sets TZ to a zone of the system database and re-reads it.
void setTimeZone(const std::string& zoneName);
std::tm localTime(int64_t secondsSinceEpoch);
std::string formatLocal(const char* format, int64_t secondsSinceEpoch);
// The epoch seconds of the next local midnight after the given time.
int64_t nextLocalMidnight(int64_t secondsSinceEpoch);

}  // namespace clock
}  // namespace eng
