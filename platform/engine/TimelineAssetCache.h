#pragma once
// The loaded timeline descriptions by animation file name, so a delivery
// neither reads nor parses its ball-flight description again. Emptied with
// the engine's other caches (Director::purgeCachedData). Main thread only.
#include <map>
#include <string>

namespace eng {

class TimelineAsset;

class TimelineAssetCache {
public:
    static TimelineAssetCache* getInstance();

    // The cached asset of the file, loaded on first use; null (with the
    // loader's log line, and nothing kept) when it cannot be loaded.
    TimelineAsset* assetFor(const std::string& animationFile);
    size_t count() const { return _assets.size(); }
    // Lets go of every cached asset; animations playing one keep theirs.
    void purge();

private:
    TimelineAssetCache() = default;
    std::map<std::string, TimelineAsset*> _assets;
};

}  // namespace eng
