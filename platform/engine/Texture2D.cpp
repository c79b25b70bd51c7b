/*
 * Fills in a picture's path and pixel size, either from the PNG header or from given values; when
 * either way fails, the path stays unset.
 */
#include "engine/Texture2D.h"

#include "engine/Image.h"

namespace eng {

bool Texture2D::initWithFile(const std::string& fullPath) {
    if (!Image::readPngSize(fullPath, _width, _height)) return false;
    _path = fullPath;
    return true;
}

bool Texture2D::initWithSize(const std::string& fullPath, int width, int height) {
    if (fullPath.empty() || width <= 0 || height <= 0) return false;
    _path = fullPath;
    _width = width;
    _height = height;
    return true;
}

}  // namespace eng
