#pragma once
// A timeline animation asset: frames per second, frame count and named
// sequences, read from a small JSON description beside the animation file
// name ("<name>.json", found through the search paths):
//   { "fps": 30, "frames": 120, "sequences": [ { "name": "1101", "start": 1, "end": 60 } ] }
// Frames are numbered 1 to "frames"; a sequence's first and last frames are
// inclusive, with start < end.
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class TimelineAnimation;

struct TimelineSequence {
    std::string name;
    int start = 0;
    int end = 0;
};

class TimelineAsset : public Ref {
public:
    // The rates a description may give. A rate far above the frame loop's
    // makes a frame's length vanish against the time already counted, and the
    // player would step frames for ever.
    static constexpr double kMinFps = 1.0;
    static constexpr double kMaxFps = 240.0;

    // Null with a log line when the description is missing or malformed.
    static TimelineAsset* create(const std::string& animationFile);
    // The same from description text (tests, and the loader above).
    static TimelineAsset* createFromText(const std::string& animationFile, const std::string& description);

    // A new autoreleased animation object playing this asset.
    TimelineAnimation* createObject();

    const std::string& getFileName() const { return _fileName; }
    float getFps() const { return _fps; }
    int getFrameCount() const { return _frameCount; }
    const std::vector<TimelineSequence>& getSequences() const { return _sequences; }
    // Null when the asset has no sequence of that name.
    const TimelineSequence* findSequence(const std::string& name) const;

private:
    friend struct Construction;
    friend class TimelineAssetCache;
    TimelineAsset() = default;
    bool parse(const std::string& description, std::string& error);
    // Reads the description from a JSON value tree (the library's or a PlainJson).
    template <typename Value>
    bool readRoot(const Value& root, std::string& error);

    std::string _fileName;
    float _fps = 30.0f;
    int _frameCount = 0;
    std::vector<TimelineSequence> _sequences;
};

}  // namespace eng
