#pragma once
// A rectangle of a picture, in the picture's points; a sprite showing the
// frame takes the rectangle's size as its content size.
#include <string>

#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Types.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // The picture through the texture cache; null (logged there) when it cannot be read.
    static SpriteFrame* create(const std::string& filename, const Rect& rect) {
        return eng::create<SpriteFrame>(&SpriteFrame::initWithFile, filename, rect);
    }
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect) {
        return eng::create<SpriteFrame>(&SpriteFrame::initWithTexture, texture, rect);
    }
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }

private:
    friend struct eng::Construction;
    SpriteFrame() = default;
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture, const Rect& rect);

    Texture2D* _texture = nullptr;
    Rect _rect;
};

}  // namespace eng
