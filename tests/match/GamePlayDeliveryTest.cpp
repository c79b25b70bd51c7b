// One delivery in the match scene: a ball left alone, and a bowler whose
// style has no row in the striker's table.
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/GameDataUtility/BallData.h"
#include "Classes/KXShellController.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "KX-Common/Utilities/CDelayUtility.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/FileUtils.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

// One over of a chase no side can win: a wicket does not end it.
LevelShape oneOver() {
    LevelShape levelShape;
    levelShape.type = "chase";
    levelShape.overs = 1;
    levelShape.target = 1000;
    return levelShape;
}

// Per booked delivery: its result, whether a banner was chosen, and whether
// the bowler's figures already held it in the frame it was booked.
struct Booking {
    int result;
    int banner;
    bool figuresAtOnce;
    bool waitsForTheDotDelay;
};

// A side whose every bowler has a style the hitting matrix does not know.
std::string sidesWithUnknownStyles() {
    std::ifstream in(kxtest::resourcesDir() + "/json/teamData.json");
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex("\"bowlStyle\": *\"[^\"]*\""), "\"bowlStyle\": \"NoSuchStyle\"");
}

// Every bowler's style has no row: the first ball takes a row of the
// striker's table and each later one keeps it. That row misses the stumps,
// so each ball left alone is a dot: no banner, the figures moved in the
// booking frame, and the dot's wait before the next step.
TEST_F(MatchFixture, ABowlerWithoutARowStillBowlsEveryBallAndLeftAloneItIsADot) {
    // The teams are read from the packaged folder only: a folder of the test's comes first.
    kxtest::writeFile(writable("teamData.json"), sidesWithUnknownStyles());
    std::vector<std::string> paths = {writable("")};
    for (const std::string& path : eng::FileUtils::getInstance()->getSearchPaths()) paths.push_back(path);
    useSearchPaths(paths);
    KXShellController::getInstance()->installTeamDataController(new CTeamDataManager());
    ASSERT_TRUE(startMatch(makeLevel(oneOver()), false));

    std::vector<unsigned> codes;
    std::vector<Booking> bookings;
    MatchDriver driver(std::vector<MatchDriver::Delivery>(6, MatchDriver::leave()));
    driver.onFrame([&](GamePlay* scene) {
        if (!scene || scene->gamePlayState != STATE_BALL_LIVE || !scene->ball) return;
        const uint32_t balls = Match::getInstance()->getBallsPlayed();
        if (!scene->isBowlCompleted && codes.size() <= static_cast<size_t>(driver.deliveriesPlayed())) {
            BallData* row = scene->ball->getBallData();
            codes.push_back(row ? row->getBallCode() : 0u);
        }
        if (scene->isBowlCompleted && bookings.size() < balls) {
            Player* bowler = TManager::getInstance()->getCurrentBowler();
            bookings.push_back({scene->ballResult, scene->scoreBannerKind,
                                bowler->getBowlingStats()->getBallsBowled() == static_cast<int>(balls),
                                scene->delayUtility->isDelayActive(GamePlay::kDelayAfterZeroRuns)});
        }
    });
    ASSERT_TRUE(driver.playToEnd()) << "every delivery was booked";
    EXPECT_TRUE(
        logs->contains("Assert failed: FATAL ERROR: Failed to get the bowler's ball data from hitting matrix."));
    ASSERT_EQ(codes.size(), 6u);
    // The first ball takes a row of the striker's table; each later one keeps the row before it.
    EXPECT_NE(codes[0], 0u);
    for (unsigned code : codes) EXPECT_EQ(code, codes[0]);
    EXPECT_EQ(driver.end().balls, 6u);
    EXPECT_EQ(driver.end().dots, 6u);
    ASSERT_EQ(bookings.size(), 6u);
    for (const Booking& booking : bookings) {
        EXPECT_EQ(booking.result, 0);
        EXPECT_EQ(booking.banner, HUD_None);
        EXPECT_TRUE(booking.figuresAtOnce);
        EXPECT_TRUE(booking.waitsForTheDotDelay);
    }
    EXPECT_EQ(driver.bannersPlayed(), std::vector<int>{HUD_Game_Over});
}

}  // namespace
