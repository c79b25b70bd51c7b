#pragma once
// The read skeletons by the full path of their file and their scale, so a
// skeleton node made again (a card of every over, a character of every
// match) neither reads nor parses its file again; another scale of a file
// read before copies that reading. Each node still copies the
// slot definitions it tints. Emptied with the engine's other caches
// (Director::purgeCachedData). Main thread only.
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
    SkeletonData* dataFor(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    size_t count() const { return _skeletons.size(); }
    // Lets go of every cached skeleton; nodes playing one keep theirs.
    void purge();

private:
    SkeletonDataCache() = default;
    std::map<std::pair<std::string, float>, SkeletonData*> _skeletons;
};

}  // namespace eng
