/*
 * Checks the table that ties screen values to layout names, in both directions and at its edges.
 * The two conversions are not exact inverses: some values have no text, and some texts lead to a
 * value that does not give them back. The tests pin those exceptions by number, so a renumbered
 * screen shows up here.
 */
#include "Classes/Screens/ScreenName.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ScreenNameTest, EveryScreenTextConvertsBackToItsValue) {
    // Values left out of the round trip: 0, 6, 7 and 22 give an empty text, while 26 has a text
    // that converts to 0.
    const std::set<int32_t> oneWay = {0, 6, 7, 22, 26};
    for (int32_t v = 0; v < kScreenNameCount; ++v) {
        if (oneWay.count(v)) continue;
        const std::string text = screenTypeToString(static_cast<ScreenName>(v));
        EXPECT_FALSE(text.empty()) << v;
        EXPECT_EQ(stringToScreenType(text), v) << text;
    }
}

TEST(ScreenNameTest, TextsOutsideTheTableAndOneWayTexts) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Matching is exact: a capital or a trailing space turns "settings" from 5 into 0. Two texts
    // may share a value, as both main menu names give 2.
    const Case cases[] = {
        {"main_menu", 2},
        {"main_menu_screen", 2},
        {"credits", 6},
        {"disclaimer", 7},
        {"partnership_batting_scorecard", 0},
        {"Settings", 0},
        {"settings ", 0},
        {"", 0},
        {"close_screen", 8},
        {"settings", 5},
        {"partnership_unlocked_splash", 44},
    };
    for (const Case& c : cases) EXPECT_EQ(stringToScreenType(c.text), c.value) << '"' << c.text << '"';
}

TEST(ScreenNameTest, ValuesWithoutTextGiveTheEmptyText) {
    for (int32_t v : {0, 6, 7, 22, 45, -1, 1000}) EXPECT_EQ(screenTypeToString(static_cast<ScreenName>(v)), "") << v;
    EXPECT_EQ(screenTypeToString(SCREEN_PARTNERSHIP_BATTING_SCORECARD), "partnership_batting_scorecard");
}

TEST(ScreenNameTest, TableHasOneRowPerValueWithItsLayoutName) {
    const ScreenEntry* rows = screenEntries();
    for (int32_t v = 0; v < kScreenNameCount; ++v) {
        EXPECT_EQ(rows[v].value, v);
        EXPECT_EQ(screenEntryFor(static_cast<ScreenName>(v)), &rows[v]);
        // Rows 6 and 7 do have layout names, checked below, though their values convert to an
        // empty text.
        if (v != 6 && v != 7) {
            EXPECT_EQ(screenTypeToString(rows[v].value), rows[v].layoutName) << v;
        }
    }
    EXPECT_STREQ(rows[SCREEN_CREDITS].layoutName, "credits");
    EXPECT_STREQ(rows[SCREEN_DISCLAIMER].layoutName, "disclaimer");
    EXPECT_STREQ(rows[SCREEN_CLOSE].className, "");
    EXPECT_STREQ(rows[SCREEN_NOTIFICATION_POPUP].className, "KXNotificationPopup");
    // 45 is the first value past the last row, and -1 lies before the first; both must give null
    // rather than a neighbouring address.
    EXPECT_EQ(screenEntryFor(static_cast<ScreenName>(45)), nullptr);
    EXPECT_EQ(screenEntryFor(static_cast<ScreenName>(-1)), nullptr);
}

}  // namespace
