/*
 * Plays scripted balls, opens the bowling scorecard and reads its labels by their coordinates: y
 * selects the bowler's row and x the column. Balls are played before the card is opened, and a
 * test that plays on opens a new card to see the later figures. The cases cover the highlighted
 * row of the current bowler, a change of bowler, the footer's result texts and the rule that
 * decides whether a level is won.
 */
#include "KX-Engine/Classes/KX-Engine/InGameElements/BowlingScorecard.h"

#include <gtest/gtest.h>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "match/pager/PagerFixture.h"

namespace {

using pagertest::CardLevel;
using pagertest::PagerFixture;

class BowlingScorecardTest : public PagerFixture {
protected:
    // Creates a card from the match as it stands and returns the node that holds the rows, or null
    // if either is missing. A second call replaces the pointer in card, and nodes from the earlier
    // card are no longer the ones under test.
    eng::Node* openCard() {
        card = BowlingScorecard::create();
        return card ? card->getElement(BowlingScorecard::kCardName) : nullptr;
    }
    // The card's own label at that position.
    static eng::Label* labelAt(eng::Node* node, float x, float y) {
        // Direct children alone are searched, and the position must equal the given one, so a
        // label that has been moved counts as missing.
        for (eng::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<eng::Label*>(child);
            if (label && label->getPosition() == eng::Vec2(x, y)) return label;
        }
        return nullptr;
    }
    static std::string textAt(eng::Node* node, float x, float y) {
        eng::Label* label = labelAt(node, x, y);
        return label ? label->getString() : "<none>";
    }
    // Runs, balls, dots and wickets of the row at that height.
    static std::vector<std::string> figuresAt(eng::Node* node, float y) {
        return {textAt(node, 626, y), textAt(node, 778, y), textAt(node, 930, y), textAt(node, 1034, y)};
    }
    // The search uses a fragment of the file name because the prefix differs between scorecard
    // types. pictureOf gives an empty string for anything but a sprite, so a match guarantees that
    // the static_cast is valid.
    static eng::Sprite* highlightOf(eng::Node* node) {
        for (eng::Node* child : node->getChildren()) {
            const std::string picture = pictureOf(child);
            if (picture.find("highlight_red") != std::string::npos) return static_cast<eng::Sprite*>(child);
        }
        return nullptr;
    }

