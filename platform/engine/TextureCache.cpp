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
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    if (fullPath.empty()) {
        log("TextureCache: picture not found: \"%s\"", name.c_str());
        return nullptr;
    }
    auto found = _textures.find(fullPath);
    if (found != _textures.end()) return found->second;
    Texture2D* texture = Texture2D::createFromFile(fullPath);
    if (!texture) {
        log("TextureCache: not a readable PNG picture: \"%s\"", fullPath.c_str());
        return nullptr;
    }
    texture->retain();
    _textures[fullPath] = texture;
    return texture;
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
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    std::map<std::string, Texture2D*> textures;
    textures.swap(_textures);
    for (auto& entry : textures) entry.second->release();
}

}  // namespace eng
