/*
 * Shows a texture, or a rectangle of it, and owns a reference to the texture and to the frame it
 * came from. The initialisers and the setters for a texture or a frame check their input first and
 * then meet in show(), which swaps the references and sets the rectangle. A refused setter
 * therefore leaves the former picture whole.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

namespace eng {

Sprite::~Sprite() {
    safeRelease(_frame);
    safeRelease(_texture);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    // The qualified call runs this class's init even when a derived class overrides it.
    if (!texture || !Sprite::init()) return false;
    show(texture, rect, nullptr);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Sprite::init()) return false;
    show(frame->getTexture(), frame->getRect(), frame);
    return true;
}

// The rectangle may be a reference into the frame itself; the retain below also keeps that
// readable until setTextureRect copies it at the end.
void Sprite::show(Texture2D* texture, const Rect& rect, SpriteFrame* frame) {
    // Retain first: the new picture may be the one shown now.
    safeRetain(texture);
    safeRetain(frame);
    safeRelease(_texture);
    safeRelease(_frame);
    _texture = texture;
    _frame = frame;
    setTextureRect(rect);
}

void Sprite::setTexture(const std::string& filename) {
    if (filename.empty()) {
        log("Sprite::setTexture: no picture name given; the sprite keeps its picture");
        return;
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    if (!texture) {
        log("Sprite::setTexture: cannot show \"%s\"; the sprite keeps its picture", filename.c_str());
        return;
    }
    setTexture(texture);
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite::setTexture: no texture given; the sprite keeps its picture");
        return;
    }
    // Passing no frame lets go of the one shown before, so getSpriteFrame() turns null.
    show(texture, Rect(Vec2::ZERO, texture->getContentSize()), nullptr);
}

void Sprite::setTextureRect(const Rect& rect) {
    _rect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite::setSpriteFrame: no frame given; the sprite keeps its picture");
        return;
    }
    show(frame->getTexture(), frame->getRect(), frame);
}

// Compares what is shown, not the frame object: another frame with the same texture and an equal
// rectangle counts as displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && _texture == frame->getTexture() && _rect == frame->getRect();
}

}  // namespace eng
