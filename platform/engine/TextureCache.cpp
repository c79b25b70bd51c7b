/*
 * Maps picture names to shared textures in two steps: a name leads to a full path, and the path
 * owns one retained texture. addImage does this at once; preload hands the look-up and header read
 * to the reader thread, and collectReadings or a later addImage takes the result in through
 * finish. The name map holds plain pointers, so it is emptied whenever a texture leaves, and also
 * when the look-up generation moves on.
 */
#include "engine/TextureCache.h"

#include "engine/AssetReader.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace eng {

namespace {

void logUnreadable(const std::string& fullPath) {
    log("TextureCache: not a readable PNG picture: \"%s\"", fullPath.c_str());
}

}  // namespace

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("TextureCache: no picture name given");
        return nullptr;
    }
    // textureNamed also brings _namesGeneration up to date, which the comparison with the
    // reading's generation below depends on.
    if (Texture2D* known = textureNamed(name)) return known;
    auto reading = _readings.find(name);
    if (reading != _readings.end()) {
        if (reading->second.namesGeneration == _namesGeneration) {
            bool missing = false;
            Texture2D* texture = finish(reading, missing);
            // Missing, it is looked up again below, which says so.
            if (!missing) return texture;
        } else {
            // Looked up by other search paths: not this name's picture now.
            _readings.erase(reading);
        }
    }
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    if (fullPath.empty()) {
        log("TextureCache: picture not found: \"%s\"", name.c_str());
        return nullptr;
    }
    // Two names can resolve to one path; the second then shares the texture already there.
    auto found = _textures.find(fullPath);
    if (found == _textures.end()) {
        Texture2D* texture = Texture2D::createFromFile(fullPath);
        if (!texture) {
            logUnreadable(fullPath);
            return nullptr;
        }
        // This is the cache's own reference, the one removeUnusedTextures expects to find.
        texture->retain();
        found = _textures.emplace(fullPath, texture).first;
    }
    _byName[name] = found->second;
    return found->second;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (key.empty()) return nullptr;
    auto found = _textures.find(key);
    if (found == _textures.end()) found = _textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::checkNames() {
    const unsigned long long generation = FileUtils::getInstance()->lookupGeneration();
    if (_namesGeneration == generation) return;
    _byName.clear();
    _namesGeneration = generation;
}

Texture2D* TextureCache::textureNamed(const std::string& name) {
    checkNames();
    auto named = _byName.find(name);
    return named != _byName.end() ? named->second : nullptr;
}

// Runs on the reader thread, so it is static and touches no cache member; finish also calls it
// when the reader gave no result. Zeroed sizes make createWithSize refuse the picture, which is
// how finish learns that it is unreadable.
TextureCache::Found TextureCache::find(const std::string& name) {
    Found found;
    found.fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    if (!found.fullPath.empty() && !Image::readPngSize(found.fullPath, found.width, found.height))
        found.width = found.height = 0;
    return found;
}

Texture2D* TextureCache::preload(const std::string& name) {
    if (name.empty()) return nullptr;
    if (Texture2D* known = textureNamed(name)) return known;
    if (_readings.count(name)) return nullptr;
    Reading& reading = _readings[name];
    reading.namesGeneration = _namesGeneration;
    // The lambda keeps its own copy of the name, since it may run after the caller's string is
    // gone.
    reading.found = AssetReader::getInstance()->read<Found>([name] { return find(name); });
    return nullptr;
}

bool TextureCache::collectReadings(std::chrono::microseconds patience) {
    // One deadline serves all readings: with 5000 microseconds, a first wait of 3000 leaves 2000
    // for the rest.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (auto reading = _readings.begin(); reading != _readings.end();) {
        // finish erases the reading, so its successor is taken beforehand.
        auto next = std::next(reading);
        bool missing = false;
        if (AssetReader::readyBy(reading->second.found, deadline)) finish(reading, missing);
        reading = next;
    }
    return !_readings.empty();
}

Texture2D* TextureCache::finish(Readings::iterator reading, bool& missing) {
    // Copied, like the generation, because erasing the map entry below destroys both.
    const std::string name = reading->first;
    const unsigned long long generation = reading->second.namesGeneration;
    Found found;
    try {
        found = reading->second.found.get();
    } catch (const std::future_error&) {
        // The reader stopped (at exit) before it came to this one: read here.
        found = find(name);
    }
    _readings.erase(reading);
    missing = found.fullPath.empty();
    if (missing) return nullptr;
    auto kept = _textures.find(found.fullPath);
    if (kept == _textures.end()) {
        Texture2D* texture = Texture2D::createWithSize(found.fullPath, found.width, found.height);
        if (!texture) {
            logUnreadable(found.fullPath);
            return nullptr;
        }
        texture->retain();
        kept = _textures.emplace(found.fullPath, texture).first;
    }
    // Without this refresh, a reading begun before a search path change could still match the
    // stale generation, and its name would be recorded.
    checkNames();
    // The name stands for that file while the look-ups are those it was found by.
    if (generation == _namesGeneration) _byName[name] = kept->second;
    return kept->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _byName.clear();
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference; a sprite holding the texture would make it 2.
        if (it->second->getReferenceCount() == 1) {
            _byName.clear();
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    _byName.clear();
    // Their outcome is a size only: the reader may finish them unheard.
    _readings.clear();
    // Swapped out first, so the cache is already empty while the references are dropped.
    std::map<std::string, Texture2D*> textures;
    textures.swap(_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace eng
