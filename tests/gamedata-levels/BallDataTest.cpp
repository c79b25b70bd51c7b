// One hitting-matrix row.
#include "Classes/GameDataUtility/BallData.h"
#include "gamedata-levels/GameDataTest.h"

namespace {

using kxtest::GameDataTest;

// Feeds BallData::create with inline JSON and checks how one row turns its keys into getters. The
// first test fills in every key it reads back, the second varies the stumps flag and then drops
// every key, and the third passes no dictionary at all. Rows come from the create call and are not
// deleted here, and the error text is read back through the fixture's logs object.
class BallDataTest : public GameDataTest {};

TEST_F(BallDataTest, RowKeepsItsTextsAndFrames) {
    // Each value in the row differs from the others, so a getter wired to the wrong key fails its
    // own line. PACE is a quoted text and comes back as text, while BALL_CODE and the distances
    // are numbers and come back unsigned.
    BallData* row = BallData::create(dict(R"({
        "STYLE": "fast", "PACE": "145", "LENGTH": "yorker", "LINE": "off", "MOVEMENT": "swing_in",
        "LEFT_BUTTON": "cover_drive", "RIGHT_BUTTON": "hit", "INCORRECT_BUTTON": "edge", "WRONG_BUTTON": "not_out",
        "NO_BUTTON": "miss", "BAD_TIMING": "mistimed", "GROUND": "straight_drive", "DEFENSIVE": "block",
        "FLAIR": "ramp", "TAIL_ENDER": "swipe", "LOFTED": "lofted_drive", "LOFTED_STYLISH": "stylish_mentry_lofted_on",
        "BALL_CODE": 1232, "BALL_BOUNCE": 30, "BALL_TO_STUMPS": 60, "BALL_SIX": 46, "BALL_WINDOW": 40,
        "BALL_TO_BAT": 52, "BALL_HIT_STUMPS": "TRUE"})"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getBallStyle(), "fast");
    EXPECT_EQ(row->getBallPace(), "145");
    EXPECT_EQ(row->getBallLength(), "yorker");
    EXPECT_EQ(row->getBallLine(), "off");
    EXPECT_EQ(row->getBallMovement(), "swing_in");
    EXPECT_EQ(row->getShotOnLeftButton(), "cover_drive");
    EXPECT_EQ(row->getShotOnRightButton(), "hit");
    EXPECT_EQ(row->getShotOnIncorrectButton(), "edge");
    EXPECT_EQ(row->getShotOnWrongButton(), "not_out");
    EXPECT_EQ(row->getBallAnimaitonOnNoButton(), "miss");
    EXPECT_EQ(row->getShotOnBadTiming(), "mistimed");
    EXPECT_EQ(row->getGroundShot(), "straight_drive");
    EXPECT_EQ(row->getDefensiveShot(), "block");
    EXPECT_EQ(row->getFlairShot(), "ramp");
    EXPECT_EQ(row->getTailEnderShot(), "swipe");
    EXPECT_EQ(row->getLoftedShot(), "lofted_drive");
    EXPECT_EQ(row->getLoftedStylishShot(), "stylish_mentry_lofted_on");
    EXPECT_EQ(row->getBallCode(), 1232u);
    EXPECT_EQ(row->getBallBounce(), 30u);
    EXPECT_EQ(row->getBallToStumps(), 60u);
    // Three getters have names unlike their keys: BALL_SIX feeds the sweet spot, BALL_WINDOW the
    // start of the timing window and BALL_TO_BAT its end. In this row 46 lies inside 40 to 52.
    EXPECT_EQ(row->getSweetSpot(), 46u);
    EXPECT_EQ(row->getTimingWindowStart(), 40u);
    EXPECT_EQ(row->getTimingWindowEnd(), 52u);
    EXPECT_TRUE(row->isBallGoingToHitStumps());
}

TEST_F(BallDataTest, OnlyUpperCaseTrueHitsTheStumps) {
    // The match is on the exact text TRUE. Lower case, mixed case and "1" all read as false, so
    // data written in another style silently loses the hit on the stumps.
    for (const char* text : {"true", "1", "", "True"}) {
        BallData* row = BallData::create(dict(std::string(R"({"BALL_HIT_STUMPS": ")") + text + "\"}"));
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->isBallGoingToHitStumps()) << text;
    }
    // An empty dictionary still makes a row: absent keys read as false, 0 or an empty text. That
    // differs from a null dictionary, which yields no row.
    BallData* missing = BallData::create(dict("{}"));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->isBallGoingToHitStumps());
    EXPECT_EQ(missing->getBallCode(), 0u);
    EXPECT_EQ(missing->getShotOnRightButton(), "");
}

TEST_F(BallDataTest, NoRowWithoutDictionary) {
    EXPECT_EQ(BallData::create(nullptr), nullptr);
    EXPECT_TRUE(logs->hasLine("ERROR: Invalid input argument passed to BallData::create."));
}

}  // namespace
