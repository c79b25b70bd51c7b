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
    // that uses it says what is missing. A picture, a skeleton and a ball
    // flight are looked up and read on the engine's reader thread: its step
    // starts the reading, and each frame sees the readings that have ended
    // kept (a skeleton's or a ball flight's by a last step of its own), and
    // the last frame before the set-up waits for all of them.
    void addPicture(const std::string& file);
    void addSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    void addTimeline(const std::string& animationFile);
    // The screen's layout entry and the readings of its elements, a few at a
    // step, and, each a step of its own, the pictures its elements show.
    void addLayout(const std::string& screen);
    void addStep(std::function<void()> step);

    // One frame's share, `framesLeft` frames (this one included) before the
    // set-up: steps in the order they were added while the time taken stays
    // under the budget, and at least as many as finish the rest in the frames
    // left, so a slow machine spreads the same work instead of leaving it to
    // the set-up; the last frame runs them all. True while some, or some
    // readings, are left.
    bool runFrame(std::chrono::microseconds budget, size_t framesLeft);
    size_t pendingSteps() const { return _steps.size(); }
    size_t heldPictureCount() const { return _held.size(); }

private:
    // A step says whether it is done; one that is not goes behind the others
    // (or, when it is alone, is asked again next frame).
    using Step = std::function<bool()>;
    void add(Step step);
    void hold(eng::Texture2D* texture);
    // Queues the step that sees the readings kept, unless it is queued already.
    void collectLater();
    bool collectReadings();
    // Holds the pictures read so far; true while some are being read.
    bool holdPictures();
    // How long a look at the readings waits for them.
    std::chrono::microseconds patience() const;
    // Once the screen's entry is built: its pictures and the readings of its elements.
    bool readLayout(const std::string& screen);
    // The elements of the screen from `first` on, a few of them.
    bool readElements(const std::string& screen, size_t first);

    std::deque<Step> _steps;
    bool _collectQueued = false;
    size_t _framesLeft = 1;
    // The pictures being read, by full path, to be held once they are kept.
    std::vector<std::string> _readingPictures;
    std::vector<eng::Texture2D*> _held;
};
