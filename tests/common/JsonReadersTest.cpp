// The project's own JSON readers share one lexer: a token it refuses is
// refused by every one of them (the data tree's builder, the launch's
// outline, the engine's plain tree) and by the strict reader of outside
// text, each in its own way, while the same document with a good token in
// its place is taken by all.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Json/KXJsonOutline.h"
#include "KX-Common/Json/KXJsonTreeBuilder.h"
#include "engine/PlainJson.h"
#include "support/EngineTest.h"

namespace {

using JsonReadersTest = kxtest::EngineTest;

// The element under test follows a good one inside the "screens" array, so a reader has to get
// past valid content and into the part the outline reads before it meets the token.
std::string document(const std::string& element) { return R"({"screens": [{"screen": "a"}, )" + element + "]}"; }

struct Readings {
    bool built;
    bool outlined;
    bool plain;
    bool strict;
    std::string strictErrors;
};

Readings readAll(const std::string& text) {
    Readings readings;
    // The builder signals a refusal by a null tree, the others by returning false; all are brought
    // to the same kind of flag here.
    readings.built = KX::KXJsonTreeBuilder::build(text) != nullptr;
    KX::KXJsonOutline outline;
    readings.outlined = outline.read(text, "screens", "screen");
    eng::PlainJson plain;
    readings.plain = eng::PlainJson::parse(text, plain);
    Json::Value root;
    readings.strict = KX::KXJson::ParseStrictText(text, root, readings.strictErrors);
    return readings;
}

TEST_F(JsonReadersTest, ALexicalFaultIsRefusedByEveryReader) {
    // Shows first that the surrounding document is accepted, with a number and with a string of
    // two-byte and four-byte UTF-8. Without this, a fault in the frame would make every refusal
    // below pass for the wrong reason.
    for (const char* element : {"1", "\"\xc3\xa9 \xf0\x9f\x98\x80\""}) {
        const Readings good = readAll(document(element));
        ASSERT_TRUE(good.built && good.outlined && good.plain && good.strict) << element << good.strictErrors;
    }
    // The string with a zero byte states its length, 5 with both quotes, because a plain literal
    // would end at the zero. Among the bytes that are not valid UTF-8, ED A0 80 is a surrogate
    // encoded directly, which UTF-8 forbids. The last entries are good tokens spoilt by what
    // follows them: a second value or a comment.
    const std::string faults[] = {
        "\"a\tb\"",
        "\"a\nb\"",
        std::string("\"a\0b\"", 5),
        R"("a\xb")",
        R"("\u00g0")",
        R"("\ud83d")",
        R"("\ud83d\u0041")",
        R"("\udc00")",
        "\"a\xff\"",
        "\"\xc3\"",
        "\"\xed\xa0\x80\"",
        "012",
        "-012",
        "+1",
        "1.",
        ".5",
        "1.e5",
        "1e",
        "1e+",
        "-",
        "tru",
        "nul",
        "fals",
        "truex",
        "\"unterminated",
        "1 2",
        "/* a note */ 1",
        "1 // a note\n",
        "1 /* a note */",
    };
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        const Readings readings = readAll(document(fault));
        EXPECT_FALSE(readings.built);
        EXPECT_FALSE(readings.outlined);
        EXPECT_FALSE(readings.plain);
        EXPECT_FALSE(readings.strict);
        EXPECT_FALSE(readings.strictErrors.empty());
        // Releases what the readers left in the autorelease pool, so that it does not pile up over
        // the faults.
        eng::AutoreleasePool::drain();
    }
}

// The strict reader words what the JSON library itself would let through.
TEST_F(JsonReadersTest, TheStrictReaderSaysWhichTokenIsNotJson) {
    // The message is compared in full. For numbers it quotes the whole run of characters:
    // "-0.5e-3-1" is reported as one bad token, not as a good number followed by another.
    struct Case {
        std::string element;
        const char* errors;
    } cases[] = {
        {"012", "\"012\" is not a JSON number"},
        {"+1", "\"+1\" is not a JSON number"},
        {"2.", "\"2.\" is not a JSON number"},
        {".5", "\".5\" is not a JSON number"},
        {"1e+", "\"1e+\" is not a JSON number"},
        {"-0.5e-3-1", "\"-0.5e-3-1\" is not a JSON number"},
        {"\"a\tb\"", "a control character stands unescaped in a string"},
        {std::string("1\x01", 2), "a control character stands outside a string"},
        {"1 /* a note */", "a comment stands between the tokens"},
        {"\"a\xff\"", "a string holds broken UTF-8 or half a surrogate pair"},
        {R"("\udc00")", "a string holds broken UTF-8 or half a surrogate pair"},
        {R"(["\ud83d\u0041"])", "a string holds broken UTF-8 or half a surrogate pair"},
        {"{\"a\": \"/\"} // a note\n", "a comment stands between the tokens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Json::Value root;
        std::string errors;
        EXPECT_FALSE(KX::KXJson::ParseStrictText(document(c.element), root, errors));
        EXPECT_EQ(errors, c.errors);
    }
    // The counterparts that must pass: the valid start of the refused "-0.5e-3-1", and slashes
    // that are no comment because they stand inside a string.
    for (const char* element : {"-0.5e-3", "\"a/b // c\""}) {
        Json::Value root;
        std::string errors;
        EXPECT_TRUE(KX::KXJson::ParseStrictText(document(element), root, errors)) << element << ": " << errors;
    }
}

}  // namespace
