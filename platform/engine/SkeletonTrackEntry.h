#pragma once
// One animation on a track of a skeleton node: current or queued.
// An entry that leaves its track is handed to the autorelease pool, so a
// pointer a listener or caller holds stays valid until the end of the frame
// step; after that only a retained entry lives.
#include <string>

#include "engine/Ref.h"

namespace eng {

struct SkeletonAnimationData;
class SkeletonAnimation;
class SkeletonData;

class SkeletonTrackEntry : public Ref {
public:
    ~SkeletonTrackEntry() override;

    const std::string& getAnimationName() const;
    float getDuration() const;
    int getTrackIndex() const { return _trackIndex; }
    bool isLoop() const { return _loop; }

    // Seconds the entry stays current without advancing or firing.
    float getDelay() const { return _delay; }
    void setDelay(float delay) { _delay = delay; }

    // Seconds into the animation (across loops). Setting it starts part-way
    // in: events before that time do not fire.
    float getTrackTime() const { return float(_trackTime); }
    void setTrackTime(float time) { _trackTime = time < 0.0f ? 0.0 : double(time); }

    // Whether the entry is still the current one of its track.
    bool isCurrent() const { return _state == State::Current; }

private:
    friend class SkeletonAnimation;
    friend struct Construction;
    enum class State { Queued, Current, Gone };

    SkeletonTrackEntry() = default;
    // Retains the data, so the entry outlives its node safely.
    bool init(SkeletonData* data, const SkeletonAnimationData* animation, int trackIndex, bool loop);

    SkeletonData* _data = nullptr;
    const SkeletonAnimationData* _animation = nullptr;
    int _trackIndex = 0;
    bool _loop = false;
    float _delay = 0.0f;
    double _trackTime = 0.0;
    State _state = State::Queued;
    // The first advance also fires the events at its starting time.
    bool _advanced = false;
    // A non-looping entry fires complete once.
    bool _completed = false;
    // For a queued entry: the time of the entry before it at which this one takes over.
    double _handOverAt = 0.0;
};

}  // namespace eng
