// What the delivery node reads of a running match by default: the level,
// the tutorial flag and the striker's attributes, and whose confidence a
// delivery changes.
#include <string>
#include <vector>

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Ball.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/TManager.h"
#include "engine/FileUtils.h"
#include "match/BallAnimationPaths.h"
#include "match/MatchFixture.h"

namespace {

// Overrides nothing: the using declarations only make two of Ball's members callable from the
// test, so the calls below run Ball's own code against the live Match and TManager.
class ContextProbe : public Ball {
public:
    static ContextProbe* create() {
        auto* ball = new ContextProbe();
        if (ball->initWithColor("white")) {
            ball->autorelease();
            return ball;
        }
        // A ball that failed to initialise was never autoreleased, so nothing else would free it.
        delete ball;
        return nullptr;
    }
    using Ball::changeStrikerConfidence;
    using Ball::gatherShotContext;
};

class BallMatchContextTest : public matchtest::MatchFixture {
protected:
    // Adds the animation folders after the fixture's own search paths instead of replacing them,
    // because the test needs both the match data and the ball animations.
    void SetUp() override {
        MatchFixture::SetUp();
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        for (const std::string& path : kxtest::ballAnimationSearchPaths()) paths.push_back(path);
        useSearchPaths(paths);
    }
};

TEST_F(BallMatchContextTest, TheDefaultContextReadsTheLevelAndTheStriker) {
    matchtest::LevelShape levelShape;
    levelShape.type = "chase";
    levelShape.target = 30;
    ASSERT_NE(startMatch(makeLevel(levelShape), true), nullptr);
    Match::getInstance()->setIsTutorialMode(false);
    ContextProbe* probe = ContextProbe::create();
    ASSERT_NE(probe, nullptr);

    Player* striker = TManager::getInstance()->getOnStrikeBatsman();
    ASSERT_NE(striker, nullptr);
    CPlayerData* data = striker->getPlayerData();
    ShotContext context = probe->gatherShotContext();
    EXPECT_EQ(context.levelType, LEVEL_TYPE_CHASE);
    EXPECT_FLOAT_EQ(context.skillHandicap, 1.0f);
    EXPECT_FALSE(context.confidenceEnabled);
    EXPECT_FALSE(context.tutorialMode);
    EXPECT_EQ(context.speed, data->getSpeedAttribute());
    EXPECT_EQ(context.power, data->getPowerAttribute());
    EXPECT_EQ(context.timing, data->getTimingAttribute());
    // Shows that the three comparisons above ran on a real attribute. A batsman without attributes
    // takes the other route, checked at the end of the test.
    EXPECT_NE(data->getTimingAttribute(), CPlayerData::kNoAttribute) << "a featured batsman opens";

    // The starting confidence is read instead of assumed, so only the change of -10 is tested.
    const int32_t before = striker->getBatsmanConfidence();
    probe->changeStrikerConfidence(-10);
    EXPECT_EQ(striker->getBatsmanConfidence(), before - 10);

    // The context is gathered afresh on each call, so the flag shows up without a new ball. It is
    // switched off again before the deliveries below are played.
    Match::getInstance()->setIsTutorialMode(true);
    EXPECT_TRUE(probe->gatherShotContext().tutorialMode);
    Match::getInstance()->setIsTutorialMode(false);

    // Two wickets bring in batsmen without attributes: they roll nothing.
    playBall(-1);
    playBall(-1);
    Player* tailEnder = TManager::getInstance()->getOnStrikeBatsman();
    ASSERT_NE(tailEnder, nullptr);
    ASSERT_EQ(tailEnder->getPlayerData()->getSpeedAttribute(), CPlayerData::kNoAttribute);
    // The kNoAttribute marker must not reach the context as a number: each of the three attributes
    // has to arrive as 0.
    context = probe->gatherShotContext();
    EXPECT_EQ(context.speed, 0);
    EXPECT_EQ(context.power, 0);
    EXPECT_EQ(context.timing, 0);
}

}  // namespace
