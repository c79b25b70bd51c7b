// The last-man-standing HUD: the window of the standings and its flip, the
// current over and the bowler, and a table of fewer than four players.
#include <string>
#include <vector>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDLeaderboardLMS.h"
#include "engine/DataTree.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "match/hud/HUDFixture.h"

namespace {

using matchtest::HUDFixture;

class KXHUDLeaderboardLMSTest : public HUDFixture {
protected:
    KXHUDLeaderboardLMS* start(int overs, const std::map<std::string, std::string>& opponents) {
        startLastManStandingWithHud(overs, opponents, HUD_T1_LEADERBOARD_LMS);
        return dynamic_cast<KXHUDLeaderboardLMS*>(TManager::getInstance()->getHud());
    }

    // Each row's position, name and score as shown.
    static std::vector<std::string> rowsShown(KXHUDLeaderboardLMS* hud) {
        std::vector<std::string> rows;
        for (int row = 1; row <= 4; ++row)
            rows.push_back(hud->getPositionLabel(row)->getString() + " " + hud->getNameLabel(row)->getString() + " " +
                           hud->getScoreLabel(row)->getString());
        return rows;
    }

    // The same of Match's window, four rows, the missing ones empty.
    static std::vector<std::string> window() {
        std::vector<std::string> rows;
        eng::Array* rowsOfWindow = Match::getInstance()->getLMSObjectsForHUD();
        for (size_t row = 0; row < 4; ++row) {
            auto* entry = row < rowsOfWindow->count() ? rowsOfWindow->at<eng::Dictionary>(row) : nullptr;
            rows.push_back(entry ? entry->textForKey("index") + " " + entry->textForKey("name") + " " +
                                       entry->textForKey("score")
                                 : "  ");
        }
        return rows;
    }

    static std::vector<float> rowScales(KXHUDLeaderboardLMS* hud) {
        std::vector<float> scales;
        for (int row = 1; row <= 4; ++row) scales.push_back(hud->getNameLabel(row)->getScaleY());
        return scales;
    }
};

const std::map<std::string, std::string> kFiveOpponents = {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}, {"E", "1"}};

