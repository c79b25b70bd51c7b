// The arcade game types and last man standing played through the match scene
// to their end record, as the host program's driver plays them, and the
// tutorial inside its own screen.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/LevelManager/CLevelData.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/HittingMatrix.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/GameType.h"
#include "KX-Engine/Classes/KX-Engine/GameTypes/TutorialGameType.h"
#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

std::vector<MatchDriver::Delivery> fed(const std::vector<int>& results) {
    std::vector<MatchDriver::Delivery> deliveries;
    for (int result : results) deliveries.push_back(MatchDriver::result(result));
    return deliveries;
}

class ArcadeMatchTest : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        _counter = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "scoreAnimationStarted", [this](eng::EventCustom*) { ++counterEvents; });
    }
    void TearDown() override {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_counter);
        MatchFixture::TearDown();
    }

    int counterEvents = 0;

private:
    eng::EventListenerCustom* _counter = nullptr;
};

TEST_F(ArcadeMatchTest, PackagedNoDotsLevelEndsOnItsFirstDotWithAMissBanner) {
    CLevelData* level = packagedLevel("6");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getLevelType(), LEVEL_TYPE_NO_DOTS);
    ASSERT_TRUE(startMatch(level, false));
    MatchDriver driver(fed({1, 4, 6, 2, 0, 6}));
    std::string className;
    driver.onFrame([&className](GamePlay* scene) {
        if (scene && scene->gameType && className.empty()) className = typeid(*scene->gameType).name();
    });
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_NE(className.find("NoDotsGameType"), std::string::npos) << className;
    EXPECT_EQ(driver.end().balls, 5u);
    EXPECT_EQ(driver.end().score, 13u);
    EXPECT_EQ(counterEvents, 4);
    EXPECT_EQ(driver.bannersPlayed(), (std::vector<int>{HUD_Hit, HUD_Hit, HUD_Hit, HUD_Hit, HUD_Miss, HUD_Game_Over}));
    // One bowler-introduction pager and no scorecard.
    EXPECT_EQ(driver.pagersClosed(), (std::vector<PaginationMenuType>{PAGINATION_MENU_OVER_START}));
    EXPECT_FALSE(MatchDriver::scene()->isSplashShowing);
}

TEST_F(ArcadeMatchTest, SixDerbyPlaysUntilItsLivesAreGone) {
    LevelShape shape;
    shape.type = "six_derby";
    shape.overs = 0;
    shape.target = 3;
    ASSERT_TRUE(startMatch(makeLevel(shape), false));
    // Seven balls go past an over's end without an over banner.
    MatchDriver driver(fed({6, 6, 1, 6, 6, 6, -1, 6, 0, 4}));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.end().balls, 9u);
    EXPECT_EQ(Match::getInstance()->getPointsInDerby(), 6u);
    EXPECT_EQ(Match::getInstance()->getLivesInDerby(), 0u);
    EXPECT_EQ(counterEvents, 0);
    EXPECT_EQ(driver.pagersClosed(), (std::vector<PaginationMenuType>{PAGINATION_MENU_OVER_START}));
}

TEST_F(ArcadeMatchTest, PackagedTimeAttackLevelEndsWhenTheClockRunsOut) {
    CLevelData* level = packagedLevel("9");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getLevelType(), LEVEL_TYPE_TIME_ATTACK);
    ASSERT_TRUE(startMatch(level, false));
    int timeUps = 0;
    auto* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "timeAttackMatchEndEvent", [&timeUps](eng::EventCustom*) { ++timeUps; });
    // Singles until the clock runs out, whichever ball that falls on.
    std::vector<int> results = {6, 1, -1, 4};
    results.resize(400, 1);
    MatchDriver driver(fed(results));
    ASSERT_TRUE(driver.playToEnd());
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(driver.endEvents(), 1);
    const uint32_t balls = driver.end().balls;
    EXPECT_GT(balls, 4u);
    EXPECT_LT(balls, 400u);
    EXPECT_EQ(driver.end().score, 11u + (balls - 4));
    EXPECT_EQ(Match::getInstance()->getTimeAttackSeconds(), 0);
    EXPECT_GE(counterEvents, 3);
    EXPECT_EQ(driver.bannersPlayed().back(), HUD_Game_Over);
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isScheduled("timeAttackLoop", Match::getInstance()));
}

TEST_F(ArcadeMatchTest, TimeAttackClockPausesWithTheScene) {
    LevelShape shape;
    shape.type = "time_attack";
    shape.overs = 30;
    shape.target = 5;
    ASSERT_TRUE(startMatch(makeLevel(shape), false));
    MatchDriver driver(fed({1}));
    GamePlay* paused = nullptr;
    int secondsAtPause = 0;
    driver.onFrame([&](GamePlay* scene) {
        if (!paused && scene && scene->isBowlCompleted) {
            paused = scene;
            scene->pauseAllSelectors();
            secondsAtPause = Match::getInstance()->getTimeAttackSeconds();
        }
    });
    EXPECT_FALSE(driver.playToEnd(600));
    ASSERT_TRUE(paused);
    EXPECT_EQ(Match::getInstance()->getTimeAttackSeconds(), secondsAtPause);
    paused->resumeAllSelectors();
    eng::Director::getInstance()->stepFrames(61);
    EXPECT_LT(Match::getInstance()->getTimeAttackSeconds(), secondsAtPause);
    EXPECT_GE(Match::getInstance()->getTimeAttackSeconds(), secondsAtPause - 2);
}

