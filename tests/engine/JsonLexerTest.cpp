// The JSON lexer reads one token at a time and stops at the byte that makes
// a token wrong; what it takes is standard JSON and nothing else.
#include "engine/JsonLexer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::JsonLexer;

TEST(JsonLexer, StringsAreReadWithTheirEscapesAndRefusedWhereTheyGoWrong) {
    struct Case {
        std::string text;
        bool skipped;         // skipString takes it
        bool read;            // readString takes it (a "\u" escape is left to the library)
        size_t stop;          // where the lexer stands after skipString
        const char* decoded;  // what readString gives, when it takes it
    } cases[] = {
        {R"("plain")", true, true, 7, "plain"},
        {R"("q\" \\ \/ \b\f\n\r\t")", true, true, 22, "q\" \\ / \b\f\n\r\t"},
        {R"("run\nrun")", true, true, 10, "run\nrun"},
        {"\"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf\"", true, true, 18,
         "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"},  // UTF-8 as it stands
        {R"("\u00e9")", true, false, 8, nullptr},
        {R"("\ud83d\ude00")", true, false, 14, nullptr},
        {"\"a\tb\"", false, false, 2, nullptr},
        {"\"a\nb\"", false, false, 2, nullptr},
        {std::string("\"a\0b\"", 5), false, false, 2, nullptr},
        {R"("a\xb")", false, false, 3, nullptr},
        {R"("a\)", false, false, 3, nullptr},
        {R"("ab)", false, false, 3, nullptr},
        {R"("\u00g0")", false, false, 3, nullptr},
        {R"("\u00e")", false, false, 3, nullptr},
        {R"("\udc00")", false, false, 3, nullptr},
        {R"("\ud83d")", false, false, 7, nullptr},
        {R"("\ud83d\u0041")", false, false, 7, nullptr},
        {R"("\ud83d\ude0")", false, false, 7, nullptr},
        // Broken UTF-8: a stray continuation, overlong forms, a surrogate,
        // beyond U+10FFFF, no such byte, a character cut short.
        {"\"a\x80\"", false, false, 2, nullptr},
        {"\"\xc0\xaf\"", false, false, 1, nullptr},
        {"\"\xe0\x80\x80\"", false, false, 1, nullptr},
        {"\"\xf0\x80\x80\x80\"", false, false, 1, nullptr},
        {"\"\xed\xa0\x80\"", false, false, 1, nullptr},
        {"\"\xf4\x90\x80\x80\"", false, false, 1, nullptr},
        {"\"\xf5\x80\x80\x80\"", false, false, 1, nullptr},
        {"\"\xff\"", false, false, 1, nullptr},
        {"\"\xc3\"", false, false, 1, nullptr},
        {"\"\xe2\x82\"", false, false, 1, nullptr},
        {std::string("\"\xe2\x82", 3), false, false, 1, nullptr},
        {"\"a\\n\xff\"", false, false, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonLexer skipping(c.text);
        std::string_view raw;
        bool escaped = false;
        ASSERT_EQ(skipping.skipString(&raw, &escaped), c.skipped);
        EXPECT_EQ(skipping.offset(), c.stop);
        if (c.skipped) {
            EXPECT_EQ(raw, std::string_view(c.text).substr(1, c.text.size() - 2));
            EXPECT_EQ(escaped, c.text.find('\\') != std::string::npos);
        }
        JsonLexer reading(c.text);
        std::string text;
        ASSERT_EQ(reading.readString(text), c.read);
        if (c.read) {
            EXPECT_EQ(text, c.decoded);
            EXPECT_TRUE(reading.atEnd());
        }
    }
}

TEST(JsonLexer, ACharacterCutShortByTheEndOfTheTextIsBroken) {
    // The bytes beyond the text would complete it.
    const char bytes[] = "\"\xe2\x82\xac\"";
    JsonLexer lexer(std::string_view(bytes, 3));
    EXPECT_FALSE(lexer.skipString());
    EXPECT_EQ(lexer.offset(), 1u);
}

