/*
 * Spot-checks the texts that level, HUD, scorecard and star unit values map to, letter case
 * included, and the empty text given for values outside the enums.
 */
#include <gtest/gtest.h>

#include "KX-Common/DataModels/LevelEnums.h"

TEST(LevelEnums, TextsAreTheDocumentsExactTexts) {
    EXPECT_STREQ(levelTypeText(LEVEL_TYPE_TUTORIAL), "");
    EXPECT_STREQ(levelTypeText(LEVEL_TYPE_INFINITE_PARTNERSHIP), "infinite_partnership");
    EXPECT_STREQ(levelTypeText(LEVEL_TYPE_SIX_DERBY), "six_derby");
    EXPECT_STREQ(levelTypeText(LEVEL_TYPE_INDIVIDUAL_SLOG_EITHER), "individual_slog_either");
    // An unknown value must give an empty string and not null, which EXPECT_STREQ tells apart.
    // Since the tutorial type is empty too, an empty text does not prove a value invalid.
    EXPECT_STREQ(levelTypeText(static_cast<level_type>(18)), "");
    EXPECT_STREQ(hudTypeText(HUD_T1_STANDARD), "HUD_T1_standard");
    EXPECT_STREQ(hudTypeText(HUD_T2_LEADERBOARD_LMS), "HUD_T2_leaderboard_lms");
    EXPECT_STREQ(hudTypeText(static_cast<hud_type>(-1)), "");
    EXPECT_STREQ(scorecardTypeText(SCORECARD_T2_STANDARD), "SCORECARD_T2_standard");
    EXPECT_STREQ(starThresholdUnitText(STAR_UNIT_WICKETS_REMAINING), "wickets_remaining");
    EXPECT_STREQ(starThresholdUnitText(STAR_UNIT_NONE), "");
}
