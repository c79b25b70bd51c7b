// Whole matches in the match scene as a player plays them: the taps land on
// the tap buttons, and what the HUD last showed is what the end record says.
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::HudReading;
using autoplay::MatchDriver;
using matchtest::MatchFixture;

// The packaged chase "4": two overs, a target of 20, the standard HUD and the timing bar.
TEST_F(MatchFixture, APackagedChasePlayedByTapsEndsWithTheFiguresTheHudLastShowed) {
    CLevelData* level = packagedLevel("4");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getLevelType(), LEVEL_TYPE_CHASE);
    ASSERT_TRUE(startMatch(level, false));

    std::vector<MatchDriver::Delivery> taps;
    for (int ball = 0; ball < 12; ++ball) taps.push_back(MatchDriver::tapEarly(std::vector<int>{0, 2, 1, 3}[ball % 4]));
    MatchDriver driver(taps);
    std::vector<HudReading> readings;
    driver.onBallCompleted([&readings](const HudReading& hud) { readings.push_back(hud); });
    ASSERT_TRUE(driver.playToEnd());

    EXPECT_EQ(driver.endEvents(), 1);
    ASSERT_FALSE(readings.empty());
    const HudReading& last = driver.lastHudReading();
    ASSERT_TRUE(last.present);
    const autoplay::EndNumbers& end = driver.end();
    EXPECT_EQ(readings.size(), static_cast<size_t>(end.balls)) << "one reading as each ball closed";

    // "<side>  runs/wickets"
    const size_t gap = last.score.rfind("  ");
    ASSERT_NE(gap, std::string::npos) << last.score;
    unsigned runs = 0, wickets = 0;
    ASSERT_EQ(std::sscanf(last.score.c_str() + gap, "%u/%u", &runs, &wickets), 2) << last.score;
    EXPECT_EQ(runs, end.score);
    EXPECT_EQ(wickets, end.wickets);
    char overs[32];
    std::snprintf(overs, sizeof overs, "OVERS  %u.%u", end.balls / 6, end.balls % 6);
    EXPECT_EQ(last.overs, overs);
    EXPECT_FALSE(last.rateCaption.empty());
    // The first ball of the match shows in the first slot of the current over.
    ASSERT_EQ(readings.front().currentOver.size(), 6u);
    const std::string& first = readings.front().currentOver.front();
    EXPECT_TRUE(!first.empty() && first != " ") << "first slot: '" << first << "'";
}

}  // namespace
