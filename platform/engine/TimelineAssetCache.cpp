#include "engine/TimelineAssetCache.h"

#include "engine/TimelineAsset.h"

namespace eng {

TimelineAssetCache* TimelineAssetCache::getInstance() {
    static TimelineAssetCache* instance = new TimelineAssetCache();
    return instance;
}

TimelineAsset* TimelineAssetCache::assetFor(const std::string& animationFile) {
    auto found = _assets.find(animationFile);
    if (found != _assets.end()) return found->second;
    TimelineAsset* asset = TimelineAsset::create(animationFile);
    if (!asset) return nullptr;
    asset->retain();
    _assets.emplace(animationFile, asset);
    return asset;
}

void TimelineAssetCache::purge() {
    std::map<std::string, TimelineAsset*> assets;
    assets.swap(_assets);
    for (auto& entry : assets) entry.second->release();
}

}  // namespace eng
