#include "KX-Engine/Classes/KX-Engine/Screens/MatchWarmUp.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAssetCache.h"

namespace {

bool exists(const std::string& file) { return !eng::FileUtils::getInstance()->fullPathForFilename(file).empty(); }

}  // namespace

MatchWarmUp::~MatchWarmUp() {
    for (eng::Texture2D* texture : _held) texture->release();
}

void MatchWarmUp::addPicture(const std::string& file) {
    add([this, file] {
        if (file.empty() || !exists(file)) return true;
        eng::Texture2D* texture = eng::Director::getInstance()->getTextureCache()->addImage(file);
        if (!texture) return true;
        texture->retain();
        _held.push_back(texture);
        return true;
    });
}

void MatchWarmUp::addSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    add([this, skeletonFile, atlasFile, scale] {
        eng::SkeletonDataCache::getInstance()->preload(skeletonFile, atlasFile, scale);
        if (!_waitQueued) {
            _waitQueued = true;
            add([this] { return collectReadings(); });
        }
        return true;
    });
}

void MatchWarmUp::addTimeline(const std::string& animationFile) {
    add([animationFile] {
        // An animation is described by the document of its name and ".json".
        if (!animationFile.empty() && exists(animationFile + ".json"))
            eng::TimelineAssetCache::getInstance()->assetFor(animationFile);
        return true;
    });
}

void MatchWarmUp::addLayout(const std::string& screen) {
    add([this, screen] {
        KXScreensManager* screens = KXScreensManager::sharedManager();
        // Read once here, each element is built from its reading whenever the screen is.
        screens->readAhead(screen);
        for (const std::string& file : KXLayoutManager::pictureFilesOf(screens->elementsOf(screen))) addPicture(file);
        return true;
    });
}

void MatchWarmUp::addStep(std::function<void()> step) {
    if (!step) return;
    add([step] {
        step();
        return true;
    });
}

void MatchWarmUp::add(Step step) { _steps.push_back(std::move(step)); }

bool MatchWarmUp::collectReadings() {
    eng::SkeletonDataCache* cache = eng::SkeletonDataCache::getInstance();
    // Nothing else to do: wait a little; the last frame before the set-up: wait for all.
    const std::chrono::microseconds patience =
        _framesLeft <= 1 ? std::chrono::hours(1) : (_steps.empty() ? kReadingPatience : std::chrono::microseconds(0));
    if (cache->collectReadings(patience)) return false;
    _waitQueued = false;
    return true;
}

bool MatchWarmUp::runFrame(std::chrono::microseconds budget, size_t framesLeft) {
    _framesLeft = framesLeft > 0 ? framesLeft : 1;
    const size_t atLeast = (_steps.size() + _framesLeft - 1) / _framesLeft;
    const auto start = std::chrono::steady_clock::now();
    for (size_t ran = 0; !_steps.empty(); ++ran) {
        if (ran >= atLeast && std::chrono::steady_clock::now() - start >= budget) break;
        // Taken off first: a step may add more.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        if (!step()) {
            const bool alone = _steps.empty();
            _steps.push_back(std::move(step));
            if (alone) break;
        }
    }
    return !_steps.empty();
}
