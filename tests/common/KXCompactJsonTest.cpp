// The one-pass writer against the JSON library's own: every tree must give
// the bytes FastWriter gives for SerializeCCObject's value of it, since the
// save and the team file are written by it and read back by other readers.
#include <gtest/gtest.h>

#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/Json/KXCompactJson.h"
#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Json/KXJsonTreeBuilder.h"
#include "KX-Common/Utilities/support.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Gives the reference text for a tree: the JSON library's value of it, printed by FastWriter,
// which ends its output with a newline. The unique_ptr owns the value SerializeCCObject returns,
// and when that is null a default Json::Value stands in, so the result is "null\n" and no null
// pointer is followed.
std::string byTheLibrary(Ref* tree) {
    std::unique_ptr<Json::Value> value(KX::KXJson::SerializeCCObject(tree));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::FastWriter writer;
#pragma GCC diagnostic pop
    return writer.write(value ? *value : Json::Value());
}

// Gets the library's escaping of one text by writing it as the sole member of a dictionary and
// cutting the wrapping off. The text a gives {"k":"a"} and a newline, 10 characters; five go in
// front and two behind, so substr(5, 3) leaves "a" with its quotes. It relies on the writer
// putting no spaces around the colon.
std::string quotedByTheLibrary(const std::string& text) {
    Dictionary* holder = Dictionary::create();
    holder->setObject(String::create(text), "k");
    const std::string written = byTheLibrary(holder);
    // {"k":<text>}\n
    return written.substr(5, written.size() - 7);
}

// The length is passed beside the pointer, so a NUL inside the text counts as a byte of it and
// does not end it.
std::string quotedByUs(const std::string& text) {
    std::string out;
    KX::KXCompactJson::appendQuoted(text.data(), text.size(), out);
    return out;
}

std::string readWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A kind of the engine's that has no JSON form.
class Opaque : public Ref {
public:
    // The new object is handed to the autorelease pool, so callers keep a plain pointer and do not
    // release it.
    static Opaque* create() {
        auto* made = new Opaque();
        made->autorelease();
        return made;
    }
};

}  // namespace

class KXCompactJsonTest : public kxtest::EngineTest {
protected:
    // Both readings of a document: the JSON library's values and the project's own tree builder.
    void expectSameBytesFor(const std::string& text, const std::string& shown) {
        // A text that does not parse is left out without a failure, because many raw strings found
        // in the test sources are not JSON. Such texts do not reach the counter, which is why the
        // caller checks the count afterwards.
        Json::Value root;
        std::string errors;
        if (!KX::KXJson::ParseText(text, root, errors)) return;
        Ref* tree = KX::KXJson::ParseJsonObject(root);
        ASSERT_EQ(KX::KXCompactJson::write(tree), byTheLibrary(tree)) << shown;
        // The builder may decline a document and return null; then the tree made from the
        // library's values is the only one compared.
        if (Ref* built = KX::KXJsonTreeBuilder::build(text)) {
            ASSERT_EQ(KX::KXCompactJson::write(built), byTheLibrary(built)) << shown;
        }
        ++_documents;
    }
    // Counts the documents whose comparisons all held. A failed ASSERT leaves the helper early, so
    // that document is not counted, though the caller's loop goes on.
    int _documents = 0;
};

TEST_F(KXCompactJsonTest, EveryPackagedDocumentAndTestFixtureIsWrittenAsTheLibraryWritesIt) {
    const std::filesystem::path source(KX_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source / "Resources"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            expectSameBytesFor(readWhole(entry.path()), entry.path().filename().string());
    const int packaged = _documents;
    // Without a floor, the test would pass with nothing compared if no packaged document were
    // found or parsed.
    EXPECT_GE(packaged, 29);
    // The saves, team files and other documents the tests write, as raw string literals.
    const std::regex literal(R"re(R"([a-z]*)\(([\s\S]*?)\)\1")re");
    for (const char* folder : {"tests", "fuzz"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            const std::string code = readWhole(entry.path());
            // Group 1 is the raw string's delimiter, which \1 requires again at the close, and
            // group 2 is the body: R"x([1])x" yields [1]. The iterator points into code, so that
            // string has to stay alive for the whole loop.
            for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it)
                expectSameBytesFor((*it)[2].str(), entry.path().filename().string());
        }
    }
    EXPECT_GE(_documents - packaged, 200);
}

