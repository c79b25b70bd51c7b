#pragma once
// The files a match's set-up and first over read, read beforehand a few at a
// time while the pre-game splash is up: the frame that builds the stadium and
// the characters then finds every picture, skeleton, ball flight and document
// in the engine's caches. The pictures it loaded are held until it goes, so a
// purge of unused pictures meanwhile (a batsman of the last scene going) does
// not undo the work. Main thread only.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Texture2D;
}

class MatchWarmUp {
public:
    MatchWarmUp() = default;
    MatchWarmUp(const MatchWarmUp&) = delete;
    MatchWarmUp& operator=(const MatchWarmUp&) = delete;
    ~MatchWarmUp();

    // A file that is not there is skipped without a log line: the set-up
    // that uses it says what is missing. A skeleton is read on a worker
    // thread: its step starts the reading, and a last step sees every reading
    // kept, waiting a little each frame once nothing else is left, and
    // wholly in the last frame before the set-up.
    void addPicture(const std::string& file);
    void addSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    void addTimeline(const std::string& animationFile);
    // The screen's layout entry and the reading of each of its elements, then,
    // each a step of its own, the pictures its elements show.
    void addLayout(const std::string& screen);
    void addStep(std::function<void()> step);

    // One frame's share, `framesLeft` frames (this one included) before the
    // set-up: steps in the order they were added while the time taken stays
    // under the budget, and at least as many as finish the rest in the frames
    // left, so a slow machine spreads the same work instead of leaving it to
    // the set-up. True while some are left.
    bool runFrame(std::chrono::microseconds budget, size_t framesLeft);
    size_t pendingSteps() const { return _steps.size(); }
    size_t heldPictureCount() const { return _held.size(); }

private:
    // A step says whether it is done; one that is not goes behind the others
    // (or, when it is alone, is asked again next frame).
    using Step = std::function<bool()>;
    void add(Step step);
    // The step that sees the skeleton readings kept.
    bool collectReadings();

    std::deque<Step> _steps;
    bool _waitQueued = false;
    size_t _framesLeft = 1;
    static constexpr std::chrono::microseconds kReadingPatience{100};
    std::vector<eng::Texture2D*> _held;
};
