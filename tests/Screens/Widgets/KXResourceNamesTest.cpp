/*
 * Checks the two name filters and the sprite factory that applies the first of them. One filter
 * accepts relative paths that stay inside the resource folders, the other accepts single names
 * made of a small set of characters. A refusal is reported by the return value and by a log line,
 * so the log is cleared before each check.
 */
#include <gtest/gtest.h>

#include "Classes/Screens/Widgets/KXResourceNames.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/Sprite.h"

namespace {

using KXResourceNamesTest = kxtest::WidgetTest;

TEST_F(KXResourceNamesTest, NamesOutsideTheResourceFoldersAreRefusedWithALogLine) {
    struct Case {
        const char* name;
        bool safe;
    } cases[] = {
        {"PANEL_Help.png", true},
        {"Indicators/PageDot_Selected_Popup.png", true},
        {"shots..png", true},
        {"..hidden/a.png", true},
        {"", false},
        {"/etc/passwd", false},
        {"\\share\\a.png", false},
        {"C:/a.png", false},
        {"..", false},
        {"../a.png", false},
        {"Shots/../../a.png", false},
        {"Shots\\..\\a.png", false},
        {"Shots/..", false},
    };
    // Two dots are refused only as a whole path part, with either slash as separator: "shots..png"
    // and "..hidden/a.png" pass, "Shots/.." does not, even though it would end inside the folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs->clear();
        EXPECT_EQ(KXResourceNames::isSafeResourceName(c.name), c.safe);
        EXPECT_EQ(logs->lines().empty(), c.safe);
    }
}

// This filter looks at characters alone. ".." passes because dots are allowed, so a plain name is
// not automatically a safe resource name. Letters mean ASCII letters: the two UTF-8 bytes of an
// accented e are refused.
TEST_F(KXResourceNamesTest, APlainNameIsLettersDigitsUnderscoresDotsAndDashesOnly) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {
        {"switch_hit", true},
        {"bouncer_ramp", true},
        {"BTN_Skill-Level.2", true},
        {"..", true},
        {"", false},
        {"a/b", false},
        {"..\\a", false},
        {"a b", false},
        {"shot%s", false},
        {"caf\xc3\xa9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs->clear();
        EXPECT_EQ(KXResourceNames::isPlainName(c.name), c.plain);
        EXPECT_EQ(logs->lines().empty(), c.plain);
    }
}

TEST_F(KXResourceNamesTest, ARefusedNameShowsNothing) {
    EXPECT_NE(KXResourceNames::createSprite("PANEL_Help.png"), nullptr);
    logs->clear();
    EXPECT_EQ(KXResourceNames::createSprite("../ShellResources/iPhonehd/CommonAssets/PANEL_Help.png"), nullptr);
    EXPECT_TRUE(logs->hasLine(
        "Refused a picture name outside the resource folders: ../ShellResources/iPhonehd/CommonAssets/PANEL_Help.png"));
}

}  // namespace