TEST_F(ArcadeMatchTest, PackagedLastManStandingPlaysItsOversWithTheTable) {
    CLevelData* level = packagedLevel("14");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getNumOversInLevel(), 3);
    MatchStartData* start = MatchStartData::create(level, 1.0f);
    ASSERT_TRUE(start);
    eng::Dictionary* opponents = eng::Dictionary::create();
    for (const char* name : {"Ash", "Birch", "Cedar", "Elm"}) {
        eng::Array* results = eng::Array::create();
        for (int ball = 0; ball < 18; ++ball) results->addObject(eng::String::create(name[0] == 'E' ? "0" : "2"));
        opponents->setObject(results, name);
    }
    start->updateLastManStandingOpponentsScores(opponents);
    Match::getInstance()->setIsTutorialMode(false);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("startMatchNotification", start);

    // A wicket mid-over costs five runs and the over goes on.
    MatchDriver driver(fed({1, -1, 1, 1, 1, 1, 6, 6, 6, 6, 6, 6, 4, 4, 4, 4, 4, 4}));
    ASSERT_TRUE(driver.playToEnd());
    EXPECT_EQ(driver.end().balls, 18u);
    eng::Array* table = Match::getInstance()->getLMSObjects();
    ASSERT_EQ(table->count(), 5u);
    // Elm (all dots) goes after the first over; the user's five singles beat its six dots on the tie at 0.
    EXPECT_EQ(table->at<eng::Dictionary>(4)->textForKey("name"), "Elm");
    EXPECT_EQ(table->at<eng::Dictionary>(0)->textForKey("name"), "YOU");
    EXPECT_FALSE(Match::getInstance()->getIsUserEliminatedInLMS());
    const std::vector<int>& banners = driver.bannersPlayed();
    ASSERT_GE(banners.size(), 2u);
    EXPECT_EQ(banners[1], HUD_Out_minus_5);
    EXPECT_EQ(driver.pagersClosed(),
              (std::vector<PaginationMenuType>{PAGINATION_MENU_OVER_START, PAGINATION_MENU_OVER_START,
                                               PAGINATION_MENU_OVER_START, PAGINATION_MENU_MATCH_END}));
}

TEST_F(ArcadeMatchTest, PackagedWorldDominationChasesTheTargetTheWheelStoppedOn) {
    CLevelData* level = packagedLevel("15");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->getLevelType(), LEVEL_TYPE_WORLD_DOMINATION);
    ASSERT_TRUE(startMatch(level, false));
    int targetsSet = 0;
    auto* listener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "target_set_forWD", [&targetsSet](eng::EventCustom*) { ++targetsSet; });
    MatchDriver driver(fed({6, 4, 2, 1, 6, 1}));
    driver.setWheelTarget(13);
    ASSERT_TRUE(driver.playToEnd());
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    EXPECT_EQ(targetsSet, 1);
    EXPECT_EQ(Match::getInstance()->getMatchStartData()->getTargetForLevel(), 13u);
    // 13 after four balls equals the target and goes on; the fifth passes it.
    EXPECT_EQ(driver.end().balls, 5u);
    EXPECT_EQ(driver.end().score, 19u);
    EXPECT_EQ(driver.pagersClosed().back(), PAGINATION_MENU_MATCH_END);
    EXPECT_TRUE(logs->hasLine("remove scorecard at match end"));
}

TEST_F(ArcadeMatchTest, TutorialForcedDeliveriesScoreThreeAndSixAndEndTheMatch) {
    LevelShape shape;
    shape.type = "tutorial";
    shape.overs = 1;
    shape.bowlingIndex = "1";
    ASSERT_TRUE(startMatch(makeLevel(shape), true));
    // What the tutorial screen does: a scene of its own holds the match layer and forces each delivery.
    eng::Scene* screen = eng::Scene::create();
    ASSERT_TRUE(screen);
    GamePlay* layer = GamePlay::create(new TutorialGameType());
    ASSERT_TRUE(layer);
    layer->setName("gamePlay");
    screen->addChild(layer, 1, 4);
    eng::Director::getInstance()->replaceScene(screen);

    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    int selections = 0, loaded = 0, ends = 0;
    std::vector<eng::EventListenerCustom*> listeners = {
        events->addCustomEventListener(
            "ingameBallSelection",
            [&](eng::EventCustom*) {
                HittingMatrix* matrix = Match::getInstance()->getHittingMatrix();
                const bool first = selections++ == 0;
                layer->ball->setBallData(matrix->getBallDataObjectForBowlCode(first ? 1232 : 1222), first ? 3 : 6);
            }),
        events->addCustomEventListener("gamePlayLoadedEvent", [&](eng::EventCustom*) { ++loaded; }),
        events->addCustomEventListener("endMatchNotification", [&](eng::EventCustom*) { ++ends; })};

    MatchDriver driver({MatchDriver::tapEarly(0), MatchDriver::tapEarly(0)});
    // After its introduction the tutorial screen sends the bowler in, once.
    bool sentIn = false;
    driver.onFrame([&](GamePlay* scene) {
        if (scene && loaded == 1 && !sentIn && scene->gamePlayState == STATE_WAITING) {
            sentIn = true;
            scene->gamePlayState = STATE_READY;
        }
    });
    EXPECT_FALSE(driver.playToEnd(4000));
    for (eng::EventListenerCustom* listener : listeners) events->removeEventListener(listener);

    Match* match = Match::getInstance();
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(match->getBallsPlayed(), 2u);
    EXPECT_EQ(match->getThreesTaken(), 1u);
    EXPECT_EQ(match->getSixesHit(), 1u);
    EXPECT_EQ(match->getMatchScore(), 9u);
    // The scene ends the match without a scorecard and leaves its end event to the tutorial screen.
    EXPECT_EQ(layer->gamePlayState, STATE_MATCH_OVER);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(driver.pagersClosed().empty());
    EXPECT_TRUE(logs->hasLine("remove scorecard at match end"));
}

}  // namespace
