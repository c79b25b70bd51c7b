// Copy texts written as formats get their typed arguments in order; nothing
// else in them is ever read as a conversion.
#include <gtest/gtest.h>

#include "Classes/Screens/Widgets/CopyTextFormat.h"

namespace {

// Conversions take the arguments from left to right, and the first one that is unsupported, has no
// argument left or meets the wrong type ends the replacing: the rest is copied as written. So "%s
// and %x%s" with A and B gives "A and %x%s", although B is still free for the last %s. "%%" needs
// no argument and becomes "%", and %u prints -3 with its sign.
TEST(CopyTextFormat, OnlyConversionsThatMatchTheNextArgumentAreReplaced) {
    struct Case {
        const char* format;
        std::vector<CopyTextArgument> arguments;
        const char* shown;
    } const cases[] = {
        {"%s NEEDS MORE DOLLARS FOR THE %s UPGRADE.",
         {"Orsel", "Power"},
         "Orsel NEEDS MORE DOLLARS FOR THE Power UPGRADE."},
        {"UNLOCK %s WITH %u MORE POINTS FOR %s", {"SCOOP", -3, "Tavin"}, "UNLOCK SCOOP WITH -3 MORE POINTS FOR Tavin"},
        {"%s has %d%% of %i", {"A", 50, 7}, "A has 50% of 7"},
        {"no conversions at all", {"unused"}, "no conversions at all"},
        {"%s only", {"A", "B"}, "A only"},
        {"%n%s%s%s", {"Orsel", "Power"}, "%n%s%s%s"},
        {"%s%s%s", {"Orsel", "Power"}, "OrselPower%s"},
        {"%d first", {"Orsel"}, "%d first"},
        {"%s then %5s", {"A", "B"}, "A then %5s"},
        {"%s and %x%s", {"A", "B"}, "A and %x%s"},
        {"ends in %", {}, "ends in %"},
        {"", {"A"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(formatCopyText(c.format, c.arguments), c.shown) << c.format;
}

}  // namespace
