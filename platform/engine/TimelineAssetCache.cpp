/*
 * Keeps one retained asset per animation file name and lets descriptions be read ahead on another
 * thread. A preload puts an entry in the readings; finish later moves its asset to the cache or
 * drops it, whether assetFor or collectReadings asked. Until the outcome has been taken from the
 * future, the asset belongs to the reader.
 */
#include "engine/TimelineAssetCache.h"

#include "engine/AssetReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TimelineAsset.h"

namespace eng {

TimelineAssetCache* TimelineAssetCache::getInstance() {
    static TimelineAssetCache* instance = new TimelineAssetCache();
    return instance;
}

TimelineAsset* TimelineAssetCache::assetFor(const std::string& animationFile) {
    auto found = _assets.find(animationFile);
    if (found != _assets.end()) return found->second;
    auto reading = _readings.find(animationFile);
    if (reading != _readings.end()) {
        bool missing = false;
        TimelineAsset* asset = finish(reading, missing);
        // Missing, it is looked for again below, which says so.
        if (!missing) return asset;
    }
    TimelineAsset* asset = TimelineAsset::create(animationFile);
    if (!asset) return nullptr;
    // The cache's own reference, given back in purge.
    asset->retain();
    _assets.emplace(animationFile, asset);
    return asset;
}

void TimelineAssetCache::preload(const std::string& animationFile) {
    if (animationFile.empty() || _assets.count(animationFile) || _readings.count(animationFile)) return;
    // Only the name is set here; the frames and sequences are filled in by read.
    TimelineAsset* asset = eng::create<TimelineAsset>([&](TimelineAsset* a) {
        a->_fileName = animationFile;
        return true;
    });
    if (!asset) return;
    // Held by the reading; the reader touches the asset's parts only, never its count.
    asset->retain();
    Reading& reading = _readings[animationFile];
    reading.asset = asset;
    // The name is captured by value because the job can run after the caller's string is gone.
    reading.outcome =
        AssetReader::getInstance()->read<Outcome>([asset, animationFile] { return read(asset, animationFile); });
}

TimelineAssetCache::Outcome TimelineAssetCache::read(TimelineAsset* asset, const std::string& animationFile) {
    Outcome outcome;
    // An animation is described by the document of its name and ".json".
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(animationFile + ".json");
    outcome.found = !path.empty();
    // An empty error means success to finish, so a failed parse without a text needs one.
    if (outcome.found && !asset->parse(files->getStringFromFile(path), outcome.error) && outcome.error.empty())
        outcome.error = "unreadable";
    return outcome;
}

bool TimelineAssetCache::collectReadings(std::chrono::microseconds patience) {
    // One deadline is shared by the whole loop: with a patience of 5 ms, three slow readings cost
    // about 5 ms together, not 15.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (auto reading = _readings.begin(); reading != _readings.end();) {
        // Taken first because finish erases the entry, which invalidates its iterator.
        auto next = std::next(reading);
        bool missing = false;
        if (AssetReader::readyBy(reading->second.outcome, deadline)) finish(reading, missing);
        reading = next;
    }
    return !_readings.empty();
}

TimelineAsset* TimelineAssetCache::finish(Readings::iterator reading, bool& missing) {
    // A copy, since the key dies with the entry erased below but is still needed for the log and
    // the cache.
    const std::string animationFile = reading->first;
    TimelineAsset* asset = reading->second.asset;
    Outcome outcome;
    try {
        outcome = reading->second.outcome.get();
    } catch (const std::future_error&) {
        // The reader stopped (at exit) before it came to this one: read here.
        outcome = read(asset, animationFile);
    }
    _readings.erase(reading);
    missing = !outcome.found;
    if (missing || !outcome.error.empty()) {
        if (!missing)
            log("Timeline: the description of %s is malformed: %s", animationFile.c_str(), outcome.error.c_str());
        asset->release();
        return nullptr;
    }
    // The reference taken in preload passes to the cache, so there is no second retain.
    _assets.emplace(animationFile, asset);
    return asset;
}

void TimelineAssetCache::purge() {
    std::map<std::string, Reading> readings;
    // Both maps are emptied by swapping before anything is released, so code run by a release sees
    // an empty cache.
    readings.swap(_readings);
    for (auto& entry : readings) {
        // The reader may still be writing to the asset; releasing it before the wait could free it
        // under the reader.
        entry.second.outcome.wait();
        entry.second.asset->release();
    }
    std::map<std::string, TimelineAsset*> assets;
    assets.swap(_assets);
    for (auto& entry : assets) entry.second->release();
}

}  // namespace eng
