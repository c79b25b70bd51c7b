#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class LabelTest : public kxtest::EngineTest {};

// A label's settings and what it measures with them.
struct Metrics {
    const char* what;  // the text itself, where the table measures texts
    float size;
    float kerning;
    int outline;
    Size dimensions;
    bool noBreakInsideWords;
    std::vector<std::string> lines;
    Size content;
};

void applySettings(Label* label, const Metrics& m) {
    if (m.kerning != 0) label->setAdditionalKerning(m.kerning);
    if (m.outline != 0) label->enableOutline(Color4B(0, 0, 0, 255), m.outline);
    if (m.noBreakInsideWords) label->setNoLineBreakInsideWords(true);
}

void expectMeasured(const Label* label, const Metrics& m) {
    SCOPED_TRACE(m.what);
    EXPECT_EQ(label->getLines(), m.lines);
    EXPECT_FLOAT_EQ(label->getContentSize().width, m.content.width);
    EXPECT_FLOAT_EQ(label->getContentSize().height, m.content.height);
}

TEST_F(LabelTest, ContentSizeAndLinesFollowTheTextMetrics) {
    const Metrics cases[] = {
        // At 10 points a code point is 6 wide and a line 12 high.
        {"HELLO", 10, 0, 0, Size::ZERO, false, {"HELLO"}, Size(30, 12)},
        {"", 10, 0, 0, Size::ZERO, false, {}, Size(0, 0)},
        {"AB\nCDEF", 10, 0, 0, Size::ZERO, false, {"AB", "CDEF"}, Size(24, 24)},
        {"\n", 10, 0, 0, Size::ZERO, false, {"", ""}, Size(0, 24)},
        {"h\xC3\xA9llo w\xC3\xB6rld", 10, 0, 0, Size::ZERO, false, {"h\xC3\xA9llo w\xC3\xB6rld"}, Size(66, 12)},
        // 144-point title with outline 12 and kerning -3.
        {"PLAY", 144, -3, 12, Size::ZERO, false, {"PLAY"}, Size(4 * 0.6f * 144 - 9 + 24, 1.2f * 144 + 24)},
        {"AB", 10, 2, 0, Size::ZERO, false, {"AB"}, Size(14, 12)},
        // Wrapping at spaces.
        {"the quick brown fox", 10, 0, 0, Size(100, 0), false, {"the quick brown", "fox"}, Size(100, 24)},
        {"the quick brown fox", 10, 0, 0, Size(100, 50), false, {"the quick brown", "fox"}, Size(100, 50)},
        {"a b", 10, 0, 0, Size(18, 0), false, {"a b"}, Size(18, 12)},
        {"one two\nthree", 10, 0, 0, Size(40, 0), false, {"one", "two", "three"}, Size(40, 36)},
        {"aaa bbb", 10, 0, 2, Size(45, 0), false, {"aaa", "bbb"}, Size(45, 28)},
        // A word wider than the line breaks between code points, unless told not to.
        {"abcdefghijkl", 10, 0, 0, Size(50, 0), false, {"abcdefgh", "ijkl"}, Size(50, 24)},
        {"abcdefghijkl mn", 10, 0, 0, Size(50, 0), false, {"abcdefgh", "ijkl mn"}, Size(50, 24)},
        {"abcdefghijkl", 10, 0, 0, Size(50, 0), true, {"abcdefghijkl"}, Size(50, 12)},
        {"go abcdefghijkl", 10, 0, 0, Size(50, 0), true, {"go", "abcdefghijkl"}, Size(50, 24)},
        // Width 0 means no wrapping; the height still applies.
        {"AB CD", 10, 0, 0, Size(0, 40), false, {"AB CD"}, Size(30, 40)},
    };
    for (const Metrics& c : cases) {
        Label* label = Label::createWithTTF(c.what, "Helvetica-Bold.otf", c.size, c.dimensions);
        ASSERT_NE(label, nullptr);
        applySettings(label, c);
        expectMeasured(label, c);
    }
}

