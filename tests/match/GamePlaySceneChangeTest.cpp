// A match started while the scene of the last one is still on the stage: the
// old scene leaves after the new match has set up its sides, and must not
// take them with it.
#include <vector>

#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Log.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

TEST_F(MatchFixture, ANewMatchKeepsItsSidesWhenTheLastMatchsSceneLeavesAfterIt) {
    LevelShape oneOver;
    oneOver.overs = 1;
    ASSERT_TRUE(startMatch(makeLevel(oneOver), false));
    ASSERT_TRUE(stepUntil([] { return MatchDriver::scene() && MatchDriver::scene()->tapMenu; }));
    GamePlay* first = MatchDriver::scene();

    // The next match starts from over the last one's scene, as a post-game
    // screen's choice does.
    ASSERT_TRUE(startMatch(makeLevel(oneOver), false));
    ASSERT_TRUE(stepUntil([first] { return MatchDriver::scene() && MatchDriver::scene() != first; }));
    ASSERT_TRUE(stepUntil([] { return MatchDriver::scene()->tapMenu != nullptr; }));
    TManager* teams = TManager::getInstance();
    ASSERT_TRUE(teams->getBattingTeam());
    ASSERT_TRUE(teams->getBowlingTeam());

    logs->clear();
    MatchDriver driver(std::vector<MatchDriver::Delivery>(6, MatchDriver::tapEarly(0)));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.deliveriesPlayed(), 6);
    EXPECT_EQ(Match::getInstance()->getBallsPlayed(), 6u);
    EXPECT_FALSE(logs->contains("Failed to get the bowler")) << "every ball had its bowler and his row";
}

}  // namespace
