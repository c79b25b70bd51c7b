#pragma once
// Times each frame as a player feels it: the game's work on the main thread
// for the frame's inputs (each tap counted in the frame whose step follows
// it, as a phone would handle it) and for its step, in CPU time of the main
// thread and in wall time. What the host does in between (its looks at the
// screen, its drivers' checks) is not the game's and is left out.
//
// One timer listens at a time: it hears the engine's frame moments from its
// construction to its destruction.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/internal/FrameObserver.h"

namespace host {

class FrameTimer {
public:
    struct Frame {
        unsigned long long number = 0;  // the director's frame count after the step
        double cpuUs = 0.0;
        double wallUs = 0.0;
    };

    FrameTimer();
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    const std::vector<Frame>& frames() const { return _frames; }
    void clear() { _frames.clear(); }
    // Room for this many frames, so that a growing list costs no frame its copy.
    void reserve(size_t frames) { _frames.reserve(frames); }

    // The frames as text, one "number cpu_us wall_us" line each, after the
    // line "start-sequence-frame N" (0 when none ran); false when the file
    // cannot be written.
    bool write(const std::string& path, unsigned long long startSequenceFrame) const;

private:
    void hear(eng::FrameMoment moment);

    std::vector<Frame> _frames;
    int _depth = 0;  // of the moments begun and not ended
    double _cpuBegin = 0.0, _wallBegin = 0.0;
    double _cpu = 0.0, _wall = 0.0;  // of the frame so far, microseconds
};

}  // namespace host
