#pragma once
// A timeline animation object: a node that plays the frames of its asset,
// advanced by the frame loop as a per-frame update of the node.
//
// - Frames per second start at the asset's rate and can be changed.
// - Setting a sequence moves to its first frame without reporting it; the
//   first report after a start is the next frame. At 30 fps on the 1/60 s
//   step a frame comes every second step; above 60 fps several may come in
//   one step, each reported.
// - A non-looping sequence that reaches its last frame reports that frame,
//   stops, and then calls the sequence-end callback. A looping one goes back
//   to its first frame, which is reported. Without a sequence the whole
//   timeline plays once and stops at its last frame, with no end notice.
// - Callbacks may stop, hide, pause, resume, remove or release the object, or
//   set another sequence; the object stays alive until its advance is over
//   and goes no further once stopped, changed or removed.
// Show and hide are the node's visibility and do not affect playback.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace eng {

class TimelineAsset;

class TimelineAnimation : public Node {
public:
    using FrameCallback = std::function<void(TimelineAnimation* object, int frame)>;
    using SequenceEndCallback = std::function<void(TimelineAnimation* object, const std::string& sequence)>;

    // Retains the asset. Null without one.
    static TimelineAnimation* create(TimelineAsset* asset);
    // Takes the asset of "<animationFile>.json" from the timeline cache (loaded
    // on first use); null with a log line when it cannot be loaded.
    static TimelineAnimation* createWithFile(const std::string& animationFile);
    ~TimelineAnimation() override;

    TimelineAsset* getAsset() const { return _asset; }
    void setFps(float fps);
    float getFps() const { return _fps; }

    // The first and last frame of a named sequence; 0 and 0, with a log line,
    // for a name the asset lacks.
    int getStartFrameForSequence(const std::string& name) const;
    int getEndFrameForSequence(const std::string& name) const;

    // Moves to the sequence's first frame (with resume, a position already
    // inside it is kept). An unknown name logs, returns false and leaves the
    // object unable to start until a sequence is set or cleared.
    bool setSequence(const std::string& name, bool looped, bool resume = false);
    // Back to the whole timeline, position kept.
    void clearSequence();
    const std::string& getSequenceName() const { return _sequenceName; }
    bool hasSequence() const { return _hasSequence; }
    bool isLooped() const { return _looped; }

    void start();
    // The position is kept.
    void stop();
    void pauseAnimation() { _paused = true; }
    void resumeAnimation() { _paused = false; }
    bool isAnimationRunning() const { return _running; }
    bool isAnimationPaused() const { return _paused; }
    int getCurrentFrame() const { return _currentFrame; }

    // Called after every frame advance, with the frame's position in the timeline.
    void setFramePlayedCallback(const FrameCallback& callback) { _frameCallback = callback; }
    void setSequenceEndCallback(const SequenceEndCallback& callback) { _sequenceEndCallback = callback; }
    bool hasFramePlayedCallback() const { return static_cast<bool>(_frameCallback); }
    bool hasSequenceEndCallback() const { return static_cast<bool>(_sequenceEndCallback); }

    void onEnter() override;
    void update(float dt) override;

protected:
    friend struct Construction;
    TimelineAnimation() = default;
    bool initWithAsset(TimelineAsset* asset);

private:
    int firstFrame() const;
    int lastFrame() const;
    // Moves one frame on and reports it; false when the advance must end.
    bool advanceOneFrame(Node* parentAtStart);
    bool stillPlaying(unsigned generation, Node* parentAtStart) const;

    TimelineAsset* _asset = nullptr;
    float _fps = 30.0f;
    std::string _sequenceName;
    int _sequenceStart = 0;
    int _sequenceEnd = 0;
    bool _hasSequence = false;
    bool _sequenceMissing = false;
    bool _looped = false;
    int _currentFrame = 1;
    bool _running = false;
    bool _paused = false;
    double _elapsed = 0.0;
    // Changes whenever the playing state is replaced, so an advance in
    // progress can tell that a callback took over.
    unsigned _generation = 0;
    FrameCallback _frameCallback;
    SequenceEndCallback _sequenceEndCallback;
};

}  // namespace eng
