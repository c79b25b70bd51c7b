#pragma once
// The scale the HTTP suites run the client's time-outs on
// (eng::HttpClient::setTimeoutScaleForTests), and server delays on the same
// scale, so a test of a late answer waits about a second, not the real 30 s.

namespace kxtest {

// Each second of a time-out lasts this many milliseconds.
constexpr int kTimeoutMsPerSecond = 40;

// Real seconds for a test server to hold back its answer so that it comes
// well past a time-out of `seconds` on the scale (half as long again).
constexpr double delayPastTimeout(int seconds) { return seconds * 1.5 * kTimeoutMsPerSecond / 1000.0; }

}  // namespace kxtest
