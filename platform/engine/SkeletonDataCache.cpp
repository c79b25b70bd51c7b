#include "engine/SkeletonDataCache.h"

#include <limits>

#include "engine/FileUtils.h"
#include "engine/SkeletonData.h"

namespace eng {

SkeletonDataCache* SkeletonDataCache::getInstance() {
    static SkeletonDataCache* instance = new SkeletonDataCache();
    return instance;
}

SkeletonData* SkeletonDataCache::dataFor(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    std::string path;
    if (!SkeletonData::findFiles(skeletonFile, atlasFile, path)) return nullptr;
    const auto key = std::make_pair(path, scale);
    auto found = _skeletons.find(key);
    if (found != _skeletons.end()) return found->second;
    // The file read at another scale is not read again.
    auto read = _skeletons.lower_bound(std::make_pair(path, -std::numeric_limits<float>::infinity()));
    SkeletonData* data =
        read != _skeletons.end() && read->first.first == path
            ? SkeletonData::createScaled(*read->second, scale)
            : SkeletonData::createFromText(skeletonFile, FileUtils::getInstance()->getStringFromFile(path), scale);
    if (!data) return nullptr;
    data->retain();
    _skeletons.emplace(key, data);
    return data;
}

void SkeletonDataCache::purge() {
    std::map<std::pair<std::string, float>, SkeletonData*> skeletons;
    skeletons.swap(_skeletons);
    for (auto& entry : skeletons) entry.second->release();
}

}  // namespace eng
