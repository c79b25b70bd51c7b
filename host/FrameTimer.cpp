#include "host/FrameTimer.h"

#include <time.h>

#include "engine/Director.h"

namespace host {

namespace {

double microseconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

}  // namespace

FrameTimer::FrameTimer() {
    eng::setFrameObserver([this](eng::FrameMoment moment) { hear(moment); });
}

FrameTimer::~FrameTimer() { eng::setFrameObserver(nullptr); }

void FrameTimer::hear(eng::FrameMoment moment) {
    const bool begins = moment == eng::FrameMoment::InputBegins || moment == eng::FrameMoment::StepBegins;
    if (begins) {
        // An input handled inside another counts once, in the outer one.
        if (_depth++ > 0) return;
        _cpuBegin = microseconds(CLOCK_THREAD_CPUTIME_ID);
        _wallBegin = microseconds(CLOCK_MONOTONIC);
        return;
    }
    if (_depth == 0 || --_depth > 0) return;
    // The wall clock is read inside the reads of the thread's CPU clock, a
    // system call here: the wall time holds none of the timer's own cost.
    _wall += microseconds(CLOCK_MONOTONIC) - _wallBegin;
    _cpu += microseconds(CLOCK_THREAD_CPUTIME_ID) - _cpuBegin;
    if (moment != eng::FrameMoment::StepEnds) return;
    _frames.push_back({eng::Director::getInstance()->getTotalFrames(), _cpu, _wall});
    _cpu = _wall = 0.0;
}

bool FrameTimer::write(const std::string& path, unsigned long long startSequenceFrame) const {
    FILE* out = std::fopen(path.c_str(), "w");
    if (!out) return false;
    std::fprintf(out, "start-sequence-frame %llu\n", startSequenceFrame);
    for (const Frame& frame : _frames) std::fprintf(out, "%llu %.1f %.1f\n", frame.number, frame.cpuUs, frame.wallUs);
    return std::fclose(out) == 0;
}

}  // namespace host