TEST_F(LabelTest, ChangesReflowTheTextAndShadowsChangeNoSize) {
    Label* label = Label::createWithTTF("SCORE", "Helvetica-Bold.otf", 20);
    EXPECT_EQ(label->getContentSize(), Size(60, 24));
    label->enableShadow(Color4B(0, 0, 0, 255), Size(0, -3), 0);
    EXPECT_EQ(label->getContentSize(), Size(60, 24));
    label->setString("SCORE 100");
    EXPECT_EQ(label->getContentSize(), Size(108, 24));
    label->setDimensions(70, 0);
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"SCORE", "100"}));
    EXPECT_EQ(label->getContentSize(), Size(70, 48));
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getContentSize(), Size(108, 24));
    label->enableOutline(Color4B(139, 0, 0, 255), 0);  // no outline
    EXPECT_EQ(label->getOutlineSize(), 0);
    EXPECT_EQ(label->getContentSize(), Size(108, 24));
}

TEST_F(LabelTest, RecordsPropertiesInTheOrderApplied) {
    Label* label = Label::createWithTTF("GO", "Helvetica-Bold.otf", 42);
    EXPECT_TRUE(label->getAppliedProperties().empty());
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));

    label->enableOutline(Color4B(0, 0, 0, 255), 6);
    label->enableShadow(Color4B(0, 0, 0, 255), Size(0, -1), 0);
    label->setAdditionalKerning(-2);
    label->setColor(Color3B(255, 254, 0));
    EXPECT_EQ(label->getAppliedProperties(), (std::vector<std::string>{"outline", "shadow", "kerning", "color"}));

    label->setTextColor(Color4B(255, 254, 0, 255));
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::BOTTOM);
    label->setScale(0.5f);
    label->setOpacity(128);
    EXPECT_EQ(label->getAppliedProperties(),
              (std::vector<std::string>{"outline", "shadow", "kerning", "color", "text_color", "horizontal_alignment",
                                        "vertical_alignment", "scale", "opacity"}));
    EXPECT_EQ(label->getOutlineColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(label->getOutlineSize(), 6);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), Size(0, -1));
    EXPECT_FLOAT_EQ(label->getAdditionalKerning(), -2);
    EXPECT_EQ(label->getColor(), Color3B(255, 254, 0));
    EXPECT_EQ(label->getTextColor(), Color4B(255, 254, 0, 255));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::BOTTOM);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(label->getScaleY(), 0.5f);
    // Scale changes no content size.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * 0.6f * 42 - 2 + 12);
}

// Labels of one text share a measurement only where every setting it follows
// from is the same: each label here, made after others of the same text in
// other settings, measures as its own settings say, and keeps its lines after
// the shared measurements have been let go.
TEST_F(LabelTest, LabelsOfOneTextMeasureByTheirOwnSettings) {
    const std::string text = "abcdef ghij";
    const Metrics settings[] = {
        {"plain", 10, 0, 0, Size::ZERO, false, {"abcdef ghij"}, Size(66, 12)},
        {"larger", 20, 0, 0, Size::ZERO, false, {"abcdef ghij"}, Size(132, 24)},
        {"kerned", 10, 1, 0, Size::ZERO, false, {"abcdef ghij"}, Size(76, 12)},
        {"outlined", 10, 0, 2, Size::ZERO, false, {"abcdef ghij"}, Size(70, 16)},
        {"wrapped", 10, 0, 0, Size(40, 0), false, {"abcdef", "ghij"}, Size(40, 24)},
        {"wrapped and tall", 10, 0, 0, Size(40, 30), false, {"abcdef", "ghij"}, Size(40, 30)},
        {"narrow", 10, 0, 0, Size(30, 0), false, {"abcde", "f", "ghij"}, Size(30, 36)},
        {"narrow, words kept whole", 10, 0, 0, Size(30, 0), true, {"abcdef", "ghij"}, Size(30, 24)},
    };
    std::vector<Label*> kept;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Metrics& s : settings) {
            // Made with another text, then set to this one after its settings.
            Label* label = Label::createWithTTF("other", "Helvetica-Bold.otf", s.size, s.dimensions);
            applySettings(label, s);
            label->setString(text);
            expectMeasured(label, s);
            label->retain();
            kept.push_back(label);
        }
    }
    // A text changed and changed back measures as before.
    kept[0]->setString("abc");
    EXPECT_EQ(kept[0]->getContentSize(), Size(18, 12));
    kept[0]->setString(text);
    expectMeasured(kept[0], settings[0]);
    // Many other texts later, each label still holds its own measurement.
    for (int i = 0; i < 5000; ++i) Label::createWithTTF(std::to_string(i), "Helvetica-Bold.otf", 10);
    for (size_t i = 0; i < kept.size(); ++i) expectMeasured(kept[i], settings[i % std::size(settings)]);
    for (Label* label : kept) label->release();
}

