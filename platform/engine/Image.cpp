/*
 * Decodes PNG bytes into tightly packed 8-bit pixels, encodes such pixels to a file, and reads a
 * file's size from its header alone. Loading passes through three gates before pixels are kept:
 * the signature, the declared size, then libpng's own checks. The helpers that call libpng work on
 * a struct owned by the caller and turn a libpng error into a false return after destroying
 * libpng's structs. The Image methods then log the failure, except readPngSize, which stays
 * silent.
 */
#include "engine/Image.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr size_t kSignatureLength = 8;

// libpng reports fatal errors by long-jumping back to the set-up point; the
// functions that set one up keep their state in these structs, outside the
// jumped-over frames, and hold no objects with destructors of their own.
struct MemoryReader {
    // The bytes are borrowed and must outlive the decode. offset never passes length, which keeps
    // the subtraction in readFromMemory from wrapping.
    const unsigned char* data;
    size_t length;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // With length 100 and offset 90, a request for 10 bytes is served and one for 11 is an error.
    // Nothing is copied in part: png_error jumps back to the caller's set-up point.
    if (count > reader->length - reader->offset) {
        png_error(png, "the picture data ends early");
        return;
    }
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

void ignoreWarning(png_structp, png_const_charp) {}
// Our own log line says what failed; libpng's text would only reach stderr.
[[noreturn]] void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// A read struct with its info struct; false, with nothing left to destroy,
// when libpng cannot make them. The caller sets its own jump point.
bool createReader(png_structp* png, png_infop* info) {
    *png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!*png) return false;
    *info = png_create_info_struct(*png);
    if (*info) return true;
    // Only the read struct exists here; a null info pointer tells libpng there is no second struct
    // to free.
    png_destroy_read_struct(png, nullptr, nullptr);
    return false;
}

// After a failed decode this may be partly filled, so its contents count only when decodePng
// returned true.
struct Decoded {
    int width = 0;
    int height = 0;
    bool alpha = false;
    std::vector<unsigned char> pixels;
    std::vector<png_bytep> rows;
};

bool decodePng(MemoryReader* reader, Decoded* out) {
    png_structp png = nullptr;
    png_infop info = nullptr;
    if (!createReader(&png, &info)) return false;
    // A libpng error raised further down resumes here with a non-zero value. png and info are set
    // before this point and not changed until they are destroyed, so both can still be used for
    // the clean-up.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // libpng refuses a larger header itself, whatever the caller checked.
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Fuzzed bytes reach the decoder instead of stopping at a checksum.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
#endif
    png_set_read_fn(png, reader, readFromMemory);
    png_read_info(png, info);

    const png_byte colorType = png_get_color_type(png, info);
    const png_byte bitDepth = png_get_bit_depth(png, info);
    // These conversions bring each colour type to 8-bit RGB or RGBA. A palette picture with a tRNS
    // chunk ends with 4 channels, a 1-bit gray one without it with 3, and a 16-bit gray-alpha one
    // with 4. They must be requested before png_read_update_info.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Lets png_read_image merge the passes of an interlaced picture into full rows.
    png_set_interlace_handling(png);
    // From here on the channel count and row size describe the converted output, not the stored
    // picture.
    png_read_update_info(png, info);

    const png_byte channels = png_get_channels(png, info);
    if (channels != 3 && channels != 4) png_error(png, "unexpected channel count");
    out->width = static_cast<int>(png_get_image_width(png, info));
    out->height = static_cast<int>(png_get_image_height(png, info));
    out->alpha = channels == 4;
    const size_t rowBytes = png_get_rowbytes(png, info);
    // The side limit bounds this buffer: 4096 x 4096 pixels of 4 bytes are 67,108,864 bytes.
    out->pixels.resize(rowBytes * static_cast<size_t>(out->height));
    out->rows.resize(static_cast<size_t>(out->height));
    // Each entry points into pixels, so pixels must not be resized after this. For 5 RGB pixels a
    // row takes 15 bytes and row 2 starts at byte 30.
    for (int y = 0; y < out->height; ++y) out->rows[y] = out->pixels.data() + rowBytes * static_cast<size_t>(y);
    png_read_image(png, out->rows.data());
    // Reads on to the closing chunk, so data cut off after the last row still counts as corrupt.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// The rows are borrowed pointers to 3 or 4 bytes a pixel, matching alpha. The file stays the
// caller's to close, on success and on failure.
struct Encoding {
    FILE* file;
    int width;
    int height;
    bool alpha;
    std::vector<png_bytep> rows;
};

bool encodePng(Encoding* job) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // A write error, such as a full disk, lands here; the partly written file is left for
    // saveToFile to remove.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, job->file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(job->width), static_cast<png_uint_32>(job->height), 8,
                 job->alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, job->rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

struct HeaderRead {
    FILE* file;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
};

bool readHeader(HeaderRead* job) {
    png_structp png = nullptr;
    png_infop info = nullptr;
    if (!createReader(&png, &info)) return false;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, job->file);
    // readPngSize has already consumed the signature from the file. Without this call libpng would
    // look for it in the header chunk and fail.
    png_set_sig_bytes(png, kSignatureLength);
    png_read_info(png, info);
    job->width = png_get_image_width(png, info);
    job->height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// The size the header chunk declares; false when the bytes do not begin
// with one.
bool declaredSize(const unsigned char* data, size_t length, png_uint_32& width, png_uint_32& height) {
    // The signature fills bytes 0-7, the chunk length 8-11, the name 12-15, the width 16-19 and
    // the height 20-23, so 24 bytes are needed.
    constexpr size_t kHeaderEnd = kSignatureLength + 8 + 8;  // length, "IHDR", width, height
    if (length < kHeaderEnd || std::memcmp(data + kSignatureLength + 4, "IHDR", 4) != 0) return false;
    width = png_get_uint_32(data + kSignatureLength + 8);
    height = png_get_uint_32(data + kSignatureLength + 12);
    return true;
}

bool endsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    // Accepts "A.PNG" as well. The cast to unsigned char matters because tolower is undefined for
    // negative values other than EOF.
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

}  // namespace

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    // Emptied first, so each failure below leaves no pixels of an earlier picture behind.
    _pixels.clear();
    _width = _height = 0;
    if (!data || length < kSignatureLength || png_sig_cmp(data, 0, kSignatureLength) != 0) {
        log("Image: the data is not a PNG picture");
        return false;
    }
    png_uint_32 width = 0, height = 0;
    // Read before libpng is set up, so an oversized picture gets its own log line. 4096 passes and
    // 4097 does not. Data without a leading header chunk skips this test and is left for decodePng
    // to reject.
    if (declaredSize(data, length, width, height) && (width > kMaxSide || height > kMaxSide)) {
        log("Image: the PNG picture declares %u x %u pixels, more than %u x %u; it is refused",
            static_cast<unsigned>(width), static_cast<unsigned>(height), kMaxSide, kMaxSide);
        return false;
    }
    MemoryReader reader{data, length, 0};
    Decoded decoded;
    if (!decodePng(&reader, &decoded) || decoded.width <= 0 || decoded.height <= 0) {
        log("Image: the PNG picture is corrupt");
        return false;
    }
    _width = decoded.width;
    _height = decoded.height;
    _format = decoded.alpha ? Format::RGBA8 : Format::RGB8;
    _pixels.swap(decoded.pixels);
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        log("Image: picture not found: \"%s\"", path.c_str());
        return false;
    }
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(fullPath);
    // An empty file arrives with length 0 and fails the signature test.
    return initWithImageData(bytes.data(), bytes.size());
}