TEST(JsonLexer, NumbersAreReadWithoutConvertingThem) {
    struct Case {
        const char* text;
        bool read;
        size_t length;  // of the number read
        bool whole;
        bool significant;
        long magnitude;
    } cases[] = {
        {"0", true, 1, true, false, 0},
        {"-0", true, 2, true, false, 0},
        {"-0.0e999", true, 8, false, false, 0},
        {"7", true, 1, true, true, 0},
        {"-1234", true, 5, true, true, 3},
        {"12.5e306", true, 8, false, true, 307},
        {"0.00000001e-299", true, 15, false, true, -307},
        {"1E+2", true, 4, false, true, 2},
        {"1e99999999999999999999999", true, 25, false, true, 999999},
        // A leading zero is a number of its own: what follows is the reader's to refuse.
        {"012", true, 1, true, false, 0},
        {"-", false, 0, true, false, 0},
        {"-a", false, 0, true, false, 0},
        {"+1", false, 0, true, false, 0},
        {".5", false, 0, true, false, 0},
        {"1.", false, 0, true, false, 0},
        {"1.e5", false, 0, true, false, 0},
        {"1e", false, 0, true, false, 0},
        {"1e+", false, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonLexer lexer{std::string_view(c.text)};
        JsonLexer::Number number;
        ASSERT_EQ(lexer.number(number), c.read);
        if (!c.read) continue;
        EXPECT_EQ(number.text.size(), c.length);
        EXPECT_EQ(lexer.offset(), c.length);
        EXPECT_EQ(number.whole, c.whole);
        EXPECT_EQ(number.negative, c.text[0] == '-');
        EXPECT_EQ(number.significant, c.significant);
        if (c.significant) {
            EXPECT_EQ(number.magnitude, c.magnitude);
        }
    }
}

TEST(JsonLexer, NumbersConvertOnlyWhereADoubleHoldsThem) {
    struct Case {
        const char* text;
        bool held;
        double value;
    } cases[] = {
        {"2.5", true, 2.5},  {"-0.25e1", true, -2.5}, {"12345678901234567890", true, 12345678901234567890.0},
        {"1e400", false, 0}, {"-1e400", false, 0},    {"1e-400", false, 0},  // an underflow too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonLexer lexer{std::string_view(c.text)};
        JsonLexer::Number number;
        ASSERT_TRUE(lexer.number(number));
        double value = 0;
        ASSERT_EQ(JsonLexer::toDouble(number, value), c.held);
        if (c.held) {
            EXPECT_EQ(value, c.value);
        }
    }
    // A long number is converted whole, not cut at a buffer's end.
    const std::string longText = "0." + std::string(100, '0') + "15";
    JsonLexer lexer(longText);
    JsonLexer::Number number;
    ASSERT_TRUE(lexer.number(number));
    double value = 0;
    ASSERT_TRUE(JsonLexer::toDouble(number, value));
    EXPECT_EQ(value, 1.5e-101);

    for (const char* text : {"0", "-123456789012345678", "999999999999999999"}) {
        JsonLexer whole{std::string_view(text)};
        ASSERT_TRUE(whole.number(number));
        EXPECT_EQ(JsonLexer::toSmallInteger(number), std::stoll(text)) << text;
    }
}

TEST(JsonLexer, SpacesLiteralsAndPunctuation) {
    JsonLexer lexer(std::string_view(" \t\r\n[true ,false,null]\f"));
    lexer.skipSpaces();
    EXPECT_EQ(lexer.offset(), 4u);
    EXPECT_TRUE(lexer.take('['));
    EXPECT_FALSE(lexer.take('['));
    EXPECT_TRUE(lexer.literal("true"));
    EXPECT_TRUE(lexer.atTokenEnd());
    lexer.skipSpaces();
    EXPECT_TRUE(lexer.take(','));
    EXPECT_FALSE(lexer.literal("fals_"));
    EXPECT_TRUE(lexer.literal("false"));
    EXPECT_TRUE(lexer.atTokenEnd());
    EXPECT_TRUE(lexer.take(','));
    EXPECT_TRUE(lexer.literal("null"));
    EXPECT_TRUE(lexer.take(']'));
    // A form feed is no JSON space.
    EXPECT_FALSE(lexer.atTokenEnd());
    lexer.skipSpaces();
    EXPECT_FALSE(lexer.atEnd());

    // A word cut short by the end of the text, whatever bytes lie beyond it.
    JsonLexer cut(std::string_view("true", 3));
    EXPECT_FALSE(cut.literal("true"));
    EXPECT_EQ(cut.offset(), 0u);
}

}  // namespace
