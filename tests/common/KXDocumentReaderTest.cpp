/*
 * Drives the document reader through its failures and checks what reaches the log. One helper sets
 * up a reader with a different line for each failing step, so the log alone tells which step
 * stopped the read. The fixture's shared log is cleared before each case of the table, which lets
 * the tests count lines as well as look for them.
 */
#include "KX-Common/Json/KXDocumentReader.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

using Reader = KX::KXDocumentReader;

class KXDocumentReaderTest : public kxtest::EngineTest {
protected:
    // The %s takes the name of the file tried; text passed in directly has no name, so an empty
    // text logs "unreadable <>".
    static Reader reader(Reader::Root root) {
        return Reader(root)
            .ifUnreadable(KX_DOCUMENT_LOG("unreadable <%s>"))
            .ifUnparsable(KX_DOCUMENT_LOG("unparsable"))
            .ifNullRoot(KX_DOCUMENT_ASSERT("null root"))
            .ifWrongRoot(KX_DOCUMENT_LOG("wrong root"));
    }
};

// Each step that fails writes its own line, and only that one.
TEST_F(KXDocumentReaderTest, EachFailingStepWritesTheCallersLine) {
    struct Case {
        Reader::Root root;
        const char* text;
        const char* line;  // null: the tree comes back
    } cases[] = {
        {Reader::Root::Object, R"({"a":"1"})", nullptr}, {Reader::Root::Array, R"([1])", nullptr},
        {Reader::Root::Any, R"([1])", nullptr},          {Reader::Root::Object, "", "unreadable <>"},
        {Reader::Root::Object, "{", "unparsable"},       {Reader::Root::Object, "null", "Assert failed: null root"},
        {Reader::Root::Object, "[1]", "wrong root"},     {Reader::Root::Array, "{}", "wrong root"},
    };
    for (const auto& c : cases) {
        logs->clear();
        eng::Ref* tree = reader(c.root).readText(c.text);
        EXPECT_EQ(tree == nullptr, c.line != nullptr) << c.text;
        if (c.line) {
            EXPECT_TRUE(logs->hasLine(c.line)) << c.text;
            // The assert handler writes two lines where the log handler writes one. The first
            // letter of "Assert failed" picks the case out.
            EXPECT_EQ(logs->lines().size(), c.line[0] == 'A' ? 2u : 1u) << c.text;
        } else {
            EXPECT_TRUE(logs->lines().empty()) << c.text;
        }
    }
}

// The refreshed copy on the writable path wins; the log names the file it tried.
TEST_F(KXDocumentReaderTest, ReadsTheWritableCopyFirstAndNamesTheMissingFile) {
    kxtest::writeFile(writable("doc.json"), R"({"from":"writable"})");
    // The unchecked cast relies on Root::Object, which turns away a root of another kind.
    auto* tree = static_cast<eng::Dictionary*>(reader(Reader::Root::Object).readFile("doc.json", "doc.json"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->textForKey("from"), "writable");

    EXPECT_EQ(reader(Reader::Root::Object).readFile("absent.json", "absent.json"), nullptr);
    EXPECT_TRUE(logs->hasLine("unreadable <absent.json>"));
}

TEST_F(KXDocumentReaderTest, KeepsTheParsersMessagesForTheCaller) {
    std::string errors;
    // This reader is given no failure lines, so the parser's message goes to the caller's string
    // and the log must stay empty.
    EXPECT_EQ(Reader(Reader::Root::Object).keepErrors(&errors).readText("{\"a\":"), nullptr);
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(logs->lines().empty());
}
