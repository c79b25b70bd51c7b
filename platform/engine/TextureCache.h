#pragma once
// The director's picture cache: one texture per full path. A texture is in
// use while anything besides the cache holds it (a sprite, a sprite frame).
// The full path a name was loaded from is remembered, so asking again for a
// cached picture by the same name touches no file (until the search paths
// change); a picture removed from the disk after it was loaded stays cached.
// Main thread only; a preload reads the picture's header on the engine's
// reader thread (AssetReader).
#include <chrono>
#include <future>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/Texture2D.h"

namespace eng {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Through the search paths, or an absolute path; the cached texture when
    // there is one. A missing or unreadable picture gives null and a log line.
    // A reading under way (preload) is waited for rather than made again.
    Texture2D* addImage(const std::string& name);
    // A name or full path already loaded; null otherwise (nothing is loaded).
    Texture2D* getTextureForKey(const std::string& key) const;

    bool isCached(const std::string& key) const { return getTextureForKey(key) != nullptr; }
    size_t getTextureCount() const { return _textures.size(); }

    // The texture the name was loaded as, touching no file; null when it was
    // not (or the search paths have changed since).
    Texture2D* textureNamed(const std::string& name);
    // Starts looking the picture up and reading it on the reader thread,
    // unless the name is loaded or being read; the texture when it is loaded.
    // A missing picture is then forgotten without a log line: addImage says
    // so when it is wanted.
    Texture2D* preload(const std::string& name);
    // Keeps every reading that has finished, waiting at most `patience` in all
    // for those under way (a picture that is not a readable PNG gets addImage's
    // log line and is not kept); true while some reading is still under way.
    bool collectReadings(std::chrono::microseconds patience = std::chrono::microseconds(0));
    size_t readingCount() const { return _readings.size(); }
    bool isReading(const std::string& name) const { return _readings.count(name) != 0; }

    void removeTexture(Texture2D* texture);
    // Drops every texture that nothing else holds.
    void removeUnusedTextures();
    // Also forgets the readings under way (the reader's outcome is dropped).
    void removeAllTextures();

private:
    // What the reader found of a name: its full path ("" when missing) and
    // the picture's size (zero when it is not a readable PNG).
    struct Found {
        std::string fullPath;
        int width = 0;
        int height = 0;
    };
    struct Reading {
        std::future<Found> found;
        unsigned long long namesGeneration = 0;  // the look-ups' when it began
    };
    using Readings = std::map<std::string, Reading>;
    static Found find(const std::string& name);
    // Forgets what the names stood for when the look-ups have changed.
    void checkNames();
    // Keeps the reading's picture and the name it was read by; null when it
    // was missing (`missing` set, nothing logged) or is not a readable PNG
    // (logged). The reading is gone after.
    Texture2D* finish(Readings::iterator reading, bool& missing);

    std::map<std::string, Texture2D*> _textures;
    // The texture each name loaded gave, for the file utilities' lookup
    // generation below; forgotten whenever a texture leaves the cache.
    std::unordered_map<std::string, Texture2D*> _byName;
    unsigned long long _namesGeneration = 0;
    // By name.
    Readings _readings;
};

}  // namespace eng