TEST_F(KXCompactJsonTest, TheGamesOwnTeamAndSaveTreesAreWrittenAsTheLibraryWritesThem) {
    CTeamDataManager teams;
    // The null checks come before the comparisons because a null tree also has a written form,
    // "null\n", and two of those agreeing would prove nothing about the game's data.
    ASSERT_NE(teams.getUserTeamData(), nullptr);
    Dictionary* team = teams.getUserTeamData()->toDictionary();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(KX::KXCompactJson::write(team), byTheLibrary(team));
    Dictionary* save = convertJsonStringToDictionary(getDataFromJson("userData.json"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(KX::KXCompactJson::write(save), byTheLibrary(save));
}

TEST_F(KXCompactJsonTest, EveryTextOfUpToTwoBytesIsEscapedAsTheLibraryEscapesIt) {
    // The counters are unsigned and not unsigned char, which would wrap from 255 to 0 and keep the
    // loop running. It also makes a failure print the byte as a number.
    for (unsigned a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        ASSERT_EQ(quotedByUs(one), quotedByTheLibrary(one)) << a;
        for (unsigned b = 0; b < 256; ++b) {
            const std::string two{static_cast<char>(a), static_cast<char>(b)};
            ASSERT_EQ(quotedByUs(two), quotedByTheLibrary(two)) << a << " " << b;
        }
    }
}

TEST_F(KXCompactJsonTest, LongerAwkwardTextsAreEscapedAsTheLibraryEscapesThem) {
    // Lead bytes of every length, continuation bytes, the bytes of overlong
    // forms and surrogates, the escapes and plain ASCII.
    const std::vector<unsigned char> bytes = {0x00, 0x01, 0x08, 0x09, 0x0a, 0x0c, 0x0d, 0x1f, 0x20, '"',  '\\', '/',
                                              'a',  0x7f, 0x80, 0x8f, 0x90, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xdf, 0xe0,
                                              0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xf7, 0xf8, 0xfc, 0xfe, 0xff};
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced. The distributions include both ends, hence size() - 1, and
    // lengths start at 3 because the test above covers one and two bytes completely.
    std::mt19937 random(34u);
    std::uniform_int_distribution<size_t> pick(0, bytes.size() - 1), length(3, 9);
    for (int round = 0; round < 100000; ++round) {
        std::string text;
        for (size_t n = length(random); n > 0; --n) text += static_cast<char>(bytes[pick(random)]);
        ASSERT_EQ(quotedByUs(text), quotedByTheLibrary(text)) << ::testing::PrintToString(text);
    }
    for (const std::string& text :
         std::vector<std::string>{"\xf0\x9f\x8f\x8f", "\xf4\x8f\xbf\xbf", "\xf7\xbf\xbf\xbf", "\xe2\x82\xac",
                                  "\xed\xa0\x80", "\xc3\xa9t\xc3\xa9", std::string("a\0b", 3)})
        EXPECT_EQ(quotedByUs(text), quotedByTheLibrary(text)) << ::testing::PrintToString(text);
}

TEST_F(KXCompactJsonTest, GeneratedTreesAreWrittenAsTheLibraryWritesThem) {
    std::mt19937 random(2026u);
    const std::vector<std::string> texts = {"",     "0",         "-1",       "1.500000", "1e308", "true",
                                            "null", "a\"b",      "\\",       "\t\n",     "\x7f",  "\xc3\xa9",
                                            "\xff", "\x01",      "\xe2\x82", "zz",       "Z",     "a",
                                            "aa",   "a\xc3\xa9", "10",       "9",        " ",     "\xf0\x9f\x8f\x8f"};
    std::uniform_int_distribution<size_t> text(0, texts.size() - 1), kind(0, 9), width(0, 5);
    std::uniform_int_distribution<intptr_t> number(-1000000, 1000000);
    // Grows a random tree. It is a std::function captured by reference so that the lambda can call
    // itself.
    std::function<Ref*(int)> grow = [&](int depth) -> Ref* {
        // From depth 5 on, the remainder by 4 leaves cases 0 to 3, which have no children, so the
        // recursion ends. A draw of 7 there becomes 3, an Opaque, while nearer the root it makes a
        // dictionary with text keys.
        const size_t chosen = depth > 4 ? kind(random) % 4 : kind(random);
        switch (chosen) {
            case 0:
            case 1:
                return String::create(texts[text(random)]);
            case 2:
                return Integer::create(static_cast<int>(number(random)));
            case 3:
                return Opaque::create();
            case 4:
            case 5: {
                Array* array = Array::create();
                for (size_t n = width(random); n > 0; --n) array->addObject(grow(depth + 1));
                return array;
            }
            case 6: {
                Dictionary* numbered = Dictionary::create();
                // Keys run from -1000000 to 1000000, so negative numbers and numbers of different
                // digit counts take part in the ordering of members.
                for (size_t n = width(random); n > 0; --n) numbered->setObject(grow(depth + 1), number(random));
                return numbered;
            }
            default: {
                Dictionary* dictionary = Dictionary::create();
                for (size_t n = width(random); n > 0; --n) dictionary->setObject(grow(depth + 1), texts[text(random)]);
                // A removed member leaves a hole in the entries until they are closed.
                if (dictionary->count() > 1) dictionary->removeObjectForKey(dictionary->textKeys().front());
                return dictionary;
            }
        }
    };
    for (int round = 0; round < 3000; ++round) {
        Ref* tree = grow(0);
        ASSERT_EQ(KX::KXCompactJson::write(tree), byTheLibrary(tree)) << byTheLibrary(tree);
    }
    // These expectations are spelled out, not taken from the library: a null tree and an empty
    // dictionary both become null, while an empty array keeps its brackets.
    EXPECT_EQ(KX::KXCompactJson::write(nullptr), "null\n");
    EXPECT_EQ(KX::KXCompactJson::write(Dictionary::create()), "null\n");
    EXPECT_EQ(KX::KXCompactJson::write(Array::create()), "[]\n");
}
