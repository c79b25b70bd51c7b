#pragma once
// A node showing a picture, or a rectangle of one. Nothing is drawn: the
// sprite keeps its texture, the rectangle shown, the sprite frame when it
// shows one, and its flips. Its content size is the rectangle's size (the
// whole picture's pixel size unless a frame or rectangle says otherwise).
// Anchored at its centre, the anchor counting for its position.
#include <string>

#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace eng {

class Sprite : public Node {
public:
    // An empty sprite: no picture, content size zero until set.
    static Sprite* create() { return eng::create<Sprite>(); }
    // Through the search paths, or an absolute path. A missing or unreadable
    // picture gives null and a log line.
    static Sprite* create(const std::string& filename) { return eng::create<Sprite>(&Sprite::initWithFile, filename); }
    static Sprite* createWithTexture(Texture2D* texture) {
        return eng::create<Sprite>([](Sprite* s, Texture2D* t) { return s->initWithTexture(t); }, texture);
    }
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect) {
        return eng::create<Sprite>([](Sprite* s, Texture2D* t, const Rect& r) { return s->initWithTexture(t, r); },
                                   texture, rect);
    }
    static Sprite* createWithSpriteFrame(SpriteFrame* frame) {
        return eng::create<Sprite>(&Sprite::initWithSpriteFrame, frame);
    }
    ~Sprite() override;

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Another picture by name; the content size becomes its size. An empty
    // or unknown name, or a picture that cannot be read, leaves the sprite as
    // it was, with a log line.
    virtual void setTexture(const std::string& filename);
    // A picture from the texture cache, shown whole; null leaves the sprite
    // as it was, with a log line.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    // The full path of the picture shown; "" for an empty sprite.
    std::string getTexturePath() const { return _texture ? _texture->getPath() : std::string(); }

    // The rectangle of the picture shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }

    // The frame's picture and rectangle; null leaves the sprite as it was.
    void setSpriteFrame(SpriteFrame* frame);
    // The frame shown, or null when the sprite shows a picture set otherwise.
    SpriteFrame* getSpriteFrame() const { return _frame; }
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

protected:
    friend struct eng::Construction;
    Sprite() = default;

private:
    void show(Texture2D* texture, const Rect& rect, SpriteFrame* frame);

    Texture2D* _texture = nullptr;
    SpriteFrame* _frame = nullptr;
    Rect _rect;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace eng
