#pragma once
// A picture known by its full path and pixel size. Nothing is decoded or
// uploaded: the size comes from the PNG header, and in points it is the
// pixel size (the content scale factor changes no sizes).
#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace eng {

class Texture2D : public Ref {
public:
    // Null when the file is missing or not a PNG (no log line: the caller says what failed).
    static Texture2D* createFromFile(const std::string& fullPath) {
        return eng::create<Texture2D>(&Texture2D::initWithFile, fullPath);
    }
    // The picture whose header was read elsewhere (the cache's reader thread).
    static Texture2D* createWithSize(const std::string& fullPath, int width, int height) {
        return eng::create<Texture2D>(&Texture2D::initWithSize, fullPath, width, height);
    }

    const std::string& getPath() const { return _path; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(static_cast<float>(_width), static_cast<float>(_height)); }

private:
    friend struct eng::Construction;
    Texture2D() = default;
    bool initWithFile(const std::string& fullPath);
    bool initWithSize(const std::string& fullPath, int width, int height);

    std::string _path;
    int _width = 0;
    int _height = 0;
};

}  // namespace eng
