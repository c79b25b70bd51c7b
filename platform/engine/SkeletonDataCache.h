#pragma once
// The read skeletons by the full path of their file and their scale, so a
// skeleton node made again (a card of every over, a character of every
// match) neither reads nor parses its file again; another scale of a file
// read before copies that reading. Each node still copies the
// slot definitions it tints. Emptied with the engine's other caches
// (Director::purgeCachedData). Main thread only; a preload reads and parses
// on the engine's reader thread (AssetReader).
#include <chrono>
#include <future>
#include <map>
#include <string>
#include <utility>

namespace eng {

class SkeletonData;

class SkeletonDataCache {
public:
    static SkeletonDataCache* getInstance();

    // The skeleton of the file found through the search paths, loaded on
    // first use; the atlas is checked for existence every time. Null (with
    // the loader's log line, and nothing kept) when either file is missing or
    // the skeleton is malformed.
    // A reading under way (preload) is waited for rather than made again.
    SkeletonData* dataFor(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // Starts reading the skeleton on a worker thread, when it is neither kept
    // nor being read (a file read before at another scale is copied at once,
    // as dataFor does). Nothing happens, without a log line, when a file is
    // missing: dataFor says so when the skeleton is wanted.
    void preload(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // Keeps every reading that has finished, waiting at most `patience` in all
    // for those under way (a malformed skeleton gets dataFor's log line and is
    // not kept); true while some reading is still under way.
    bool collectReadings(std::chrono::microseconds patience = std::chrono::microseconds(0));
    size_t count() const { return _skeletons.size(); }
    size_t readingCount() const { return _readings.size(); }
    // Lets go of every cached skeleton, after the readings under way are done;
    // nodes playing one keep theirs.
    void purge();

private:
    using Key = std::pair<std::string, float>;
    // A skeleton the worker fills; the main thread touches it only once the outcome is there.
    struct Reading {
        SkeletonData* data = nullptr;
        std::string path;
        std::future<std::string> error;  // empty when the reading succeeded
    };
    SkeletonDataCache() = default;
    // Fills the skeleton from its file (on any thread); the reason when it could not.
    static std::string parsed(SkeletonData* data, const std::string& path);
    // Keeps the reading's skeleton or logs why it could not; the reading is gone after.
    SkeletonData* finish(const Key& key, Reading& reading);

    std::map<Key, SkeletonData*> _skeletons;
    std::map<Key, Reading> _readings;
};

}  // namespace eng
