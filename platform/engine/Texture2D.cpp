#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace eng {

bool Texture2D::initWithFile(const std::string& fullPath) {
    if (!Image::readPngSize(fullPath, _width, _height)) return false;
    _path = fullPath;
    return true;
}

}  // namespace eng
