#pragma once
// A decoded picture: PNG bytes read with libpng into 8-bit RGB or RGBA
// pixels (RGBA when the picture carries alpha or a transparency chunk), and
// saved back as PNG with or without its alpha channel.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace eng {

class Image : public Ref {
public:
    enum class Format { RGB8, RGBA8 };

    // The largest width and height decoded. Promotion and more-games pictures
    // come from outside addresses: a header may declare any size, and the
    // pixels are sized from it before a single row is read.
    static constexpr unsigned kMaxSide = 4096;

    // An empty image, to be filled by one of the initialisers.
    static Image* create() { return eng::create<Image>(); }
    bool init() { return true; }

    // Other or corrupt bytes, or a picture wider or higher than kMaxSide, fail
    // with a log line and leave the image empty.
    bool initWithImageData(const unsigned char* data, size_t length);
    // A full path or a name found through the search paths.
    bool initWithImageFile(const std::string& path);

    bool isEmpty() const { return _pixels.empty(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getFormat() const { return _format; }
    bool hasAlpha() const { return _format == Format::RGBA8; }
    // Rows top to bottom, 3 or 4 bytes a pixel.
    const std::vector<unsigned char>& getData() const { return _pixels; }

    // As PNG; toRGB drops the alpha channel. A path not ending in ".png", an
    // empty image or a failed write gives false with a log line.
    bool saveToFile(const std::string& path, bool toRGB = false) const;

    // The pixel size from the header of a PNG file, without decoding the
    // pixels; false when the file is missing or not a PNG.
    static bool readPngSize(const std::string& fullPath, int& width, int& height);

private:
    friend struct eng::Construction;
    Image() = default;

    int _width = 0;
    int _height = 0;
    Format _format = Format::RGBA8;
    std::vector<unsigned char> _pixels;
};

}  // namespace eng
