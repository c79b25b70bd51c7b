/*
 * Flies a reward coin from one point to another and checks its look on landing, its sound, its
 * report and its removal. The animation runs on the coin itself: the report comes a few frames
 * after the landing, and a coin removed earlier takes its report with it. A separate function
 * picks the landing point from the layer's size and the screen.
 */
#include <gtest/gtest.h>

#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Widgets/RewardCollectionAnim.h"
#include "Screens/Widgets/WidgetTest.h"
#include "engine/AudioEngine.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

namespace {

class RewardCollectionAnimTest : public kxtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        KXSoundManager::sharedManager()->switchSoundEffects(true);
        eng::AudioEngine::getInstance()->clearRecords();
    }
};

TEST_F(RewardCollectionAnimTest, ACoinLandsAfterHalfASecondFadedAndReportsAFramesLater) {
    eng::Sprite* coin = eng::Sprite::create("HUD_cash.png");
    scene->addChild(coin);
    coin->retain();  // to look at it after its removal
    std::vector<std::string> reports;
    startRewardCollectionAnim(
        coin, eng::Vec2(100, 100), eng::Vec2(700, 1800),
        [&](unsigned count, std::string id) { reports.push_back(std::to_string(count) + id); }, 3, "base");
    EXPECT_EQ(coin->getPosition(), eng::Vec2(100, 100));
    step(30);  // 0.5 s
    EXPECT_FLOAT_EQ(coin->getPositionX(), 700);
    EXPECT_FLOAT_EQ(coin->getPositionY(), 1800);
    EXPECT_EQ(coin->getOpacity(), 0);
    EXPECT_FLOAT_EQ(coin->getRotation(), 90);
    EXPECT_FLOAT_EQ(coin->getScale(), 1.65f);
    // At 0.5 s the flight, fade, quarter turn and growth to 1.65 are complete, but the report has
    // not been made yet.
    EXPECT_TRUE(reports.empty());
    step(4);
    // Count and id arrive as they were given: 3 and "base" are joined to "3base". One entry means
    // the report is made once.
    EXPECT_EQ(reports, (std::vector<std::string>{"3base"}));
    EXPECT_EQ(coin->getParent(), nullptr);
    ASSERT_EQ(eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect).size(), 1u);
    EXPECT_EQ(eng::AudioEngine::getInstance()->recordsOf(eng::AudioCall::PlayEffect)[0].file, "ticking_loop.wav");
    coin->release();
}

TEST_F(RewardCollectionAnimTest, ACoinThatGoesWithItsScreenNeverReports) {
    eng::Layer* screen = eng::Layer::create();
    scene->addChild(screen);
    eng::Sprite* coin = eng::Sprite::create("HUD_cash.png");
    screen->addChild(coin);
    bool reported = false;
    startRewardCollectionAnim(
        coin, eng::Vec2(0, 0), eng::Vec2(10, 10), [&](unsigned, std::string) { reported = true; }, 1, "id");
    // Ten frames leave the coin in mid-flight. With the 40 that follow, it would be well past the
    // 34 or so after which a coin reports, so silence means that the report was dropped with the
    // screen.
    step(10);
    screen->removeFromParent();
    step(40);
    EXPECT_FALSE(reported);
}

// The height is the same for the three screens, 1720 on a layer 2000 high; the horizontal place
// depends on the screen.
TEST_F(RewardCollectionAnimTest, CoinsFlyToTheAmountOfTheScreensCurrencyDisplay) {
    eng::Layer* layer = eng::Layer::create();
    layer->setContentSize(eng::Size(1000, 2000));
    struct Case {
        ScreenName screen;
        float x;
    } cases[] = {{SCREEN_MAIN_MENU, 50}, {SCREEN_CHALLENGE_POST_GAME, 680}, {SCREEN_DOLLAR_PURCHASE, 620}};
    for (const Case& c : cases) {
        const eng::Vec2 to = getDestinationPosForCurrencyType(layer, c.screen);
        EXPECT_FLOAT_EQ(to.x, c.x);
        EXPECT_FLOAT_EQ(to.y, 1720);
    }
}

}  // namespace
