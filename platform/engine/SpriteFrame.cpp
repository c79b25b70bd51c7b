/*
 * Pairs a rectangle with a texture and holds a reference to that texture for the life of the
 * frame.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace eng {

SpriteFrame::~SpriteFrame() { safeRelease(_texture); }

bool SpriteFrame::initWithFile(const std::string& filename, const Rect& rect) {
    return initWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), rect);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect) {
    // A failed addImage in initWithFile ends here too.
    if (!texture) return false;
    texture->retain();
    _texture = texture;
    _rect = rect;
    return true;
}

}  // namespace eng
