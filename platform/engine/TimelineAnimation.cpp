/*
 * Plays an asset's frames by turning elapsed time into whole frame steps. update adds the step's
 * time to _elapsed and calls advanceOneFrame for each frame length it contains; that moves the
 * position, runs the callbacks and says whether to go on. Methods that replace the playing state
 * raise _generation, which stillPlaying compares after a frame callback to detect that the
 * callback took over. A sequence narrows the frame range but does not start playback; start is a
 * separate call.
 */
#include "engine/TimelineAnimation.h"

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/TimelineAsset.h"
#include "engine/TimelineAssetCache.h"

namespace eng {

namespace {
// In seconds: rounded steps can add up to slightly less than a frame length, and without this
// margin that frame would come one update late.
constexpr double kFrameTolerance = 1e-6;
// At the highest rate a step of the frame loop moves four frames; a step of
// any length moves no more than this, so one update always ends.
constexpr int kMaxFramesPerUpdate = 64;
}  // namespace

TimelineAnimation* TimelineAnimation::create(TimelineAsset* asset) {
    return eng::create<TimelineAnimation>(&TimelineAnimation::initWithAsset, asset);
}

TimelineAnimation* TimelineAnimation::createWithFile(const std::string& animationFile) {
    TimelineAsset* asset = TimelineAssetCache::getInstance()->assetFor(animationFile);
    return asset ? create(asset) : nullptr;
}

bool TimelineAnimation::initWithAsset(TimelineAsset* asset) {
    if (!asset) {
        log("Timeline: an animation object needs an asset");
        return false;
    }
    if (!Node::init()) return false;
    _asset = asset;
    _asset->retain();
    _fps = asset->getFps();
    return true;
}

TimelineAnimation::~TimelineAnimation() { safeRelease(_asset); }

void TimelineAnimation::setFps(float fps) {
    // NaN fails both comparisons, so it too is logged and the old rate stays.
    if (fps >= TimelineAsset::kMinFps && fps <= TimelineAsset::kMaxFps)
        _fps = fps;
    else
        log("Timeline: frames per second must be from 1 to 240 (%s)", _asset->getFileName().c_str());
}

int TimelineAnimation::getStartFrameForSequence(const std::string& name) const {
    if (const TimelineSequence* sequence = _asset->findSequence(name)) return sequence->start;
    log("Timeline: %s has no sequence \"%s\"", _asset->getFileName().c_str(), name.c_str());
    return 0;
}

int TimelineAnimation::getEndFrameForSequence(const std::string& name) const {
    if (const TimelineSequence* sequence = _asset->findSequence(name)) return sequence->end;
    log("Timeline: %s has no sequence \"%s\"", _asset->getFileName().c_str(), name.c_str());
    return 0;
}

bool TimelineAnimation::setSequence(const std::string& name, bool looped, bool resume) {
    // Raised before the look-up, so even a failed call ends an advance in progress.
    ++_generation;
    const TimelineSequence* sequence = _asset->findSequence(name);
    if (!sequence) {
        log("Timeline: %s has no sequence \"%s\"", _asset->getFileName().c_str(), name.c_str());
        _hasSequence = false;
        _sequenceMissing = true;
        _sequenceName.clear();
        _running = false;
        return false;
    }
    _sequenceName = sequence->name;
    _sequenceStart = sequence->start;
    _sequenceEnd = sequence->end;
    _hasSequence = true;
    _sequenceMissing = false;
    _looped = looped;
    // For a sequence of frames 10 to 20 with resume, position 15 stays while 25 goes back to 10.
    if (!resume || _currentFrame < _sequenceStart || _currentFrame > _sequenceEnd) _currentFrame = _sequenceStart;
    _elapsed = 0.0;
    return true;
}

void TimelineAnimation::clearSequence() {
    ++_generation;
    _sequenceName.clear();
    _hasSequence = false;
    _sequenceMissing = false;
    _looped = false;
}

void TimelineAnimation::start() {
    if (_sequenceMissing) return;
    ++_generation;
    _running = true;
    _paused = false;
    _elapsed = 0.0;
}

void TimelineAnimation::stop() {
    ++_generation;
    _running = false;
}

int TimelineAnimation::firstFrame() const { return _hasSequence ? _sequenceStart : 1; }

int TimelineAnimation::lastFrame() const { return _hasSequence ? _sequenceEnd : _asset->getFrameCount(); }

void TimelineAnimation::onEnter() {
    Node::onEnter();
    // Clean-up drops the update; a node that comes back plays on.
    scheduleUpdate();
}

// The parent is only compared, never dereferenced; a different one means the callback removed or
// moved the object.
bool TimelineAnimation::stillPlaying(unsigned generation, Node* parentAtStart) const {
    return generation == _generation && _running && !_paused && getParent() == parentAtStart &&
           !getScheduler()->isTargetPaused(this);
}

bool TimelineAnimation::advanceOneFrame(Node* parentAtStart) {
    const unsigned generation = _generation;
    // Already at the last frame: a looped sequence of frames 10 to 12 goes 10, 11, 12, 10, while
    // an unlooped one started at 12 just stops, with no callback.
    if (_currentFrame >= lastFrame()) {
        if (!_looped) {
            _running = false;
            return false;
        }
        _currentFrame = firstFrame();
    } else {
        ++_currentFrame;
    }
    const int reported = _currentFrame;
    if (_frameCallback) {
        // A copy: the callback may replace or remove itself.
        const FrameCallback callback = _frameCallback;
        callback(this, reported);
        // Stopping in the frame callback on the last frame therefore also suppresses the
        // sequence-end callback.
        if (!stillPlaying(generation, parentAtStart)) return false;
    }
    if (reported == lastFrame() && !_looped) {
        ++_generation;
        _running = false;
        if (_hasSequence && _sequenceEndCallback) {
            const SequenceEndCallback callback = _sequenceEndCallback;
            // A copy, because the callback may set another sequence and change _sequenceName while
            // using it.
            const std::string name = _sequenceName;
            callback(this, name);
        }
        return false;
    }
    return true;
}

void TimelineAnimation::update(float dt) {
    if (!_running || _paused) return;
    // Callbacks may release the last other reference to this object.
    retain();
    Node* parentAtStart = getParent();
    _elapsed += dt;
    // Taken once, so a rate set by a callback counts from the next update.
    const double frameLength = 1.0 / double(_fps);
    for (int moved = 0; _running && !_paused && _elapsed + kFrameTolerance >= frameLength; ++moved) {
        if (moved == kMaxFramesPerUpdate) {
            // The time past the bound is dropped rather than carried into later updates.
            _elapsed = 0.0;
            break;
        }
        // Subtracted rather than zeroed, so the remainder counts towards the next frame: at 30 fps
        // a step of 0.05 s plays one frame and carries about 0.0167 s.
        _elapsed -= frameLength;
        if (!advanceOneFrame(parentAtStart)) break;
    }
    release();
}

}  // namespace eng