    // Set by openCard. Tests use it to reach elements by name, such as the team name label.
    BowlingScorecard* card = nullptr;
};

struct HighlightCase {
    const char* scorecard;
    const char* picture;  // none for scorecard type 0
};

class BowlingScorecardHighlightTest : public BowlingScorecardTest,
                                      public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(BowlingScorecardHighlightTest, TheBowlerOfTheOverIsWhiteWithHisFiguresOthersBlackWithNames) {
    CardLevel level;
    level.scorecard = GetParam().scorecard;
    ASSERT_TRUE(startLevel(level));
    playBalls({1, 4, 0});
    eng::Node* node = openCard();
    ASSERT_TRUE(node);

    EXPECT_EQ(textAt(node, 105, 895), "T.SALWICK");
    EXPECT_EQ(labelAt(node, 105, 895)->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(labelAt(node, 105, 895)->getAnchorPoint(), eng::Vec2(0.0f, 0.5f));
    // The balls 1, 4, 0 make 5 runs from 3 balls, with 1 dot and no wicket.
    EXPECT_EQ(figuresAt(node, 895), (std::vector<std::string>{"5", "3", "1", "0"}));
    EXPECT_EQ(labelAt(node, 626, 895)->getColor(), eng::Color3B::WHITE);
    // The next bowlers have not bowled: names only, in black.
    EXPECT_EQ(textAt(node, 105, 840), "C.DUNFORD");
    EXPECT_EQ(labelAt(node, 105, 840)->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(labelAt(node, 626, 840), nullptr);
    // Rows step down by 55, so 895 - 4 * 55 = 675 is the fifth row.
    EXPECT_EQ(textAt(node, 105, 675), "V.DALDELL");
    EXPECT_EQ(static_cast<eng::Label*>(card->getElement(BowlingScorecard::kTeamNameLabelName))->getString(),
              "ZIMBABWE");

    eng::Sprite* highlight = highlightOf(node);
    if (!GetParam().picture) {
        // Scorecard type 0 has no highlight picture: the row is marked by its colour alone.
        EXPECT_EQ(highlight, nullptr);
        return;
    }
    ASSERT_TRUE(highlight);
    EXPECT_EQ(pictureOf(highlight), GetParam().picture);
    EXPECT_TRUE(highlight->isVisible());
    // The highlight is centred across the card and shares its y with the bowler's labels.
    EXPECT_EQ(highlight->getPosition(), eng::Vec2(node->getContentSize().width / 2.0f, 895));
}

INSTANTIATE_TEST_SUITE_P(
    ScorecardTypes, BowlingScorecardHighlightTest,
    ::testing::Values(HighlightCase{"SCORECARD_T1_standard", "Scorecard/SCORECARD_T1_highlight_red.png"},
                      HighlightCase{"SCORECARD_T2_standard", "Scorecard/SCORECARD_T2_highlight_red.png"},
                      HighlightCase{"", nullptr}));

TEST_F(BowlingScorecardTest, TheNewBowlerShowsZerosBeforeHisFirstBallAndTheLastOverHighlightsNoOne) {
    CardLevel level;
    level.overs = 2;
    // Twelve balls cannot bring 100 runs, so the match runs its full two overs.
    level.target = 100;
    ASSERT_TRUE(startLevel(level));
    playBalls({1, 1, 1, 1, 1, 0});
    // The second bowler is now on but has not bowled. That is the moment when his row must change
    // from a bare name to four zeros.
    startOver();
    eng::Node* node = openCard();
    ASSERT_TRUE(node);
    EXPECT_EQ(figuresAt(node, 840), (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(labelAt(node, 105, 840)->getColor(), eng::Color3B::WHITE);
    // The first bowler's finished over of 1, 1, 1, 1, 1, 0 stays on the card as 5 runs, 6 balls
    // and 1 dot, now in black.
    EXPECT_EQ(figuresAt(node, 895), (std::vector<std::string>{"5", "6", "1", "0"}));
    EXPECT_EQ(labelAt(node, 626, 895)->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(highlightOf(node)->getPosition().y, 840);

    // A ball of -1 takes a wicket and adds no run, as the figures at the end of the test confirm.
    playBall(-1);
    playBalls({0, 0, 0, 0, 0});
    // Makes sure the match has really ended, without which the hidden highlight would prove
    // nothing.
    ASSERT_EQ(Match::getInstance()->getOversCompleted(), 2u);
    node = openCard();
    ASSERT_TRUE(node);
    // The highlight node still exists after the last over and is merely hidden, so the check is on
    // visibility and not on null.
    EXPECT_FALSE(highlightOf(node)->isVisible());
    EXPECT_EQ(labelAt(node, 105, 840)->getColor(), eng::Color3B::BLACK);
    // The wicket ball counts among the dots.
    EXPECT_EQ(figuresAt(node, 840), (std::vector<std::string>{"0", "6", "6", "1"}));
}

struct FooterCase {
    // Becomes part of the test's name, so it must be unique in the list and made of letters,
    // digits and underscores.
    const char* name;
    const char* type;
    unsigned target;
    std::vector<int> balls;
    const char* left;
    const char* right;
    // Tells the two footers apart: 10 for the result text, 2 for the running score. The right
    // label stays at 2 in both.
    int leftZOrder;
};

class BowlingScorecardFooterTest : public BowlingScorecardTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(BowlingScorecardFooterTest, TheFooterShowsTheResultOnceALevelWithATargetIsOver) {
    const FooterCase& c = GetParam();
    CardLevel level;
    level.type = c.type;
    level.overs = 1;
    level.target = c.target;
    ASSERT_TRUE(startLevel(level));
    for (int ball : c.balls) playBall(ball);
    eng::Node* node = openCard();
    ASSERT_TRUE(node);
    eng::Label* left = labelAt(node, 105, 265);
    eng::Label* right = labelAt(node, 1034, 265);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->getString(), c.left);
    EXPECT_EQ(right->getString(), c.right);
    EXPECT_EQ(left->getLocalZOrder(), c.leftZOrder);
    EXPECT_EQ(right->getLocalZOrder(), 2);
    EXPECT_EQ(left->getAnchorPoint(), eng::Vec2(0.0f, 0.5f));
    EXPECT_EQ(right->getAnchorPoint(), eng::Vec2(1.0f, 0.5f));
    EXPECT_EQ(left->getColor(), eng::Color3B::BLACK);
}

// A chase has to pass its target: six singles equal 6 and fail, while 7 wins. With target 0 the
// footer keeps the score even after the last ball, and two balls of a running match read "OVERS
// 0.2".
INSTANTIATE_TEST_SUITE_P(
    Footers, BowlingScorecardFooterTest,
    ::testing::Values(
        FooterCase{"ChaseEqualToTheTargetFails", "chase", 6, {1, 1, 1, 1, 1, 1}, "LEVEL FAILED!", "6 / 0", 10},
        FooterCase{"ChaseOneRunMoreWins", "chase", 6, {1, 1, 1, 1, 1, 2}, "LEVEL WON!", "7 / 0", 10},
        FooterCase{"NoTargetKeepsScoreAndOvers", "slog", 0, {1, 1, 1, 1, 1, 1}, "SCORE 6 FOR 0", "OVERS 1.0", 2},
        FooterCase{"MatchGoingOn", "chase", 6, {2, 0}, "SCORE 2 FOR 0", "OVERS 0.2", 2}),
    [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

struct WonCase {
    const char* type;
    bool won;
};

class BowlingScorecardWonTest : public BowlingScorecardTest, public ::testing::WithParamInterface<WonCase> {};

TEST_P(BowlingScorecardWonTest, IndividualSlogsJudgeTheBatsmenTheirTypeNames) {
    // O.Quarne hits a three and leaves T.Mentry on strike with none.
    CardLevel level;
    level.type = GetParam().type;
    level.target = 3;
    ASSERT_TRUE(startLevel(level));
    playBall(3);
    // The check is a static method that works from the match state, so no card is opened.
    EXPECT_EQ(BowlingScorecard::isLevelWon(), GetParam().won);
}

// Reaching 3 exactly is enough for the individual types. Quarne has 3 and Mentry 0, so "both" and
// "mentry" fail while "quarne" and "either" pass.
INSTANTIATE_TEST_SUITE_P(Types, BowlingScorecardWonTest,
                         ::testing::Values(WonCase{"individual_slog_both", false},
                                           WonCase{"individual_slog_quarne", true},
                                           WonCase{"individual_slog_mentry", false},
                                           WonCase{"individual_slog_either", true},
                                           // Any other type needs more than the target.
                                           WonCase{"chase", false}));

}  // namespace