TEST_F(KXHUDLeaderboardLMSTest, SetUpShowsTheWindowWithoutTheLeadersPosition) {
    KXHUDLeaderboardLMS* hud = start(5, kFiveOpponents);
    ASSERT_TRUE(hud);
    EXPECT_EQ(rowsShown(hud), window());
    EXPECT_FALSE(hud->getPositionLabel(1)->isVisible());
    EXPECT_TRUE(hud->getPositionLabel(2)->isVisible());
    EXPECT_EQ(hud->getNameLabel(1)->getColor(), eng::Color3B::WHITE);
    EXPECT_EQ(hud->getNameLabel(3)->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(hud->getPositionLabel(2)->getColor(), eng::Color3B::BLACK);
    EXPECT_EQ(hud->getNameLabel(4)->getPosition(), eng::Vec2(105, 48));
    EXPECT_EQ(hud->getScoreLabel(2)->getPosition(), eng::Vec2(500, 154));
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.0    (5)");
    EXPECT_EQ(hud->getOversLabel()->getParent(), _bowlingPanel);
    EXPECT_EQ(hud->getBallLabel(1)->getPosition(), eng::Vec2(80, 160));
    EXPECT_EQ(hud->getBowlerNameLabel()->getColor(), eng::Color3B::BLACK);
    // The test levels do not rate bowlers.
    ASSERT_TRUE(hud->getRatingBadge());
    EXPECT_FALSE(hud->getRatingBadge()->isVisible());
}

TEST_F(KXHUDLeaderboardLMSTest, TheCurrentOverFillsBallByBallAndClearsAtTheNextOver) {
    KXHUDLeaderboardLMS* hud = start(5, kFiveOpponents);
    ASSERT_TRUE(hud);
    playBalls({0});
    EXPECT_EQ(hud->getBallLabel(1)->getString(), ".");
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  0.1    (5)");
    playBalls({1, 2, -1, 4, 6});
    EXPECT_EQ(hud->getBallLabel(4)->getString(), "W");
    EXPECT_EQ(hud->getBallLabel(6)->getString(), "6");
    EXPECT_EQ(hud->getOversLabel()->getString(), "OVERS  1.0    (5)");
    startOver();
    for (int ball = 1; ball <= 6; ++ball) EXPECT_EQ(hud->getBallLabel(ball)->getString(), " ");
}

TEST_F(KXHUDLeaderboardLMSTest, ChangedRowsFoldAndUnfoldWithTheNewStandings) {
    KXHUDLeaderboardLMS* hud = start(2, kFiveOpponents);
    ASSERT_TRUE(hud);
    useMatchSounds();
    const std::vector<std::string> before = rowsShown(hud);
    const std::string secondBefore = hud->getNameLabel(2)->getString();
    // A six takes the player from the bottom to the top.
    playBalls({6});
    ASSERT_NE(window(), before);
    // 0.5 s after the ball the changed rows fold for 0.5 s ...
    stepFrames(58);
    EXPECT_LT(rowScales(hud)[1], 0.1f);
    // The scores follow at once; the players change only with the unfold.
    EXPECT_EQ(hud->getNameLabel(2)->getString(), secondBefore);
    EXPECT_TRUE(soundsPlayed().empty());
    // ... then show the new standings and unfold within the next 0.5 s.
    stepFrames(34);
    EXPECT_EQ(rowsShown(hud), window());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"hud_rank_change.wav"});
    EXPECT_EQ(rowScales(hud), std::vector<float>(4, 1.0f));

    // Keeping the position plays nothing.
    playBalls({6});
    stepFrames(122);
    EXPECT_EQ(soundsPlayed().size(), 1u);
    EXPECT_EQ(rowsShown(hud), window());
}

TEST_F(KXHUDLeaderboardLMSTest, TheLastLivePlayerIsRed) {
    KXHUDLeaderboardLMS* hud = start(2, kFiveOpponents);
    ASSERT_TRUE(hud);
    // A dot leaves the player last, in the window's bottom row.
    playBalls({0});
    stepFrames(122);
    eng::Array* table = Match::getInstance()->getLMSObjects();
    const std::string last =
        table->at<eng::Dictionary>(static_cast<size_t>(hud->getIndexOfLastPlayer()))->textForKey("name");
    int red = 0;
    for (int row = 1; row <= 4; ++row) {
        const bool isLast = hud->getNameLabel(row)->getString() == last;
        EXPECT_EQ(hud->getNameLabel(row)->getColor() == eng::Color3B::RED, isLast) << row;
        red += isLast ? 1 : 0;
    }
    EXPECT_EQ(red, 1);
}

TEST_F(KXHUDLeaderboardLMSTest, ATableOfFewerThanFourPlayersStillHasFourRows) {
    KXHUDLeaderboardLMS* hud = start(2, {{"A", "1"}, {"B", "2"}});
    ASSERT_TRUE(hud);
    for (int row = 1; row <= 4; ++row) ASSERT_TRUE(hud->getNameLabel(row)) << row;
    EXPECT_EQ(hud->getNameLabel(4)->getString(), "");
    EXPECT_EQ(hud->getNameLabel(4)->getParent(), _battingPanel);
    playBalls({6});
    // The empty row folds with the changed ones and unfolds empty.
    stepFrames(58);
    EXPECT_LT(rowScales(hud)[3], 0.1f);
    stepFrames(64);
    EXPECT_EQ(rowsShown(hud), window());
    EXPECT_EQ(rowScales(hud), std::vector<float>(4, 1.0f));
    EXPECT_EQ(hud->getScoreLabel(4)->getString(), "");
}

}  // namespace
