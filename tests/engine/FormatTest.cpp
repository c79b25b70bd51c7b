/*
 * Checks that formatted text comes back whole at any length from the engine, but cut at 1023
 * characters by the game helper.
 */
#include "engine/Format.h"

#include <gtest/gtest.h>

#include "KX-Common/Utilities/support.h"
#include "engine/String.h"
#include "support/EngineTest.h"

class FormatTest : public kxtest::EngineTest {};

TEST_F(FormatTest, FormatsTextOfAnyLength) {
    const std::string longWord(5000, 'x');
    EXPECT_EQ(eng::format("%s-%d", longWord.c_str(), 7), longWord + "-7");
    EXPECT_EQ(eng::format("%s", ""), "");
    EXPECT_EQ(eng::String::createWithFormat("%s", longWord.c_str())->getText(), longWord);
}

// The game's two formatted helpers keep their 1023-character limit.
TEST_F(FormatTest, GameHelpersStopAt1023Characters) {
    const std::string longWord(2000, 'y');
    EXPECT_EQ(FormattedString("%s", longWord.c_str())->getText(), longWord.substr(0, 1023));
    char* buffer = FormatttedStringForAnimHelper("%s!", "ball");
    EXPECT_STREQ(buffer, "ball!");
    // The helper returns an array made for the caller, who must free it with delete[].
    delete[] buffer;
}
