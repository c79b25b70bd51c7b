#include "KX-Engine/Classes/KX-Engine/Screens/MatchWarmUp.h"

#include <algorithm>

#include "Classes/Screens/KXLayoutManager.h"
#include "Classes/Screens/KXScreensManager.h"
#include "Classes/Screens/LayoutElement.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/SkeletonDataCache.h"
#include "engine/TextureCache.h"
#include "engine/TimelineAssetCache.h"

namespace {

// A layout element built from its text takes some ten microseconds; its
// reading one or two: a step of either stays well inside a frame's share.
constexpr size_t kElementsBuiltPerStep = 1;
constexpr size_t kElementsReadPerStep = 4;

eng::TextureCache* textures() { return eng::Director::getInstance()->getTextureCache(); }

}  // namespace

MatchWarmUp::~MatchWarmUp() {
    for (eng::Texture2D* texture : _held) texture->release();
}

void MatchWarmUp::addPicture(const std::string& file) {
    add([this, file] {
        if (eng::Texture2D* loaded = textures()->preload(file))
            hold(loaded);
        else if (textures()->isReading(file))
            _readingPictures.push_back(file);
        return true;
    });
}

void MatchWarmUp::addSkeleton(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    add([this, skeletonFile, atlasFile, scale] {
        eng::SkeletonDataCache::getInstance()->preload(skeletonFile, atlasFile, scale);
        collectLater();
        return true;
    });
}

void MatchWarmUp::addTimeline(const std::string& animationFile) {
    add([this, animationFile] {
        eng::TimelineAssetCache::getInstance()->preload(animationFile);
        collectLater();
        return true;
    });
}

void MatchWarmUp::addLayout(const std::string& screen) {
    // Built and read once here, each element is built from its reading whenever the screen is.
    add([this, screen] {
        const size_t left = KXScreensManager::sharedManager()->buildEntryAhead(screen, 0);
        for (size_t built = 0; built < left; built += kElementsBuiltPerStep)
            addStep([screen] { KXScreensManager::sharedManager()->buildEntryAhead(screen, kElementsBuiltPerStep); });
        add([this, screen] { return readLayout(screen); });
        return true;
    });
}

bool MatchWarmUp::readLayout(const std::string& screen) {
    eng::Array* elements = KXScreensManager::sharedManager()->elementsOf(screen);
    if (!elements) return true;
    // The pictures first: the reader thread reads them while the elements are read here.
    for (const std::string& file : KXLayoutManager::pictureFilesOf(elements)) addPicture(file);
    for (size_t first = 0; first < elements->count(); first += kElementsReadPerStep)
        add([this, screen, first] { return readElements(screen, first); });
    return true;
}

bool MatchWarmUp::readElements(const std::string& screen, size_t first) {
    // Asked again each step: the document may have been read again meanwhile.
    eng::Array* elements = KXScreensManager::sharedManager()->elementsOf(screen);
    const size_t end = elements ? std::min(elements->count(), first + kElementsReadPerStep) : 0;
    // A reading already made is only checked: it is kept while its element holds.
    for (size_t at = first; at < end; ++at) LayoutElement::of(eng::Dictionary::cast(elements->getObjectAtIndex(at)));
    return true;
}

void MatchWarmUp::addStep(std::function<void()> step) {
    if (!step) return;
    add([step] {
        step();
        return true;
    });
}

void MatchWarmUp::add(Step step) { _steps.push_back(std::move(step)); }

void MatchWarmUp::hold(eng::Texture2D* texture) {
    if (!texture) return;
    texture->retain();
    _held.push_back(texture);
}

void MatchWarmUp::collectLater() {
    if (_collectQueued) return;
    _collectQueued = true;
    add([this] { return collectReadings(); });
}

std::chrono::microseconds MatchWarmUp::patience() const {
    // The last frame before the set-up waits for every reading; the others only look.
    return _framesLeft <= 1 ? std::chrono::hours(1) : std::chrono::microseconds(0);
}

bool MatchWarmUp::collectReadings() {
    bool underWay = eng::SkeletonDataCache::getInstance()->collectReadings(patience());
    underWay |= eng::TimelineAssetCache::getInstance()->collectReadings(patience());
    underWay |= holdPictures();
    if (underWay) return false;
    _collectQueued = false;
    return true;
}

bool MatchWarmUp::holdPictures() {
    if (_readingPictures.empty()) return false;
    eng::TextureCache* pictures = textures();
    pictures->collectReadings(patience());
    // A picture that was missing, or not a readable PNG (its line logged), is not kept: nothing to hold.
    auto read =
        std::remove_if(_readingPictures.begin(), _readingPictures.end(), [this, pictures](const std::string& name) {
            if (pictures->isReading(name)) return false;
            hold(pictures->textureNamed(name));
            return true;
        });
    _readingPictures.erase(read, _readingPictures.end());
    return !_readingPictures.empty();
}

bool MatchWarmUp::runFrame(std::chrono::microseconds budget, size_t framesLeft) {
    _framesLeft = framesLeft > 0 ? framesLeft : 1;
    const size_t atLeast = (_steps.size() + _framesLeft - 1) / _framesLeft;
    const auto start = std::chrono::steady_clock::now();
    // The last frame runs every step, those the steps add included.
    const bool last = _framesLeft <= 1;
    for (size_t ran = 0; !_steps.empty(); ++ran) {
        if (!last && ran >= atLeast && std::chrono::steady_clock::now() - start >= budget) break;
        // Taken off first: a step may add more.
        Step step = std::move(_steps.front());
        _steps.pop_front();
        if (!step()) {
            const bool alone = _steps.empty();
            _steps.push_back(std::move(step));
            if (alone) break;
        }
    }
    // Pictures read with nothing else to wait for are looked at here.
    if (!_collectQueued) holdPictures();
    return !_steps.empty() || !_readingPictures.empty();
}
