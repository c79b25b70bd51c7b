#pragma once
// The director's picture cache: one texture per full path. A texture is in
// use while anything besides the cache holds it (a sprite, a sprite frame).
// The full path a name was loaded from is remembered, so asking again for a
// cached picture by the same name touches no file (until the search paths
// change); a picture removed from the disk after it was loaded stays cached.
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
    Texture2D* addImage(const std::string& name);
    // A name or full path already loaded; null otherwise (nothing is loaded).
    Texture2D* getTextureForKey(const std::string& key) const;

    bool isCached(const std::string& key) const { return getTextureForKey(key) != nullptr; }
    size_t getTextureCount() const { return _textures.size(); }

    void removeTexture(Texture2D* texture);
    // Drops every texture that nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();

private:
    std::map<std::string, Texture2D*> _textures;
    // The texture each name loaded gave, for the file utilities' lookup
    // generation below; forgotten whenever a texture leaves the cache.
    std::unordered_map<std::string, Texture2D*> _byName;
    unsigned long long _namesGeneration = 0;
};

}  // namespace eng
