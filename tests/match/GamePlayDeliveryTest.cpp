// One delivery in the match scene: a ball left alone, a bowler whose style
// has no row in the striker's table, and what an out shot sets off.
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
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BallOutput.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Bowler.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/BowlingStats.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/ScoreResultAnimator.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Sprite.h"
#include "host/MatchDriver.h"
#include "match/InMatchFixture.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::InMatchFixture;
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

// The shot's result sequence picks the out banner before the ball is booked:
// a caught slog has the bowler take the catch, a bowled sequence breaks the
// stumps a fifteenth of a second later, and any other sequence keeps none.
TEST_F(InMatchFixture, AnOutShotChoosesItsBannerAndItsFollowUp) {
    struct Case {
        const char* sequence;
        int banner;
        bool catches, breaksStumps;
    } const cases[] = {
        {"legside_slog_out", HUD_Out_Caught, true, false}, {"pull_out", HUD_Out_Caught, false, false},
        {"cut_out", HUD_Out_Caught, false, false},         {"awkward_hook_out", HUD_Out_Bowled, false, true},
        {"off_drive_out", HUD_Out_Bowled, false, true},    {"cover_drive", HUD_None, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sequence);
        LevelShape levelShape;
        levelShape.target = 1000;
        GamePlay* scene = startScene(levelShape);
        ASSERT_TRUE(scene);
        ASSERT_TRUE(stepUntil([scene] { return scene->batsman && scene->gamePlayState == STATE_WAITING; }));
        auto stumps = [scene] { return scene->battingStumps->getTexturePath(); };
        const std::string intact = stumps();
        ASSERT_EQ(intact.find("Broken"), std::string::npos);
        scene->scoreBannerKind = HUD_None;

        BallOutput output;
        output.runs = -1;
        output.shotName = "orsel_cover_drive";
        output.ballAnimationName = c.sequence;
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shotSelectedBasedOnTiming", &output);
        EXPECT_EQ(scene->scoreBannerKind, c.banner);
        EXPECT_EQ(scene->ballResult, -1);
        const eng::SkeletonTrackEntry* bowling = scene->bowler->getSkeleton()->getCurrent(0);
        EXPECT_EQ(bowling && bowling->getAnimationName() == "Catch_legside_slog_out", c.catches);
        EXPECT_EQ(stumps(), intact) << "nothing breaks in the shot's own frame";
        for (int frame = 0; frame < 6; ++frame) eng::Director::getInstance()->stepFrame();
        EXPECT_EQ(stumps().find("Batting_Broken_") != std::string::npos, c.breaksStumps) << stumps();
        EXPECT_TRUE(scene->delayUtility->isDelayActive(GamePlay::kDelayAfterBatsmanShot));
    }
}

// A scene replaced while its splash is still up lets go of everything it
// made: its one-second set-up never runs, its listeners hear nothing more,
// and the next match plays on.
TEST_F(InMatchFixture, ASceneLeftBeforeItsSetUpBuildsNothingAndHearsNothing) {
    LevelShape levelShape;
    GamePlay* first = startScene(levelShape);
    ASSERT_TRUE(first);
    for (int frame = 0; frame < 5; ++frame) eng::Director::getInstance()->stepFrame();
    ASSERT_TRUE(first->getChildByTag(1000)) << "the splash is up";
    ASSERT_FALSE(first->batsman);
    first->retain();
    GamePlay* second = startScene(levelShape);
    ASSERT_TRUE(second);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_FALSE(first->gameType);
    // Well past the first scene's set-up time.
    ASSERT_TRUE(stepUntil([second] { return second->batsman && second->gamePlayState == STATE_WAITING; }));
    for (int frame = 0; frame < 90; ++frame) eng::Director::getInstance()->stepFrame();
    EXPECT_FALSE(first->batsman);
    EXPECT_FALSE(first->tapMenu);
    EXPECT_EQ(first->getChildrenCount(), 0u);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("perfectOverCompleted");
    EXPECT_FALSE(first->isPerfectOver);
    EXPECT_TRUE(second->isPerfectOver);
    first->release();
}

}  // namespace
