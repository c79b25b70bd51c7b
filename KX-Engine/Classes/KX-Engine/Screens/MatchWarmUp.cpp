#include "KX-Engine/Classes/KX-Engine/Screens/MatchWarmUp.h"

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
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
            add([this] {
                if (eng::SkeletonDataCache::getInstance()->collectReadings(kReadingPatience)) return false;
                _waitQueued = false;
                return true;
            });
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
        eng::Array* elements = KXScreensManager::sharedManager()->elementsOf(screen);
        for (const std::string& file : KXLayoutManager::pictureFilesOf(elements)) addPicture(file);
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

bool MatchWarmUp::runFor(std::chrono::microseconds budget) {
    const auto start = std::chrono::steady_clock::now();
    while (!_steps.empty()) {
        // Taken off first: a step may add more.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        if (!step()) {
            _steps.push_front(std::move(step));
            break;
        }
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return !_steps.empty();
}