bool Image::saveToFile(const std::string& path, bool toRGB) const {
    if (!endsWithPng(path)) {
        log("Image: only PNG pictures can be saved: \"%s\"", path.c_str());
        return false;
    }
    if (isEmpty()) {
        log("Image: an empty image cannot be saved: \"%s\"", path.c_str());
        return false;
    }
    // One buffer in the written layout: alpha dropped when asked for.
    const bool keepAlpha = hasAlpha() && !toRGB;
    const size_t inChannels = hasAlpha() ? 4 : 3;
    const size_t outChannels = keepAlpha ? 4 : 3;
    std::vector<unsigned char> converted;
    const unsigned char* source = _pixels.data();
    if (inChannels != outChannels) {
        const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
        converted.resize(count * outChannels);
        // The channel counts differ only when 4 become 3, hence the fixed steps: pixel 1 is copied
        // from bytes 4-6 to bytes 3-5.
        for (size_t i = 0; i < count; ++i) std::memcpy(&converted[i * 3], &_pixels[i * 4], 3);
        source = converted.data();
    }
    // Opening truncates an existing file, so the format and empty-image tests come first.
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        log("Image: cannot write \"%s\"", path.c_str());
        return false;
    }
    Encoding job{file, _width, _height, keepAlpha, {}};
    job.rows.resize(static_cast<size_t>(_height));
    const size_t rowBytes = static_cast<size_t>(_width) * outChannels;
    // The cast only satisfies libpng's parameter type; writing does not change the rows.
    for (int y = 0; y < _height; ++y) job.rows[y] = const_cast<png_bytep>(source + rowBytes * static_cast<size_t>(y));
    const bool encoded = encodePng(&job);
    // Closed whether or not encoding worked. Closing flushes buffered bytes, so a failure here
    // also means the file is incomplete.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        std::remove(path.c_str());
        log("Image: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

// width and height are written only on success; on false the caller's values are untouched.
bool Image::readPngSize(const std::string& fullPath, int& width, int& height) {
    FILE* file = fullPath.empty() ? nullptr : std::fopen(fullPath.c_str(), "rb");
    if (!file) return false;
    unsigned char signature[kSignatureLength];
    bool ok = std::fread(signature, 1, kSignatureLength, file) == kSignatureLength &&
              png_sig_cmp(signature, 0, kSignatureLength) == 0;
    HeaderRead job{file};
    ok = ok && readHeader(&job) && job.width > 0 && job.height > 0;
    std::fclose(file);
    if (!ok) return false;
    width = static_cast<int>(job.width);
    height = static_cast<int>(job.height);
    return true;
}

}  // namespace eng
