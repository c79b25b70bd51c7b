/*
 * Keeps one skeleton per full path and scale and hands the same object to each caller. A key sits
 * in at most one of two maps: _skeletons for finished ones, _readings for those a worker is still
 * parsing. preload starts a reading; dataFor or collectReadings ends it through finish, which
 * moves the skeleton across. The cache holds one reference to each skeleton until purge.
 */
#include "engine/SkeletonDataCache.h"

#include <limits>

#include "engine/AssetReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SkeletonData.h"

namespace eng {

namespace {

// The first skeleton kept of the file at any scale, or null.
template <typename Map>
auto firstOfFile(Map& map, const std::string& path) {
    // Keys sort by path, then scale, and minus infinity lies below any real scale. With ("a",
    // 0.5), ("a", 1) and ("b", 1) kept, "a" finds the 0.5 entry; "aa" lands on "b", whose path
    // differs, and gives end.
    auto found = map.lower_bound(std::make_pair(path, -std::numeric_limits<float>::infinity()));
    return found != map.end() && found->first.first == path ? found : map.end();
}

}  // namespace

std::string SkeletonDataCache::parsed(SkeletonData* data, const std::string& path) {
    std::string error;
    // An empty text means success to finish, so a failure without a message must be given one.
    if (!data->parse(FileUtils::getInstance()->getStringFromFile(path), error) && error.empty()) error = "unreadable";
    return error;
}

SkeletonDataCache* SkeletonDataCache::getInstance() {
    static SkeletonDataCache* instance = new SkeletonDataCache();
    return instance;
}

// The result is the cache's reference; a caller that needs it beyond purge must retain it.
// Failures are not kept, so the next call reads and logs again.
SkeletonData* SkeletonDataCache::dataFor(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    std::string path;
    if (!SkeletonData::findFiles(skeletonFile, atlasFile, path)) return nullptr;
    const Key key(path, scale);
    auto found = _skeletons.find(key);
    if (found != _skeletons.end()) return found->second;
    auto reading = _readings.find(key);
    if (reading != _readings.end()) {
        SkeletonData* data = finish(key, reading->second);
        // Erased after a failure too, as finish has emptied the reading.
        _readings.erase(reading);
        return data;
    }
    // The file read at another scale is not read again.
    auto read = firstOfFile(_skeletons, path);
    SkeletonData* data =
        read != _skeletons.end()
            ? SkeletonData::createScaled(*read->second, scale)
            : SkeletonData::createFromText(skeletonFile, FileUtils::getInstance()->getStringFromFile(path), scale);
    if (!data) return nullptr;
    data->retain();
    _skeletons.emplace(key, data);
    return data;
}

// Missing files are passed over silently here; dataFor logs them when the skeleton is asked for.
void SkeletonDataCache::preload(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(skeletonFile);
    if (path.empty() || files->fullPathForFilename(atlasFile).empty()) return;
    const Key key(path, scale);
    if (_skeletons.count(key) || _readings.count(key)) return;
    auto read = firstOfFile(_skeletons, path);
    if (read != _skeletons.end()) {
        if (SkeletonData* data = SkeletonData::createScaled(*read->second, scale)) {
            data->retain();
            _skeletons.emplace(key, data);
        }
        return;
    }
    SkeletonData* data = eng::create<SkeletonData>([&](SkeletonData* d) {
        d->_fileName = skeletonFile;
        d->_scale = scale;
        return true;
    });
    if (!data) return;
    // Held by the reading; the worker touches the skeleton's parts only, never its count.
    data->retain();
    Reading& reading = _readings[key];
    reading.data = data;
    reading.path = path;
    // Name and scale are set before the worker starts. It gets its own copy of the path.
    reading.error = AssetReader::getInstance()->read<std::string>([data, path] { return parsed(data, path); });
}

bool SkeletonDataCache::collectReadings(std::chrono::microseconds patience) {
    // One deadline for the whole call, not a fresh wait per reading.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (auto reading = _readings.begin(); reading != _readings.end();) {
        if (!AssetReader::readyBy(reading->second.error, deadline)) {
            ++reading;
            continue;
        }
        finish(reading->first, reading->second);
        reading = _readings.erase(reading);
    }
    return !_readings.empty();
}

// Waits for the worker if it is still busy. The reference preload took passes to _skeletons, or is
// released on failure. The future can be read just once, so the caller must erase the reading
// afterwards.
SkeletonData* SkeletonDataCache::finish(const Key& key, Reading& reading) {
    std::string error;
    try {
        error = reading.error.get();
    } catch (const std::future_error&) {
        // The reader stopped (at exit) before it came to this one: read here.
        error = parsed(reading.data, reading.path);
    }
    SkeletonData* data = reading.data;
    reading.data = nullptr;
    if (!error.empty()) {
        log("Skeleton: the skeleton file %s is malformed: %s", data->getFileName().c_str(), error.c_str());
        data->release();
        return nullptr;
    }
    _skeletons.emplace(key, data);
    return data;
}

void SkeletonDataCache::purge() {
    std::map<Key, Reading> readings;
    readings.swap(_readings);
    for (auto& entry : readings) {
        // The worker may still be writing into the skeleton, so it must be done before the
        // release.
        entry.second.error.wait();
        entry.second.data->release();
    }
    std::map<Key, SkeletonData*> skeletons;
    skeletons.swap(_skeletons);
    for (auto& entry : skeletons) entry.second->release();
}

}  // namespace eng
