#pragma once
// A nine-slice sprite: a picture stretched to any size while its corners
// keep theirs. Nothing is drawn; the node keeps its picture and the
// picture's own size, and its content size starts there and can be set.
// Anchored at its centre, the anchor counting for its position.
#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace eng {

class Scale9Sprite : public Node {
public:
    // Through the texture cache; a missing or unreadable picture gives null
    // and a log line.
    static Scale9Sprite* create(const std::string& filename) {
        return eng::create<Scale9Sprite>(&Scale9Sprite::initWithFile, filename);
    }
    ~Scale9Sprite() override;

    bool initWithFile(const std::string& filename);

    Texture2D* getTexture() const { return _texture; }
    std::string getTexturePath() const { return _texture ? _texture->getPath() : std::string(); }
    // The picture's size, whatever the content size is now.
    Size getOriginalSize() const { return _texture ? _texture->getContentSize() : Size::ZERO; }

protected:
    friend struct eng::Construction;
    Scale9Sprite() = default;

private:
    Texture2D* _texture = nullptr;
};

}  // namespace eng
