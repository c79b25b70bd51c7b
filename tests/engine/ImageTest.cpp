/*
 * Runs PNG pictures through decoding, saving and header reading, and compares pixels, formats and
 * log lines with known values. Fixture pictures come from the source tree, while files made by a
 * test go under the writable folder of the test base. Decoding is checked from memory and from
 * files; the save tests then decode what they wrote, so they lean on the decoder being right.
 * Refused input must return false, and the decode and save tests also look for the reason in the
 * log.
 */
#include "engine/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// The closing slash matters, since file names are appended directly.
const std::string kPictures = std::string(KX_SOURCE_DIR) + "/tests/engine/fixtures/pictures/";

class ImageTest : public kxtest::EngineTest {
protected:
    static std::vector<unsigned char> bytesOf(const std::string& name) {
        return FileUtils::getInstance()->getDataFromFile(kPictures + name);
    }
};

// Each case names the expected layout after decoding, not the one stored in the file: a gray value
// is repeated into three channels, and palette entries become their colours.
TEST_F(ImageTest, DecodesEachColourTypeToRgbOrRgba) {
    struct Case {
        const char* file;
        int width, height;
        Image::Format format;
        std::vector<unsigned char> firstPixels;  // the first two pixels
    } cases[] = {
        {"rgba_37x21.png", 37, 21, Image::Format::RGBA8, {255, 0, 0, 128, 255, 0, 0, 128}},
        {"rgb_3x2.png", 3, 2, Image::Format::RGB8, {255, 0, 0, 0, 255, 0}},
        {"gray_2x2.png", 2, 2, Image::Format::RGB8, {0, 0, 0, 255, 255, 255}},
        // A transparency chunk turns into an alpha channel.
        {"palette_2x1.png", 2, 1, Image::Format::RGBA8, {10, 20, 30, 0, 40, 50, 60, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Image* image = Image::create();
        const std::vector<unsigned char> bytes = bytesOf(c.file);
        // A failed ASSERT leaves the whole test, so the pixel reads below never run on an image
        // that did not decode.
        ASSERT_TRUE(image->initWithImageData(bytes.data(), bytes.size()));
        EXPECT_EQ(image->getWidth(), c.width);
        EXPECT_EQ(image->getHeight(), c.height);
        EXPECT_EQ(image->getFormat(), c.format);
        const size_t channels = c.format == Image::Format::RGBA8 ? 4 : 3;
        // Rows are packed without padding: 37 x 21 pixels in RGBA take 37 * 21 * 4 = 3108 bytes.
        ASSERT_EQ(image->getData().size(), size_t(c.width * c.height) * channels);
        EXPECT_EQ(std::vector<unsigned char>(image->getData().begin(), image->getData().begin() + 2 * channels),
                  c.firstPixels);
    }
}

TEST_F(ImageTest, OtherOrCorruptBytesFailWithALogLine) {
    std::vector<unsigned char> truncated = bytesOf("rgb_3x2.png");
    // The closing IEND chunk takes 12 bytes and the checksum before it 4, so cutting 20 also
    // removes the last 4 bytes of data.
    truncated.resize(truncated.size() - 20);  // into the pixel data
    std::vector<unsigned char> badCrc = bytesOf("rgb_3x2.png");
    // The signature takes bytes 0 to 7, the length and type 8 to 15, the header fields 16 to 28
    // and their checksum 29 to 32. Byte 30 thus leaves the width, height and colour type intact,
    // and only the checksum gives the damage away.
    badCrc[30] ^= 0xff;  // inside the header chunk
    const std::string text = "not a picture at all";
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* line;
    } cases[] = {
        {"text", std::vector<unsigned char>(text.begin(), text.end()), "Image: the data is not a PNG picture"},
        {"nothing", {}, "Image: the data is not a PNG picture"},
        {"truncated", truncated, "Image: the PNG picture is corrupt"},
        {"damaged header", badCrc, "Image: the PNG picture is corrupt"},
        // 68 bytes whose header asks for tens of gigabytes of pixels.
        {"huge header", bytesOf("huge_header.png"),
         "Image: the PNG picture declares 100000 x 100000 pixels, more than 4096 x 4096; it is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases expect the same line, so one left from an earlier case would hide a missing
        // one.
        logs->clear();
        Image* image = Image::create();
        // For the empty case data() may be null, so a null pointer with length 0 must be refused
        // too.
        EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_TRUE(image->isEmpty());
        EXPECT_TRUE(logs->hasLine(c.line));
    }
}

TEST_F(ImageTest, SavesWithAlphaOrAsRgbAndReadsBackTheSamePixels) {
    Image* source = Image::create();
    ASSERT_TRUE(source->initWithImageFile(kPictures + "rgba_37x21.png"));

    ASSERT_TRUE(source->saveToFile(writable("promo.png")));
    Image* kept = Image::create();
    ASSERT_TRUE(kept->initWithImageFile(writable("promo.png")));
    EXPECT_EQ(kept->getFormat(), Image::Format::RGBA8);
    EXPECT_EQ(kept->getData(), source->getData());

    // The second argument drops the alpha channel without blending: the first pixel 255, 0, 0, 128
    // must come back as 255, 0, 0, not darkened to half.
    ASSERT_TRUE(source->saveToFile(writable("icon.png"), true));
    Image* flat = Image::create();
    ASSERT_TRUE(flat->initWithImageFile(writable("icon.png")));
    EXPECT_EQ(flat->getFormat(), Image::Format::RGB8);
    EXPECT_EQ(flat->getWidth(), 37);
    EXPECT_EQ(flat->getHeight(), 21);
    // The colour stays, the alpha goes.
    EXPECT_EQ(std::vector<unsigned char>(flat->getData().begin(), flat->getData().begin() + 3),
              (std::vector<unsigned char>{255, 0, 0}));
    // The last pixel shows that the step from four bytes to three holds to the end of the last
    // row.
    EXPECT_EQ(std::vector<unsigned char>(flat->getData().end() - 3, flat->getData().end()),
              (std::vector<unsigned char>{0, 0, 255}));

    // A picture without alpha stays RGB either way.
    Image* rgb = Image::create();
    ASSERT_TRUE(rgb->initWithImageFile(kPictures + "rgb_3x2.png"));
    ASSERT_TRUE(rgb->saveToFile(writable("rgb.png")));
    Image* again = Image::create();
    ASSERT_TRUE(again->initWithImageFile(writable("rgb.png")));
    EXPECT_EQ(again->getFormat(), Image::Format::RGB8);
    EXPECT_EQ(again->getData(), rgb->getData());
}

TEST_F(ImageTest, SavingIsRefusedForOtherNamesEmptyImagesAndUnwritablePaths) {
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageFile(kPictures + "rgb_3x2.png"));
    // The picture itself is valid, so the name alone causes this refusal. The log is not cleared
    // between the three attempts; each is told apart by its own message.
    EXPECT_FALSE(image->saveToFile(writable("icon.jpg")));
    EXPECT_TRUE(logs->contains("only PNG pictures can be saved"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable("icon.jpg")));
    // Saving does not create the missing folder.
    EXPECT_FALSE(image->saveToFile(writable("missing-folder/icon.png")));
    EXPECT_TRUE(logs->contains("cannot write"));
    EXPECT_FALSE(Image::create()->saveToFile(writable("empty.png")));
    EXPECT_TRUE(logs->contains("an empty image cannot be saved"));
}

TEST_F(ImageTest, ReadsThePictureSizeFromTheHeaderOnly) {
    int width = 0, height = 0;
    EXPECT_TRUE(Image::readPngSize(kPictures + "rgba_37x21.png", width, height));
    EXPECT_EQ(width, 37);
    EXPECT_EQ(height, 21);
    // The pixels are not read: a file cut off inside them still gives its size.
    const std::vector<unsigned char> bytes = bytesOf("rgba_37x21.png");
    // The header stands at the front of the file, so cutting the end leaves it whole.
    kxtest::writeFile(writable("cut.png"), std::string(bytes.begin(), bytes.end() - 20));
    EXPECT_TRUE(Image::readPngSize(writable("cut.png"), width, height));
    EXPECT_EQ(width, 37);
    // The same file fails a full decode, so a size that was read does not prove the picture
    // usable.
    EXPECT_FALSE(Image::create()->initWithImageFile(writable("cut.png")));
    kxtest::writeFile(writable("text.png"), "hello");
    EXPECT_FALSE(Image::readPngSize(writable("text.png"), width, height));
    EXPECT_FALSE(Image::readPngSize(writable("absent.png"), width, height));
}

}  // namespace
