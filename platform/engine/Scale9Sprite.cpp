/*
 * Takes a cached picture as the node's own and gives the node its size and a centred anchor.
 */
#include "engine/Scale9Sprite.h"

#include "engine/Director.h"
#include "engine/TextureCache.h"

namespace eng {

Scale9Sprite::~Scale9Sprite() { safeRelease(_texture); }

bool Scale9Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!texture || !Node::init()) return false;
    // Retained only once both checks pass, so a failed init leaves nothing to release.
    texture->retain();
    _texture = texture;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(texture->getContentSize());
    return true;
}

}  // namespace eng
