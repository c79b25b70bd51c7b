#pragma once
// Lets the host program and the benchmarks time each frame as a player feels
// it: the observer hears, on the main thread, when each input the injector
// delivers begins and ends and when each step of the director begins and
// ends. What lies between (the host's own looks at the screen) is not the
// game's work and is left out.
#include <functional>

namespace eng {

enum class FrameMoment { InputBegins, InputEnds, StepBegins, StepEnds };

using FrameObserver = std::function<void(FrameMoment)>;

// An empty function removes the observer.
void setFrameObserver(FrameObserver observer);
void notifyFrameMoment(FrameMoment moment);

}  // namespace eng
