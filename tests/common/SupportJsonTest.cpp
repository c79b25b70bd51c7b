/*
 * Exercises the JSON helpers in both directions: text to tree, tree to text, and text to a file on
 * the writable path and back. Failures are checked twice over, by the null or false result and by
 * the line left in the fixture's log. A file is written under a temporary name, synced and renamed
 * over the old one, and several tests make one of those steps fail to see that the old content
 * stays. They swap the system calls in the shared FileSystemCalls object, so each of them has to
 * reset it before it ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <json/json.h>

#include <cerrno>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>

#include "KX-Common/Json/KXJson.h"
#include "KX-Common/Utilities/support.h"
#include "engine/FileSystemCalls.h"
#include "engine/FileUtils.h"
#include "support/EngineTest.h"

using namespace eng;

class SupportJsonTest : public kxtest::EngineTest {};

TEST_F(SupportJsonTest, ScalarsBecomeStringsAndNullsDisappear) {
    // Nulls are dropped, not stored: four members give a count of 3, and in the list "x" moves
    // from index 2 to index 1. A true becomes "1", so it can't be told from the number 1
    // afterwards.
    Dictionary* d = convertJsonStringToDictionary(R"({"a":1,"b":true,"c":null,"d":[1.5,null,"x"]})");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->count(), 3u);
    EXPECT_EQ(d->textForKey("a"), "1");
    EXPECT_EQ(d->textForKey("b"), "1");
    EXPECT_EQ(d->objectForKey("c"), nullptr);
    Array* list = d->get<Array>("d");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(list->at<String>(0)->getText(), "1.500000");
    EXPECT_EQ(list->at<String>(1)->getText(), "x");
}

TEST_F(SupportJsonTest, StrictTextIsOnlyWhatJsonAllows) {
    struct Case {
        // A std::string and not a plain pointer, because one case has a NUL in the middle. Its
        // length of 17 is two objects of 8 characters and the NUL between them.
        std::string text;
        // The last two cases hold forbidden number forms inside strings, where they are plain
        // text. The escaped quote must not be taken for the end of the string, or the "2." after
        // it would be refused.
        bool accepted;
    } cases[] = {
        {R"({"a": [0, -0, 12, -3.25, 1e5, 2E-3, 0.5e+2, "x\ty\u0001"]})", true},
        {" \t\r\n{\"a\": 1}\r\n", true},
        // The library reads a NUL as the end of the text.
        {std::string("{\"a\": 1}\0{\"b\": 2}", 17), false},
        {"{\"a\":\x01 1}", false},
        {"{\"a\": \"tab\tinside\"}", false},
        {"{\"a\": \"line\nbreak\"}", false},
        {R"({"a": 012})", false},
        {R"({"a": +1})", false},
        {R"({"a": 2.})", false},
        {R"({"a": .5})", false},
        {R"({"a": 1e})", false},
        {R"({"a": -})", false},
        {R"({"a": 00})", false},
        {R"({"a": "012 and +1 and 2. inside a string"})", true},
        {R"({"a": "an escaped \" quote, then 2."})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Json::Value root;
        std::string errors;
        EXPECT_EQ(KX::KXJson::ParseStrictText(c.text, root, errors), c.accepted) << errors;
    }
}

TEST_F(SupportJsonTest, NumbersConvertByTheirJsonKind) {
    struct Case {
        const char* json;
        // The way a number is written decides its text. A fraction or an exponent makes it a real
        // with six decimals, so 2e1 becomes "20.000000" and 1e-7 shrinks to "0.000000"; a plain
        // integer keeps all its digits.
        const char* text;
    } cases[] = {
        {"3", "3"},
        {"-3", "-3"},
        {"3.0", "3.000000"},
        {"2e1", "20.000000"},
        {"1e-7", "0.000000"},
        {"false", "0"},
        {"4294967296", "4294967296"},  // past 32 bits, printed in full
        {"-9000000000", "-9000000000"},
        {"18446744073709551615", "18446744073709551615"},
    };
    for (const auto& c : cases) {
        // The brackets turn a bare value into a document with an array at its root, so "3" is read
        // as [3].
        Array* a = convertJsonStringToArray(std::string("[") + c.json + "]");
        ASSERT_NE(a, nullptr) << c.json;
        ASSERT_EQ(a->count(), 1u) << c.json;
        EXPECT_EQ(a->at<String>(0)->getText(), c.text) << c.json;
    }
}

TEST_F(SupportJsonTest, BadTextGivesNoTreeAndALogLine) {
    EXPECT_EQ(convertJsonStringToDictionary(""), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to convertJsonStringToDictionary routine."));
    // The cast picks the overload that takes a C string, as a bare nullptr does not name one.
    EXPECT_EQ(convertJsonStringToDictionary(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(convertJsonStringToDictionary("{\"a\":"), nullptr);
    EXPECT_TRUE(logs->contains(
        "ERROR: convertJsonStringToDictionary failed to parse the input JSON string.\nError message - "));
    EXPECT_EQ(convertJsonStringToArray("[1,"), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: convertJsonStringToArray routine failed to parse the input JSON string."));
    // This text parses without error, but its root is null, so it is reported by the assert line
    // and not by the parse message above.
    EXPECT_EQ(convertJsonStringToDictionary("null"), nullptr);
    EXPECT_TRUE(logs->hasLine("Assert failed: FATAL ERROR: Failed to get the root object from the parsed json"));
    // Nesting past the reader's depth limit must not escape as an exception.
    EXPECT_EQ(convertJsonStringToArray(std::string(5000, '[') + std::string(5000, ']')), nullptr);
    // A root of the other kind.
    EXPECT_EQ(convertJsonStringToDictionary("[1]"), nullptr);
    EXPECT_EQ(convertJsonStringToArray("{}"), nullptr);
}

TEST_F(SupportJsonTest, WritingSortsKeysAndEmptyDictionariesBecomeNull) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("2"), "b");
    d->setObject(Dictionary::create(), "a");
    // The keys go in as b, a and come out sorted. The empty dictionary is written as null, and
    // since reading drops nulls, a write and a read lose that member: only "b" is left in the copy
    // below.
    EXPECT_EQ(getJsonStringForData(d), "{\"a\":null,\"b\":\"2\"}\n");
    Dictionary* back = convertJsonStringToDictionary(getJsonStringForData(d));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->textKeys(), std::vector<std::string>{"b"});
    // This form ends without a newline, unlike the compact one.
    EXPECT_EQ(getFormattedJson(Dictionary::create()), "null");
    Array* empty = Array::create();
    EXPECT_EQ(getJsonStringForData(empty), "[]\n");
    EXPECT_NE(getStyledJsonStringForData(d).find("\n   \"b\" : \"2\""), std::string::npos);
}

// Flat dictionaries of texts (the analytics parameters) are written without
// the JSON library; the text must be its styled writer's, byte for byte, and
// anything that needs escaping or nesting is left to it.
TEST_F(SupportJsonTest, FlatTextsAreWrittenExactlyAsTheStyledWriterWritesThem) {
    // The library's own styled text, used as the reference. A null value is written as a default
    // Json::Value, that is, as null.
    auto styled = [](Ref* tree) {
        std::unique_ptr<Json::Value> value(KX::KXJson::SerializeCCObject(tree));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        Json::StyledWriter writer;
#pragma GCC diagnostic pop
        return writer.write(value ? *value : Json::Value());
    };
    std::mt19937 random(11u);
    // Besides plain characters it holds a quote, a backslash, control characters and the two bytes
    // of one UTF-8 letter. Bytes are drawn singly, so a text may contain half of that letter.
    const std::string alphabet = std::string("abcXYZ_019 .:/-{}[],") + '"' + '\\' + '\t' + '\n' + "\x7f\xc3\xa9";
    std::uniform_int_distribution<size_t> letter(0, alphabet.size() - 1), length(0, 12), members(1, 9);
    // Two draws of three are nonzero and make a round plain, so both the direct writing and the
    // library's get many rounds.
    std::uniform_int_distribution<int> plainOnly(0, 2);
    for (int round = 0; round < 2000; ++round) {
        Dictionary* d = Dictionary::create();
        const bool plain = plainOnly(random) != 0;
        auto text = [&] {
            std::string t;
            for (size_t n = length(random); n > 0; --n) {
                const char c = alphabet[letter(random)];
                // In a plain round unwanted characters are skipped, not drawn again, so a text may
                // come out shorter than its drawn length or empty. Bytes above 0x7f fail one of
                // the two bounds whether char is signed or not.
                if (!plain || (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')) t += c;
            }
            return t;
        };
        for (size_t n = members(random); n > 0; --n) d->setObject(String::create(text()), text());
        ASSERT_EQ(getStyledJsonStringForData(d), styled(d)) << getJsonStringForData(d);
    }
    Dictionary* nested = Dictionary::create();
    nested->setObject(String::create("1"), "z");
    nested->setObject(Dictionary::create(), "inner");
    Dictionary* numbered = Dictionary::create();
    // The keys 10 and 9 order differently as numbers and as text, so this tree shows whether the
    // members come out in the library's order.
    numbered->setObject(String::create("x"), 10);
    numbered->setObject(String::create("y"), 9);
    for (Ref* tree :
         std::initializer_list<Ref*>{nested, numbered, Dictionary::create(), Array::create(), String::create("a")})
        EXPECT_EQ(getStyledJsonStringForData(tree), styled(tree));
}

TEST_F(SupportJsonTest, ATreeSurvivesAWriteAndReadBack) {
    Dictionary* d = convertJsonStringToDictionary(R"({"levels":[{"id":"1","stars":"3"}],"name":"x","ok":"true"})");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(writeDataToJSONFile(getStyledJsonStringForData(d), "doc.json"));
    Dictionary* back = parseJSONFileAsDict("doc.json", "doc.json");
    ASSERT_NE(back, nullptr);
    // Sorted keys give equal trees equal text, so comparing the compact texts compares the trees.
    EXPECT_EQ(getJsonStringForData(back), getJsonStringForData(d));
}

TEST_F(SupportJsonTest, TwoNameReadsPreferTheWritableCopy) {
    std::string packagedDir = kxtest::makeTempDir();
    kxtest::writeFile(packagedDir + "userData.json", R"({"from":"package"})");
    // The packaged folder becomes the sole search path, and at first no writable copy exists, so
    // the read falls back to it. Once the writable file is made, the same call must return that
    // one.
    FileUtils::getInstance()->setSearchPaths({packagedDir});
    Dictionary* d = parseJSONFileAsDict("userData.json", "userData.json");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->textForKey("from"), "package");
    kxtest::writeFile(writable("userData.json"), R"({"from":"writable"})");
    EXPECT_EQ(parseJSONFileAsDict("userData.json", "userData.json")->textForKey("from"), "writable");
    // With no writable name the writable path is never looked at.
    EXPECT_EQ(parseJSONFileAsDict("userData.json", "")->textForKey("from"), "package");
    kxtest::removeTree(packagedDir);
}

TEST_F(SupportJsonTest, MissingDocumentsLogTheirName) {
    EXPECT_EQ(parseJSONFileAsDict("", ""), nullptr);
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to parseJSONFileAsDict routine in support.h"));
    // The log names the second argument, the writable name, and not the packaged one.
    EXPECT_EQ(parseJSONFileAsArray("nothing.json", "new_nothing.json"), nullptr);
    EXPECT_TRUE(logs->contains(
        "ERROR: getDataFromJson failed to read the file new_nothing.json.\nparseJSONFileAsArray has failed."));
}

TEST_F(SupportJsonTest, AWriteThatCannotCompleteKeepsTheOldFile) {
    ASSERT_TRUE(writeDataToJSONFile("old", "save.json"));
    EXPECT_EQ(kxtest::readFile(writable("save.json")), "old");
    // The folder in this path does not exist, so the write fails before any file is made, and the
    // log names the path as the caller gave it.
    EXPECT_FALSE(writeDataToJSONFile("new", "missing/dir/save.json"));
    EXPECT_TRUE(
        logs->contains("ERROR: writeDataToJSONFile failed to write to \"missing/dir/save.json\".\nError number: "));

    // A folder that cannot take the temporary file: the old file stays whole.
    if (geteuid() != 0) {
        // Without write permission on the folder no new file can be created in it, though the old
        // one can still be read.
        chmod(_writable.c_str(), 0555);
        EXPECT_FALSE(writeDataToJSONFile("new", "save.json"));
        // The permission is given back at once, so that files can be made and removed in the
        // folder again.
        chmod(_writable.c_str(), 0755);
    } else {
        // root ignores permissions; a directory squatting on the temporary name blocks it instead.
        mkdir(writable("save.json.kxpartial").c_str(), 0755);
        EXPECT_FALSE(writeDataToJSONFile("new", "save.json"));
        rmdir(writable("save.json.kxpartial").c_str());
    }
    EXPECT_EQ(kxtest::readFile(writable("save.json")), "old");
    EXPECT_FALSE(writeDataToJSONFile(nullptr, "x"));
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument(s) passed to writeDataToJSONFile"));
}

TEST_F(SupportJsonTest, AWriteWhoseSyncCloseOrRenameFailsReportsItAndKeepsTheOldFile) {
    struct Case {
        const char* step;
        int error;
    };
    // Each step fails with a different error number, so the number in the log proves that it came
    // from the step under test.
    const Case cases[] = {{"fsync", EIO}, {"close", ENOSPC}, {"rename", EXDEV}};
    FileSystemCalls* calls = FileSystemCalls::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Removes the failure set by the previous case; otherwise the write of "old" just below
        // would fail too.
        calls->resetForTests();
        ASSERT_TRUE(writeDataToJSONFile("old", "save.json"));
        const std::string step = c.step;
        const int error = c.error;
        // Fails as a system call does, with errno set and -1 returned.
        auto fail = [error] {
            errno = error;
            return -1;
        };
        if (step == "fsync") calls->setFsync([fail](int) { return fail(); });
        // The descriptor is closed all the same, as a failed close leaves it.
        if (step == "close") calls->setClose([fail](int fd) { return ::close(fd), fail(); });
        if (step == "rename") calls->setRename([fail](const char*, const char*) { return fail(); });
        logs->clear();
        // Cleared so that a value left from earlier can't satisfy the errno check below.
        errno = 0;

        EXPECT_FALSE(writeDataToJSONFile("new", "save.json"));
        // The caller reads errno after the function returns, so neither the logging nor the
        // removal of the temporary file may leave another value in it.
        EXPECT_EQ(errno, c.error);
        EXPECT_TRUE(logs->contains("ERROR: writeDataToJSONFile failed to write to \"save.json\".\nError number: " +
                                   std::to_string(c.error)));
        EXPECT_EQ(kxtest::readFile(writable("save.json")), "old");
        EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writable("save.json.kxpartial")));
    }
    calls->resetForTests();
    // With the real calls back, the same name can be written again, so the failed attempts left
    // nothing in the way.
    EXPECT_TRUE(writeDataToJSONFile("new", "save.json"));
    EXPECT_EQ(kxtest::readFile(writable("save.json")), "new");
}

TEST_F(SupportJsonTest, TextIsWrittenByItsLengthNulBytesIncluded) {
    // The length of 15 is 10 characters of JSON, the NUL and the 4 of "tail". A write that
    // measured the text as a C string would stop after 10.
    const std::string text("{\"a\": \"x\"}\0tail", 15);
    ASSERT_TRUE(writeDataToJSONFile(text, "bytes.json"));
    EXPECT_EQ(kxtest::readFile(writable("bytes.json")), text);
}

TEST_F(SupportJsonTest, AWriteSyncsItsFolderAfterTheRename) {
    // Each step as it happens: a synced descriptor by the path it names.
    std::vector<std::string> steps;
    // Finds a descriptor's path through its link under /proc/self/fd. readlink adds no terminating
    // NUL, so the string is built from the returned length; a failure gives "?", which then shows
    // up in the comparison.
    auto pathOf = [](int fd) {
        char path[4096] = {0};
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
        return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("?");
    };
    FileSystemCalls* calls = FileSystemCalls::getInstance();
    // The replacements note the step and then make the real call, so the file is truly written.
    calls->setFsync([&](int fd) {
        steps.push_back("fsync " + pathOf(fd));
        return ::fsync(fd);
    });
    calls->setRename([&](const char* from, const char* to) {
        steps.push_back("rename");
        return std::rename(from, to);
    });
    ASSERT_TRUE(writeDataToJSONFile("new", "save.json"));
    // The replacements hold references to steps and pathOf, so they must be gone before those
    // locals are.
    calls->resetForTests();
    // The links under /proc show resolved paths without a trailing slash, so the expected folder
    // is brought to the same form before comparing.
    std::string folder = _writable;
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    char real[4096] = {0};
    ASSERT_NE(realpath(folder.c_str(), real), nullptr);
    // The order is what protects the data: the content is on disk before the new name points to
    // it, and the folder is synced last because the rename is a change to the folder.
    EXPECT_EQ(steps, (std::vector<std::string>{"fsync " + std::string(real) + "/save.json.kxpartial", "rename",
                                               "fsync " + std::string(real)}));
}

TEST_F(SupportJsonTest, WritablePathFileFunctions) {
    ASSERT_TRUE(writeDataToJSONFile("{}", "a.json"));
    EXPECT_TRUE(doesFileExist("a.json", true));
    EXPECT_FALSE(doesFileExist("a.json", false));  // the writable path is not a search path
    // An empty name is refused before anything is moved, so a.json must still be there two lines
    // on.
    EXPECT_FALSE(renameFileOnWriteablePath("", "b.json"));
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument(s) passed to renameFileAtWriteablePath"));
    EXPECT_TRUE(doesFileExist("a.json", true));
    EXPECT_TRUE(renameFileOnWriteablePath("a.json", "b.json"));
    EXPECT_TRUE(doesFileExist("b.json", true));
    deleteFileAtWritablePath("b.json");
    EXPECT_TRUE(logs->contains("File successfully deleted at Path : " + writable("b.json")));
    // The second delete finds no file and reports it in the log.
    deleteFileAtWritablePath("b.json");
    EXPECT_TRUE(logs->contains("Error Deleting File : " + writable("b.json")));
    EXPECT_FALSE(doesFileExist(static_cast<const char*>(nullptr), true));
    EXPECT_TRUE(logs->contains("ERROR: Invalid input argument passed to doesFileExist"));
}
