#include "engine/internal/FrameObserver.h"

namespace eng {

namespace {
// Main thread only, like the frames it hears of.
FrameObserver s_observer;
}  // namespace

void setFrameObserver(FrameObserver observer) { s_observer = std::move(observer); }

void notifyFrameMoment(FrameMoment moment) {
    if (s_observer) s_observer(moment);
}

}  // namespace eng
