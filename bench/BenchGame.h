#pragma once
// The game as the host program runs it, for the benchmarks: the Java side's
// stand-in, a fresh install on a writable folder of the run's own, the launch
// through the application delegate, and a packaged level played frame by
// frame as a player would.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "host/MatchDriver.h"

namespace bench {

using Clock = std::chrono::steady_clock;

// A packaged file by its place under the resource root.
std::string packagedText(const std::string& path);

// Puts every process-wide object back and empties the writable folder, so
// the next launch is a first start of a fresh install; a returning player's
// install has played the tutorial, so its launch goes to the shell (a fresh
// one goes to the tutorial's match, under which no other match can start).
enum class Install { Fresh, ReturningPlayer };
void prepareFreshInstall(Install install = Install::Fresh);
// From the first call of the launch until the game data and the save are
// loaded; false when the game did not come up.
bool launch();
// The rest of the launch: the game-data update waited out and the first
// scene of the game running.
void settle();
// Settles, writes nothing and lets the application delegate go.
void finishLaunch();

// Plays the level to its end, tapping a few frames early on every delivery;
// the observer runs once a frame, just before the director steps it. False
// when the match did not end; otherwise the end record's numbers are copied
// to `end` when given.
bool playLevel(const std::string& levelId, const std::function<void()>& beforeFrame,
               autoplay::EndNumbers* end = nullptr);

}  // namespace bench
