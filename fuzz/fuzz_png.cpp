// PNG decoding: any bytes are refused with a log line or decode to pixels of
// the size the header gives, never larger than the bound; a decoded picture
// saves and reads back with the same pixels. The fuzz build turns libpng's
// checksums off, so inputs reach the decoder.
#include "FuzzSupport.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUp();
    eng::Image* image = eng::Image::create();
    if (image->initWithImageData(data, size)) {
        const size_t channels = image->hasAlpha() ? 4 : 3;
        if (image->getWidth() <= 0 || image->getHeight() <= 0 ||
            static_cast<unsigned>(image->getWidth()) > eng::Image::kMaxSide ||
            static_cast<unsigned>(image->getHeight()) > eng::Image::kMaxSide ||
            image->getData().size() != size_t(image->getWidth()) * size_t(image->getHeight()) * channels)
            __builtin_trap();
        // Small pictures only: saving is slow next to decoding.
        if (image->getData().size() <= 64 * 1024) {
            const std::string path = eng::FileUtils::getInstance()->getWritablePath() + "fuzz_picture.png";
            if (!image->saveToFile(path)) __builtin_trap();
            eng::Image* again = eng::Image::create();
            if (!again->initWithImageFile(path) || again->getData() != image->getData()) __builtin_trap();
        }
    } else if (!image->isEmpty()) {
        __builtin_trap();
    }
    fuzz::endInput();
    return 0;
}
