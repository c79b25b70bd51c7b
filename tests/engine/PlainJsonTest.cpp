// The engine's plain JSON reader answers as the JSON library does for every
// document it takes, and declines the rest; the packaged skeletons and
// timeline descriptions are all plain.
#include "engine/PlainJson.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "support/EngineTest.h"

namespace {

// Gives the reference answer. The builder keeps its default settings, under which the library also
// takes comments, so it reads more than the plain reader does. The error text is dropped: callers
// see only the result, and root is of use only when that is true.
bool libraryReads(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &root, &errors);
}

// "" when both trees answer alike; else where they part.
std::string difference(const eng::PlainJson& plain, const Json::Value& library, const std::string& at = "root") {
    // Kinds are compared first, so the checks below need to ask only the plain side. isInt depends
    // on the value, not the spelling: 1e3 and 1.0 are whole and in range, so they count as int,
    // while 4294967296 does not.
    if (plain.isNull() != library.isNull() || plain.isObject() != library.isObject() ||
        plain.isArray() != library.isArray() || plain.isString() != library.isString() ||
        plain.isNumeric() != library.isNumeric() || plain.isInt() != library.isInt())
        return at + ": kinds differ";
    if (plain.isString() && plain.asString() != library.asString()) return at + ": texts differ";
    // Compared exactly, with no tolerance, so both must round a decimal to the same double and
    // float. asInt is asked only once isInt holds, because the library refuses to convert a number
    // outside the int range.
    if (plain.isNumeric() && (plain.asDouble() != library.asDouble() || plain.asFloat() != library.asFloat() ||
                              (plain.isInt() && plain.asInt() != library.asInt())))
        return at + ": numbers differ";
    if (plain.isObject()) {
        // The library lists names sorted and once each, so this also checks order and duplicates:
        // {"k": 1, "k": 2, "K": 3} must give K, then k, and the value check below then expects 2
        // for k.
        if (plain.getMemberNames() != library.getMemberNames()) return at + ": member names differ";
        for (const std::string& name : plain.getMemberNames()) {
            if (!plain.isMember(name)) return at + ": " + name + " is not a member";
            // The path grows with the depth, as in root.z.y, and the first difference found ends
            // the whole comparison.
            std::string d = difference(plain[name], library[name], at + "." + name);
            if (!d.empty()) return d;
        }
        if (!plain["no such member"].isNull()) return at + ": an absent member is not null";
    }
    if (plain.isArray()) {
        // Equal lengths keep library[i] in range in the loop, which walks the plain side by
        // iterator and the library by index.
        if (plain.size() != library.size()) return at + ": lengths differ";
        Json::ArrayIndex i = 0;
        for (const eng::PlainJson& element : plain) {
            std::string d = difference(element, library[i], at + "[" + std::to_string(i) + "]");
            if (!d.empty()) return d;
            ++i;
        }
    }
    return "";
}

TEST(PlainJson, ItAnswersAsTheLibraryForPlainDocumentsAndDeclinesTheRest) {
    struct Case {
        const char* text;
        bool plain;
    } cases[] = {
        {R"({"b": 1, "a": [true, false, null, -7, 0, 2.5, -0.25, 1e3, 1.0, 4294967296, 2147483647, -2147483648]})",
         true},
        {R"({"z": {"y": [], "x": {}}, "": "", "a b": "q\" \\ \/ \b\f\n\r\t"})", true},
        {R"({"k": 1, "k": 2, "K": 3})", true},
        {" \r\n\t[[[]], {}, \"\", 12345678901234567890, 1E-2]  ", true},
        {R"({"a": 1,})", false},
        {R"([1,])", false},
        {"// a note\n{\"a\": 1}", false},
        {R"({"a": 1 /* a note */})", false},
        {R"({"a": 1} and more)", false},
        {R"(["\u0041"])", false},
        {R"([0123])", false},
        {R"([-0])", false},
        {R"([1e400])", false},
        {R"([1.])", false},
        {"{\"tab\": \"a\tb\"}", false},
        {R"({"a": tru})", false},
        {R"({"a" 1})", false},
        {"\"a string\"", false},
        {"7", false},
        {"   ", false},
        {"[\"unterminated", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        eng::PlainJson plain;
        ASSERT_EQ(eng::PlainJson::parse(c.text, plain), c.plain);
        if (!c.plain) {
            // A declined document must leave nothing half read: {"a": 1,} fails only after its
            // first member.
            EXPECT_TRUE(plain.isNull());
            continue;
        }
        Json::Value library;
        ASSERT_TRUE(libraryReads(c.text, library));
        EXPECT_EQ(difference(plain, library), "");
    }
}

class PlainJsonPackagedTest : public kxtest::EngineTest {};

TEST_F(PlainJsonPackagedTest, EveryPackagedSkeletonAndTimelineDescriptionIsPlain) {
    int documents = 0;
    // A std::function, so that the lambda can call itself by name. It returns void because the
    // ASSERT macros leave through a bare return; a failed one ends only the current call of walk.
    std::function<void(const std::string&)> walk = [&](const std::string& folder) {
        DIR* dir = ::opendir(folder.c_str());
        ASSERT_NE(dir, nullptr) << folder;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // Without this the walk would enter the same folder, or its parent, again and again.
            if (name == "." || name == "..") continue;
            const std::string path = folder + "/" + name;
            if (entry->d_type == DT_DIR) {
                walk(path);
                continue;
            }
            // The skeleton files sit beside their atlases; the timelines end in ".gaf.json".
            const bool timeline = name.size() > 9 && name.compare(name.size() - 9, 9, ".gaf.json") == 0;
            // Turns hero.json into hero.atlas. This is computed before the ending is known, but
            // the folder's own name is longer than five characters, so the subtraction can't wrap.
            const std::string atlas = path.substr(0, path.size() - 5) + ".atlas";
            std::ifstream atlasFile(atlas);
            // A timeline is taken by its name alone, any other .json only if its atlas could be
            // opened. The rest need not be plain and are passed over.
            if (!timeline && !(name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0 && atlasFile))
                continue;
            std::ifstream in(path, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            eng::PlainJson plain;
            ASSERT_TRUE(eng::PlainJson::parse(text.str(), plain)) << path;
            Json::Value library;
            ASSERT_TRUE(libraryReads(text.str(), library)) << path;
            EXPECT_EQ(difference(plain, library), "") << path;
            ++documents;
        }
        ::closedir(dir);
    };
    for (const char* folder : {"/EngineResources", "/ShellResources", "/BallAnimations"})
        walk(kxtest::resourcesDir() + folder);
    // Guards against passing on nothing: if the folders were empty or the filter matched no file,
    // every check above would be skipped.
    EXPECT_GT(documents, 30);
}

}  // namespace
