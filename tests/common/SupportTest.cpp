/*
 * Checks the helpers of support.h against worked values: labels, number and time texts, string
 * tools, hex colours, dates and crash signals. Label results depend on global state, so a test
 * installs a view of a chosen frame size on the Director before it calls createLabel. The date
 * checks set the engine clock first and then read it back through the helpers. The signal checks
 * use no fixture, and the part that changes signal handling runs in a child process, because
 * handlers belong to the whole process.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "KX-Common/Utilities/support.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Types.h"
#include "support/EngineTest.h"

using namespace eng;

class SupportTest : public kxtest::EngineTest {
protected:
    // Puts a view of the given size on the Director. It has to run before createLabel, since the
    // shadow and kerning a label gets follow the frame size.
    void useFrame(float width, float height) {
        GLView* view = GLView::createWithName("My Game");
        view->setFrameSize(width, height);
        Director::getInstance()->setOpenGLView(view);
    }
};

TEST_F(SupportTest, LabelEffectsFollowTheFrameSize) {
    Application::getInstance()->setTargetPlatform(Platform::Android);
    struct Case {
        float width, height;
        float shadowY, kerning;
    } cases[] = {
        {1080, 1920, -3, -3},   // small Android frame: shadow / 4, kerning = -outline / 4
        {1440, 2560, -12, -4},  // Android wider than 1280: full shadow, kerning = -outline / 3
        {2048, 1536, -12, -4},
    };
    // Only the shadow and kerning differ between cases. With an outline of 12, kerning is -12 / 4
    // = -3 on the small frame and -12 / 3 = -4 on the wide ones.
    for (const auto& c : cases) {
        useFrame(c.width, c.height);
        Label* label = createLabel("big title", FONT_SIZE_TITLE_XL, FONT_STYLE_2, Color3B::RED, "Helvetica-Bold.otf");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "BIG TITLE");
        EXPECT_FLOAT_EQ(label->getFontSize(), 144);
        EXPECT_EQ(label->getOutlineSize(), 12);
        EXPECT_EQ(label->getOutlineColor().a, 255);
        EXPECT_TRUE(label->isShadowEnabled());
        EXPECT_FLOAT_EQ(label->getShadowOffset().height, c.shadowY) << c.width;
        EXPECT_FLOAT_EQ(label->getAdditionalKerning(), c.kerning) << c.width;
        EXPECT_EQ(label->getColor().r, 255);
        EXPECT_EQ(label->getAppliedProperties().back(), "color");
    }
}

TEST_F(SupportTest, LabelSizesKeepOrRaiseTheCase) {
    useFrame(1080, 1920);
    EXPECT_EQ(createLabel("Body", FONT_SIZE_BODY_MEDIUM, FONT_STYLE_0, Color3B::WHITE, "f.otf")->getString(), "Body");
    EXPECT_EQ(createLabel("Body", FONT_SIZE_BODY_LARGE_CAPS, FONT_STYLE_0, Color3B::WHITE, "f.otf")->getString(),
              "BODY");
    // Style 0 adds neither outline nor shadow, so this label is the baseline for the styled ones.
    Label* plain = createLabel("x", FONT_SIZE_BODY, FONT_STYLE_0, Color3B::WHITE, "f.otf");
    EXPECT_EQ(plain->getOutlineSize(), 0);
    EXPECT_FALSE(plain->isShadowEnabled());
    Label* three = createLabel("x", FONT_SIZE_TITLE_1, FONT_STYLE_3, Color3B::WHITE, "f.otf");
    EXPECT_EQ(three->getOutlineColor().r, 49);
    EXPECT_EQ(three->getOutlineColor().a, 128);
    EXPECT_FLOAT_EQ(three->getAdditionalKerning(), -1);  // outline 6 / 4, truncated
}

TEST_F(SupportTest, NumberAndTextFormatting) {
    struct {
        int n;
        const char* text;
    } commas[] = {{0, "0"},        {999, "999"},        {1000, "1,000"},
                  {1234, "1,234"}, {123456, "123,456"}, {1234567, "1,234,567"}};
    for (const auto& c : commas) EXPECT_EQ(formatNumberByAddingCommas(c.n)->getText(), c.text);

    // 3725 s is 1 * 3600 + 2 * 60 + 5. Minutes and seconds are padded to two digits, hours are
    // not, and the fraction of 59.9 is dropped rather than rounded up to a minute.
    EXPECT_EQ(getFormattedTime(3725)->getText(), "1:02:05");
    EXPECT_EQ(getFormattedTime(59.9f)->getText(), "0:00:59");
    EXPECT_EQ(getFormattedTime(36000)->getText(), "10:00:00");

    struct {
        unsigned balls;
        double overs;
    } overs[] = {{0, 0.0}, {5, 0.5}, {6, 1.0}, {14, 2.2}, {15, 2.3}, {120, 20.0}};
    // The digit after the point counts balls of an unfinished over of six, so it is not a decimal
    // fraction: 14 balls are 2 overs and 2 balls, hence 2.2, and 6 balls give 1.0, never 0.6.
    for (const auto& o : overs) EXPECT_DOUBLE_EQ(oversWithBallsAsTenths(o.balls), o.overs) << o.balls;

    // The replacement contains the searched text, so the search must go on behind each inserted
    // piece; looking at it again would never end. An empty search text leaves the input as it is.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");

    std::vector<std::string> pieces;
    // An empty piece between two separators is kept, but a separator at the end adds no empty
    // piece after it.
    split("a,,b,", ',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b"}));
    pieces.clear();
    split("", ',', pieces);
    EXPECT_TRUE(pieces.empty());

    // Reading stops at the first character that is not a digit, and text without leading digits
    // gives 0.
    EXPECT_EQ(convertStrToLong("42abc"), 42);
    EXPECT_EQ(convertStrToLong("abc"), 0);
    EXPECT_STREQ(boolToString(true), "true");
    EXPECT_EQ(getFullTeamName("WI"), "WEST INDIES");
    EXPECT_EQ(getFullTeamName("XYZ"), "");
}

TEST_F(SupportTest, StarUnitTextsAndTheOutOfRangeAssertion) {
    EXPECT_EQ(starsThresholdUnitToString(STAR_UNIT_CONSECUTIVE_SIXES), "consecutive_sixes");
    EXPECT_EQ(starsThresholdUnitToString(STAR_UNIT_POSITION), "position");
    // The value without a text yields an empty string and logs the assertion; the test carries on
    // after it, so the assertion does not end the process here.
    EXPECT_EQ(starsThresholdUnitToString(STAR_UNIT_NONE), "");
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: This should never happen!"));
}

TEST_F(SupportTest, ColoursFromHex) {
    Color3B c = convertToColorFromHEX("FF8000");
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.g, 128);
    EXPECT_EQ(c.b, 0);
    Color3B d = Color3BFromUInt(0x102030);
    EXPECT_EQ(d.r, 0x10);
    EXPECT_EQ(d.b, 0x30);
    // Plain hex digits are read directly; every text reads as the stream reads it.
    for (const char* text : {"FFFFFF", "ffffff", "000000", "B50000", "abc", "7", "FF8000AA", "123456789", "",
                             "0x00FF00", " 00FF00", "00FF00 ", "-1", "+10", "GG", "12G4", "FFFFFFFFF"}) {
        // The expected colour comes from a hex stream read: "12G4" stops at G and gives 0x12,
        // while "GG", the empty text and the nine digits of "FFFFFFFFF", too large for 32 bits,
        // fail and count as 0.
        unsigned value = 0;
        std::stringstream stream;
        stream << std::hex << text;
        stream >> value;
        const Color3B expected = Color3BFromUInt(stream.fail() ? 0u : value);
        const Color3B read = convertToColorFromHEX(text);
        EXPECT_TRUE(read.r == expected.r && read.g == expected.g && read.b == expected.b) << '"' << text << '"';
    }
}

TEST_F(SupportTest, DatesComeFromTheEngineClockInTheLocalZone) {
    eng::clock::setTime(1767225600 + 3600 * 5 + 61);  // 2026-01-01 05:01:01 UTC
    EXPECT_EQ(today_ymd(), "2026-01-01");
    EXPECT_EQ(getCurrentDate_dmy(), "01:01:2026");
    EXPECT_EQ(getCurrentTime_hms(), "05:01:01");
    // 1767225600 / 86400 is exactly 20454, and the extra five hours do not complete another day.
    EXPECT_EQ(getDaysSinceEpoch(), 20454);
    EXPECT_DOUBLE_EQ(currentTime(), 1767225600.0 + 3600 * 5 + 61);
    // New York is five hours behind UTC in January, so 05:01:01 becomes 00:01:01, still on the
    // same date.
    eng::clock::setTimeZone("America/New_York");
    EXPECT_EQ(today_ymd(), "2026-01-01");
    EXPECT_EQ(getCurrentTime_hms(), "00:01:01");
    eng::clock::setTimeZone("UTC");
}

// Body of the child process. It reports through its exit code, 0 when the handlers are as
// expected, and leaves with _Exit so that no exit handlers or static destructors of the test
// program run.
[[noreturn]] static void enableAndCheckCrashHandlers() {
    setCrashSignalHandlerEnabled(true);
    Exception_Handler();
    struct sigaction segv {};
    struct sigaction pipe {};
    // With a null new action, sigaction only reads the current handler and changes nothing.
    sigaction(SIGSEGV, nullptr, &segv);
    sigaction(SIGPIPE, nullptr, &pipe);
    // SA_RESETHAND restores the default action once the handler is entered, so a second fault ends
    // the process instead of entering the handler again.
    const bool ok =
        segv.sa_handler == android_sigaction && (segv.sa_flags & SA_RESETHAND) && pipe.sa_handler == SIG_IGN;
    std::raise(SIGPIPE);  // ignored: the child lives on
    std::raise(SIGPIPE);
    std::_Exit(ok ? 0 : 1);
}

TEST(CrashSignalHandler, StaysOffUntilTheLaunchEnablesIt) {
    // Off by default: nothing changes in this process.
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);
    Exception_Handler();
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(before.sa_handler, after.sa_handler);

    // Enabled, in a child process: one-shot handlers and a broken pipe ignored for good.
    EXPECT_EXIT(enableAndCheckCrashHandlers(), ::testing::ExitedWithCode(0), "");
}
