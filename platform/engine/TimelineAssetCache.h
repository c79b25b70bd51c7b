#pragma once
// The loaded timeline descriptions by animation file name, so a delivery
// neither reads nor parses its ball-flight description again. Emptied with
// the engine's other caches (Director::purgeCachedData). Main thread only; a
// preload reads and parses on the engine's reader thread (AssetReader).
#include <chrono>
#include <future>
#include <map>
#include <string>

namespace eng {

class TimelineAsset;

class TimelineAssetCache {
public:
    static TimelineAssetCache* getInstance();

    // The cached asset of the file, loaded on first use; null (with the
    // loader's log line, and nothing kept) when it cannot be loaded.
    // A reading under way (preload) is waited for rather than made again.
    TimelineAsset* assetFor(const std::string& animationFile);
    // Starts reading the description on the reader thread, when it is neither
    // kept nor being read. Nothing happens, without a log line, when it is
    // missing: assetFor says so when the asset is wanted.
    void preload(const std::string& animationFile);
    // Keeps every reading that has finished, waiting at most `patience` in all
    // for those under way (a malformed description gets the loader's log line
    // and is not kept); true while some reading is still under way.
    bool collectReadings(std::chrono::microseconds patience = std::chrono::microseconds(0));
    size_t count() const { return _assets.size(); }
    size_t readingCount() const { return _readings.size(); }
    // Lets go of every cached asset, after the readings under way are done;
    // animations playing one keep theirs.
    void purge();

private:
    // What the reader made of a description.
    struct Outcome {
        bool found = false;
        std::string error;  // empty when the description was read
    };
    // An asset the reader fills; the main thread touches it only once the outcome is there.
    struct Reading {
        TimelineAsset* asset = nullptr;
        std::future<Outcome> outcome;
    };
    using Readings = std::map<std::string, Reading>;
    TimelineAssetCache() = default;
    // Looks the description up and fills the asset from it (on any thread).
    static Outcome read(TimelineAsset* asset, const std::string& animationFile);
    // Keeps the reading's asset or logs why it could not (a missing
    // description sets `missing` and logs nothing); the reading is gone after.
    TimelineAsset* finish(Readings::iterator reading, bool& missing);

    std::map<std::string, TimelineAsset*> _assets;
    Readings _readings;
};

}  // namespace eng