TEST_F(LabelTest, FontFileIsFoundThroughTheSearchPathsOrLoggedAsMissing) {
    Label* missing = Label::createWithTTF("A", "Helvetica-Bold.otf", 10);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isFontFileMissing());
    EXPECT_EQ(missing->getFontFile(), "Helvetica-Bold.otf");
    EXPECT_TRUE(logs->hasLine("Label: font file Helvetica-Bold.otf not found"));
    EXPECT_EQ(missing->getContentSize(), Size(6, 12));

    kxtest::writeFile(writable("Helvetica-Bold.otf"), "font");
    useSearchPaths({"json/", writable("")});
    logs->clear();
    Label* found = Label::createWithTTF("A", "Helvetica-Bold.otf", 10);
    EXPECT_FALSE(found->isFontFileMissing());
    EXPECT_EQ(found->getFontFullPath(), writable("Helvetica-Bold.otf"));
    EXPECT_FLOAT_EQ(found->getFontSize(), 10);
    EXPECT_TRUE(logs->lines().empty());
}

// A font found missing stays missing only until a look-up could find it:
// a file put in place through the file utilities, new search paths, or for
// a full path, the file itself.
TEST_F(LabelTest, AMissingFontIsFoundOnceItIsThere) {
    const std::string folder = writable("fonts/");
    FileUtils* files = FileUtils::getInstance();
    ASSERT_TRUE(files->createDirectory(folder));
    useSearchPaths({folder});
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Label::createWithTTF("A", "Missing.otf", 10)->isFontFileMissing());
    ASSERT_TRUE(files->writeStringToFile("font", folder + "Missing.otf"));
    Label* found = Label::createWithTTF("A", "Missing.otf", 10);
    EXPECT_FALSE(found->isFontFileMissing());
    EXPECT_EQ(found->getFontFullPath(), folder + "Missing.otf");

    EXPECT_TRUE(Label::createWithTTF("A", "Other.otf", 10)->isFontFileMissing());
    kxtest::writeFile(folder + "Other.otf", "font");  // not through the file utilities
    EXPECT_TRUE(Label::createWithTTF("A", "Other.otf", 10)->isFontFileMissing());
    useSearchPaths({folder});
    EXPECT_FALSE(Label::createWithTTF("A", "Other.otf", 10)->isFontFileMissing());

    // A full path is looked at every time, as the file utilities do.
    const std::string full = writable("Full.otf");
    EXPECT_TRUE(Label::createWithTTF("A", full, 10)->isFontFileMissing());
    kxtest::writeFile(full, "font");
    EXPECT_FALSE(Label::createWithTTF("A", full, 10)->isFontFileMissing());
}

TEST_F(LabelTest, AMissingFontIsSaidOncePerFileUntilTheSearchPathsChange) {
    const std::string bold = "Label: font file Helvetica-Bold.otf not found";
    const std::string other = "Label: font file Other.ttf not found";
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Label::createWithTTF("A", "Helvetica-Bold.otf", 10)->isFontFileMissing());
        EXPECT_TRUE(Label::createWithTTF("B", "Other.ttf", 10)->isFontFileMissing());
    }
    EXPECT_EQ(logs->count(bold), 1);
    EXPECT_EQ(logs->count(other), 1);

    // New search paths may hold it: the next miss is said again, once.
    useSearchPaths({"json/", ""});
    logs->clear();
    Label::createWithTTF("C", "Helvetica-Bold.otf", 10);
    Label::createWithTTF("D", "Helvetica-Bold.otf", 10);
    EXPECT_EQ(logs->count(bold), 1);
    EXPECT_EQ(logs->count(other), 0);
}

}  // namespace
