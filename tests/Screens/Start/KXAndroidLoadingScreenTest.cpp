#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"

#include <vector>

#include "Classes/AppLifecycle.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "host-app/HostApp.h"
#include "support/GameLaunchTest.h"

namespace {

class KXAndroidLoadingScreenTest : public kxtest::GameLaunchTest {
protected:
    void SetUp() override {
        GameLaunchTest::SetUp();
        // No ad report of its own: each case sends "first_ad_loaded" when it wants.
        host().setLaunchNatives({});
    }

    eng::Director* director() { return eng::Director::getInstance(); }
    KXAndroidLoadingScreen* loadingScreen() {
        eng::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<KXAndroidLoadingScreen*>(scene->getChildren().front());
    }
    // The step, counted from the launch (the loading scene runs from step 1),
    // in which the start sequence ran; an ad report comes after each of the
    // ad steps. Steps go on to the last step whatever happens.
    int endStep(const std::vector<int>& adSteps, int lastStep) {
        int ended = -1;
        for (int step = 1; step <= lastStep; ++step) {
            director()->stepFrame();
            for (int adStep : adSteps)
                if (step == adStep)
                    director()->getEventDispatcher()->dispatchCustomEvent(KXAndroidLoadingScreen::kFirstAdLoadedEvent);
            if (ended < 0 && app()->hasStarted()) ended = step;
        }
        return ended;
    }
    size_t startSequences() {
        EXPECT_TRUE(host().waitForJavaThread());
        size_t count = 0;
        for (const hostapp::CallRecord& call : host().calls().find("logEvent"))
            if (call.argument(0) == "Start_session") ++count;
        return count;
    }
};

struct SplashCase {
    const char* what;
    std::vector<int> adSteps;  // none: no ad report
    int endsAt;
};

class KXAndroidLoadingScreenTimingTest : public KXAndroidLoadingScreenTest,
                                         public ::testing::WithParamInterface<SplashCase> {};

// Steps of 1/60 s: the minimum 4.0 s ends in step 240, the longest ad wait 7.0 s in step 420.
// A report twice over, or after the splash has stopped waiting for it, starts nothing more.
INSTANTIATE_TEST_SUITE_P(Cases, KXAndroidLoadingScreenTimingTest,
                         ::testing::Values(SplashCase{"AdAtOneSecondWaitsForTheMinimum", {60}, 240},
                                           SplashCase{"AdAtFiveSecondsEndsWithIt", {300}, 300},
                                           SplashCase{"NoAdEndsAtTheLongestWait", {}, 420},
                                           SplashCase{"AdTwiceBeforeTheMinimum", {60, 120}, 240},
                                           SplashCase{"AdTwiceAfterTheMinimum", {300, 301}, 300},
                                           SplashCase{"AdBeforeAndAfterTheEnd", {60, 260}, 240},
                                           SplashCase{"AdAfterTheLongestWait", {420, 430}, 420}),
                         [](const ::testing::TestParamInfo<SplashCase>& info) { return info.param.what; });

TEST_P(KXAndroidLoadingScreenTimingTest, TheSplashEndsByTheAdAndItsWaitsAndStartsTheGameOnce) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(endStep(GetParam().adSteps, 500), GetParam().endsAt);
    EXPECT_TRUE(eng::UserDefault::getInstance()->getBoolForKey("first_spash", false));
    EXPECT_EQ(startSequences(), 1u);
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("lifetime_sessions", 0), 1);
}

TEST_F(KXAndroidLoadingScreenTest, ThePictureChangesAtTwoSecondsAndTheSequenceStartsOnce) {
    ASSERT_TRUE(launch());
    director()->stepFrame();
    KXAndroidLoadingScreen* screen = loadingScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("first_spash", false));
    eng::Sprite* splash = screen->getSplashSprite();
    ASSERT_NE(splash, nullptr);
    auto shows = [splash](const std::string& picture) {
        const std::string path = splash->getTexturePath();
        return path.size() >= picture.size() &&
               path.compare(path.size() - picture.size(), picture.size(), picture) == 0;
    };
    director()->stepFrames(118);
    EXPECT_TRUE(shows("/BG_Dorvex_Splash.png")) << splash->getTexturePath();
    EXPECT_TRUE(splash->getChildren().empty());
    director()->stepFrame();
    EXPECT_TRUE(shows("/BG_Splash.png")) << splash->getTexturePath();
    // The logo, then the turning bar over it, near the picture's foot.
    ASSERT_EQ(splash->getChildren().size(), 2u);
    eng::Node* bar = splash->getChildren().back();
    EXPECT_EQ(bar->getLocalZOrder(), 0x7fffffff);
    EXPECT_FLOAT_EQ(bar->getPosition().y, splash->getContentSize().height * 0.1f);
    const float angle = bar->getRotation();
    director()->stepFrames(15);  // a quarter turn: 360 degrees every 0.5 s
    EXPECT_NEAR(bar->getRotation() - angle, 180.0f, 1.0f);

    // Up to the step that ends the splash; the scene is replaced only at the next one.
    for (int step = 0; step < 300 && !app()->hasStarted(); ++step) director()->stepFrame();
    ASSERT_TRUE(app()->hasStarted());
    const int sessions = eng::UserDefault::getInstance()->getIntegerForKey("lifetime_sessions", 0);
    // A late ad report in the same frame, before the scene is replaced, starts nothing more.
    screen->firstAdLoadedEvent(nullptr);
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("lifetime_sessions", 0), sessions);
}

}  // namespace
