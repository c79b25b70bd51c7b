#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) {
        log("TextureCache: no picture name given");
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    if (_namesGeneration != files->lookupGeneration()) {
        _byName.clear();
        _namesGeneration = files->lookupGeneration();
    }
    auto named = _byName.find(name);
    if (named != _byName.end()) return named->second;
    const std::string fullPath = files->fullPathForFilename(name);
    if (fullPath.empty()) {
        log("TextureCache: picture not found: \"%s\"", name.c_str());
        return nullptr;
    }
    auto found = _textures.find(fullPath);
    if (found == _textures.end()) {
        Texture2D* texture = Texture2D::createFromFile(fullPath);
        if (!texture) {
            log("TextureCache: not a readable PNG picture: \"%s\"", fullPath.c_str());
            return nullptr;
        }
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
    std::map<std::string, Texture2D*> textures;
    textures.swap(_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace eng
