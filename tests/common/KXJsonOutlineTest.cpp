/*
 * Checks an outline of a document, meaning the range and name of each element in one list, against
 * the trees the document reader builds from the same text. A table of small texts shows which ones
 * the outline accepts and which it refuses, and a packaged layout repeats the check on real data.
 * Accepted texts go through one helper, which cuts out each element by its range and reads it
 * alone. For a refused text only the false result is checked.
 */
#include "KX-Common/Json/KXJsonOutline.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KX-Common/Json/KXDocumentReader.h"
#include "support/EngineTest.h"
#include "support/TreeDifference.h"

namespace {

using KXJsonOutlineTest = kxtest::EngineTest;
using Reader = KX::KXDocumentReader;

// Every element of an outlined list, read alone, is the element the whole
// document gives; its name is the "screen" the whole gives.
void expectElementsReadAsInTheWhole(const std::string& text, const KX::KXJsonOutline& outline) {
    auto* whole = dynamic_cast<eng::Dictionary*>(Reader(Reader::Root::Any).readText(text));
    ASSERT_NE(whole, nullptr) << "an outlined document is one the reader takes";
    eng::Array* list = whole->get<eng::Array>("screens");
    // The list is null when "screens" is missing or is not an array, and the outline has to say
    // the same. {"screens": null} is outlined, yet has no array and no elements.
    ASSERT_EQ(list != nullptr, outline.hasArray());
    if (!list) return;
    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(list->count(), outline.elements().size());
    for (size_t i = 0; i < list->count(); ++i) {
        const KX::KXJsonOutline::Element& element = outline.elements()[i];
        // The range is half open: end is one past the last character, so begin 13 and end 14 cut
        // out a single one.
        eng::Ref* alone = Reader(Reader::Root::Any).readText(text.substr(element.begin, element.end - element.begin));
        EXPECT_EQ(kxtest::treeDifference(alone, list->getObjectAtIndex(i)), "") << "element " << i;
        auto* entry = dynamic_cast<eng::Dictionary*>(list->getObjectAtIndex(i));
        EXPECT_EQ(element.isObject, entry != nullptr);
        auto* name = entry ? entry->get<eng::String>("screen") : nullptr;
        EXPECT_EQ(element.hasName, name != nullptr) << "element " << i;
        if (name) {
            EXPECT_EQ(element.name, name->getText());
        }
    }
}

TEST_F(KXJsonOutlineTest, OutlinesStandardJsonAndRefusesWhatItCannotVouchFor) {
    struct Case {
        // Numbers are judged by their final size, not by the exponent alone: 12.5e306 is 1.25e307
        // and fits a double, while 100000000000000000000e290 is 1e310 and is refused. Zero passes
        // with any exponent.
        const char* text;
        bool outlined;
        // Null entries are not counted: the first case writes six entries, the last one null, and
        // expects 5, as the reader drops nulls from its list too.
        size_t elements;
    } cases[] = {
        {R"({"screens": [{"screen": "a", "assets": [{"name": "x"}]}, {"assets": []}, "text", 3, [1], null]})", true, 5},
        {R"( {"other": {"screens": []}, "screens": [], "z": [1, 2.5e-3, -0, true, false, null]} )", true, 0},
        {R"({"screens": [{"screen": "a", "v": "q\" \\ \/ \b\f\n\r\t \u00e9 \ud83d\ude00"}]})", true, 1},
        {R"({"screens": [{"screen": "a", "k": 1, "k": 2, "deep": {"k": [{"k": 3}]}}]})", true, 1},
        {R"({"screens": [{"screen": "a", "n": 12345678901234567890, "r": 1e300, "s": -2.5E-300}]})", true, 1},
        // The magnitude is told by the first significant digit, wherever it stands.
        {R"({"screens": [12.5e306, 0.00000001e-299, -0.0e999999999999, 0e-400]})", true, 4},
        {R"({"screens": {"screen": "a"}})", true, 0},
        {R"({"list": [{"screen": "a"}]})", true, 0},
        {R"({"screens": null})", true, 0},
        {R"({"screens": [{"screen": "a", "n": [01]}]})", false, 0},
        {R"({"screens": [{"screen": "a", "r": 1e400}]})", false, 0},
        {R"({"screens": [{"screen": "a", "r": 1e-400}]})", false, 0},
        {R"({"screens": [1234567890123456789012345678901234567890e300]})", false, 0},
        {R"({"screens": [100000000000000000000e290]})", false, 0},
        {R"({"screens": [0.00000000001e-300]})", false, 0},
        {R"({"screens": [1e99999999999999999999999]})", false, 0},
        {R"({"screens": [-1.5e]})", false, 0},
        {R"({"screens": ["\ud800"]})", false, 0},
        {R"({"screens": ["\udc00 \ud83d"]})", false, 0},
        {R"({"screens": ["\ud83d\u0041"]})", false, 0},
        {R"({"screens": [{"screen": "\u0061"}]})", false, 0},
        {R"({"screens": [{"scr\u0065en": "a"}]})", false, 0},
        {R"({"screens": [{"screen": 7}]})", false, 0},
        {R"({"screens": [{"screen": "a", "screen": "b"}]})", false, 0},
        {R"({"screens": [], "screens": []})", false, 0},
        {R"({"screens": []} x)", false, 0},
        {R"([{"screen": "a"}])", false, 0},
        {"// note\n{\"screens\": []}", false, 0},
        {R"({"screens": [1,]})", false, 0},
        {R"({"screens": [tru]})", false, 0},
        {R"({"screens": ["a\u00g0"]})", false, 0},
        {"{\"screens\": [\"a\tb\"]}", false, 0},
        {R"({"screens": [1.]})", false, 0},
        {R"({"screens": [)", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KX::KXJsonOutline outline;
        ASSERT_EQ(outline.read(c.text, "screens", "screen"), c.outlined);
        if (!c.outlined) continue;
        EXPECT_EQ(outline.elements().size(), c.elements);
        expectElementsReadAsInTheWhole(c.text, outline);
        // Frees the trees of this case, so it has to follow the last use of them.
        eng::AutoreleasePool::drain();
    }
}

TEST_F(KXJsonOutlineTest, ThePackagedLayoutIsOutlinedAndEachEntryReadsAsInTheWhole) {
    std::ifstream in(kxtest::resourcesDir() + "/ShellResources/iPhonehd/adaptive_menu_layout.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    KX::KXJsonOutline outline;
    ASSERT_TRUE(outline.read(text.str(), "screens", "screen"));
    // The helper returns quietly when there is no list, so this check and the floor below make
    // sure that elements really get compared.
    ASSERT_TRUE(outline.hasArray());
    EXPECT_GT(outline.elements().size(), 50u);
    expectElementsReadAsInTheWhole(text.str(), outline);
}

}  // namespace
