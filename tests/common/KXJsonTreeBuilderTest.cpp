/*
 * Compares a builder that goes straight from text to tree with the longer route through the JSON
 * library's values. The builder may decline a text by returning null, and a table fixes which
 * texts it takes. Whether it takes one or not, the document reader must give the same tree as the
 * long route, or none where that gives none. The packaged documents must all be taken by the
 * builder itself.
 */
#include "KX-Common/Json/KXJsonTreeBuilder.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Json/KXJson.h"
#include "support/EngineTest.h"
#include "support/TreeDifference.h"

namespace {

using Builder = KX::KXJsonTreeBuilder;
using Reader = KX::KXDocumentReader;

// The tree the JSON library's value tree converts to, or null when it does not parse.
eng::Ref* longWay(const std::string& text) {
    Json::Value root;
    std::string errors;
    return KX::KXJson::ParseText(text, root, errors) ? KX::KXJson::ParseJsonObject(root) : nullptr;
}

using kxtest::treeDifference;

using KXJsonTreeBuilderTest = kxtest::EngineTest;

// Whatever the builder takes comes out as the long way builds it; what it
// declines, the reader still reads the long way.
TEST_F(KXJsonTreeBuilderTest, ItBuildsPlainDocumentsAsTheLongWayAndLeavesTheRestToIt) {
    struct Case {
        const char* text;
        bool built;
    } cases[] = {
        {R"({"b": 1, "a": [true, false, null, -7, 0, 123456789012345678], "c": {"z": "x", "y": ""}})", true},
        {R"([1.5, -0.25, 2e3, 1E-2, -0.0, 1.0e+2, 0.1])", true},
        {R"({"esc": "q\" b\\ s\/ \b\f\n\r\t", "k\"ey": "v"})", true},
        {" \r\n\t{\"n\": null, \"e\": {}, \"a\": [], \"m\": [null]}  \n", true},
        {R"({"b": 1, "B": 2, "a": 3, "\u00e9": 4, "aa": 5, "": 6, "a b": 7})", false},
        {"{\"b\": 1, \"B\": 2, \"a\": 3, \"\xc3\xa9\": 4, \"aa\": 5, \"\": 6, \"a b\": 7}", true},
        {R"([[[]], {}, "", -999999999999999999])", true},
        {R"({"a": 1,})", false},
        {R"([1,])", false},
        {"// a note\n{\"a\": 1}", false},
        {R"({"a": 1 /* a note */})", false},
        {R"({"a": 1} and more)", false},
        {R"({"a": 1, "a": null, "b": 2})", false},
        {R"(["\u0041\ud83d\ude00"])", false},
        {R"([0123, -0, 12345678901234567890, -1234567890123456789])", false},
        {R"([1e400, 1e-400])", false},
        {"\xef\xbb\xbf{\"a\": 1}", false},
        {"\"a string\"", false},
        {"7", false},
        {"null", false},
        {"   ", false},
        {"{\"tab\": \"a\tb\"}", false},
        {R"({"a": tru})", false},
        {R"({"a": truex})", false},
        {R"({"a" 1})", false},
        {R"([1 2])", false},
        {R"({"a": [1, {"b": }]})", false},
        {"[\"unterminated", false},
        {R"({"a": -})", false},
        {R"([1., .5, 1e])", false},
    };
    for (const auto& c : cases) {
        eng::Ref* built = Builder::build(c.text);
        EXPECT_EQ(built != nullptr, c.built) << c.text;
        eng::Ref* expected = longWay(c.text);
        if (built) {
            EXPECT_EQ(treeDifference(built, expected), "") << c.text;
        }
        // The reader is held to the long way for declined texts as well, so a decline must not
        // change what a caller gets.
        eng::Ref* read = Reader(Reader::Root::Any).readText(c.text);
        EXPECT_EQ(read != nullptr, expected != nullptr) << c.text;
        if (read && expected) {
            EXPECT_EQ(treeDifference(read, expected), "") << c.text;
        }
        // Releases the trees of this case; built, expected and read may not be used after it.
        eng::AutoreleasePool::drain();
    }
}

TEST_F(KXJsonTreeBuilderTest, EveryPackagedDocumentIsBuiltWithoutTheLongWay) {
    const std::string folder = kxtest::resourcesDir() + "/json/";
    DIR* dir = ::opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    int documents = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The length is tested first because size() - 5 is unsigned and would wrap for a short
        // name such as "..", making compare throw.
        if (name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
        std::ifstream in(folder + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        eng::Ref* built = Builder::build(text.str());
        // A null here means the builder declined a packaged document, which the reader would
        // otherwise hide by taking the long way.
        ASSERT_NE(built, nullptr) << name;
        EXPECT_EQ(treeDifference(built, longWay(text.str())), "") << name;
        eng::AutoreleasePool::drain();
        ++documents;
    }
    ::closedir(dir);
    // Keeps the test from passing on a folder with few or no documents.
    EXPECT_GT(documents, 20);
}

}  // namespace
