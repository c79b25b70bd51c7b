// Starts the match scene refuses: a bowler-types document without the
// format's list (no bowling order can be made), or a side that cannot be
// built. Each logs its error line, builds no scene and leaves the shell's
// scene running.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

struct RefusedStart {
    const char* name;
    const char* bowlingIndex;
    const char* bowlingTeam;
    const char* bowlerTypes;  // a writable copy of the document, or null for the packaged one
    const char* errorLine;
};

class GamePlayStartTest : public MatchFixture, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(GamePlayStartTest, RefusedStartBuildsNoSceneAndLeavesTheShellRunning) {
    const RefusedStart& c = GetParam();
    if (c.bowlerTypes) kxtest::writeFile(writable("bowlerTypes.json"), c.bowlerTypes);
    eng::Scene* shell = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(shell);
    eng::Director::getInstance()->stepFrame();

    LevelShape levelShape;
    levelShape.bowlingIndex = c.bowlingIndex;
    levelShape.bowlingTeam = c.bowlingTeam;
    ASSERT_TRUE(startMatch(makeLevel(levelShape), false));
    for (int frame = 0; frame < 90; ++frame) eng::Director::getInstance()->stepFrame();

    EXPECT_TRUE(logs->contains(c.errorLine)) << c.errorLine;
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), shell);
    EXPECT_EQ(MatchDriver::scene(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, GamePlayStartTest,
    ::testing::Values(
        RefusedStart{"BowlerTypesWithoutTheFormat", "1,2", "zim", R"({"t20": ["Fast"], "test": ["Slow"]})",
                     "ERROR: Match::setMatchStartData has no bowling order for the level; the match cannot start."},
        RefusedStart{"UnknownBowlingSide", "1,2", "no-such-team", nullptr,
                     "ERROR: Match::setMatchStartData could not build both teams; the match cannot start."}),
    [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.name); });

}  // namespace
