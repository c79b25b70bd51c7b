// The world-domination target wheel: its eight values for any level, the
// target each stop writes, the rewarded video between spins, and the next
// and back buttons.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Engine/Classes/KX-Engine/Screens/WDSpinWheelLayer.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemToggle.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hostapp/HostAppStandIn.h"
#include "match/MatchFixture.h"
#include "match/characters/CharacterTest.h"
#include "support/InputHelpers.h"

namespace {

using chartest::PostedEvents;

class WDSpinWheelLayerTest : public matchtest::MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        std::vector<std::string> paths = eng::FileUtils::getInstance()->getSearchPaths();
        for (const char* dir : {"EngineResources/iPhonehd/WorldDom", "ShellResources/iPhonehd/CommonAssets",
                                "ShellResources/iPhonehd/SettingsScreen", "EngineResources/iPhonehd/Loader"})
            paths.push_back(kxtest::resourcesDir() + "/" + dir);
        // The added folders go behind the fixture's own, so those are still searched first.
        eng::FileUtils::getInstance()->setSearchPaths(paths);
        // The wheel asks the Java side for videos; nothing calls back into the game.
        kxtest::HostAppStandIn::install({}, false);
        // A phone's portrait frame, laid out at the game's design resolution.
        eng::GLView* view = eng::GLView::createWithName("Match");
        view->setFrameSize(1080.0f, 1920.0f);
        eng::Director::getInstance()->setOpenGLView(view);
        view->setDesignResolutionSize(1536.0f, 2048.0f, eng::ResolutionPolicy::NO_BORDER);
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
        eng::Director::getInstance()->stepFrame();
    }
    void TearDown() override {
        kxtest::HostAppStandIn::uninstall();
        MatchFixture::TearDown();
    }

    static hostapp::HostApp& host() { return kxtest::HostAppStandIn::host(); }

    // A world-domination start record and the wheel over the scene.
    WDSpinWheelLayer* openWheel(unsigned target, int overs) {
        matchtest::LevelShape shape;
        shape.type = "world_domination";
        shape.target = target;
        shape.overs = overs;
        // Kept in the fixture because spinAndStop and the tests read the target from this record
        // after the wheel has written it.
        start = startMatch(makeLevel(shape), true);
        if (!start) return nullptr;
        WDSpinWheelLayer* wheel = WDSpinWheelLayer::create(start->getStadiumVisualDetails());
        if (wheel) scene->addChild(wheel);
        return wheel;
    }

    static std::vector<int> values(WDSpinWheelLayer* wheel) {
        std::vector<int> out;
        for (size_t i = 0; i < wheel->getValues()->count(); ++i) out.push_back(wheel->getValueAt(i));
        return out;
    }

    static void press(const char* name) { kxtest::tapNamed(name); }
    // Converts seconds to whole frames at 60 a second, dropping any fraction: 0.5 becomes 30
    // frames.
    static void step(float seconds) { eng::Director::getInstance()->stepFrames(static_cast<int>(seconds * 60.0f)); }

    // Spin and stop; the value the stop drew.
    int spinAndStop(WDSpinWheelLayer* wheel) {
        // The toggle is tapped first only when it waits at spin. In any other state the tap after
        // the half second is the only one, and it is the stop.
        if (wheel->getToggle()->getSelectedIndex() == WDSpinWheelLayer::TOGGLE_SPIN)
            press(WDSpinWheelLayer::kToggleName);
        step(0.5f);
        press(WDSpinWheelLayer::kToggleName);
        step(0.3f);
        return static_cast<int>(start->getTargetForLevel());
    }

    // A watched video between spins: spin again, the video plays and is watched.
    void watchVideoForAnotherSpin() {
        // The flag must be set before the tap, since the tap decides between playing a loaded
        // video and asking for one.
        host().registry().setBoolean("isFyberVideoAdLoaded", true);
        press(WDSpinWheelLayer::kToggleName);
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("fyber_ad_finished");
    }

    eng::Scene* scene = nullptr;
    MatchStartData* start = nullptr;
};

// The name becomes part of the generated test name, so it has to be unique and made of letters,
// digits or underscores.
struct LevelCase {
    const char* name;
    unsigned target;
    int overs;
};

class WDWheelValuesTest : public WDSpinWheelLayerTest, public ::testing::WithParamInterface<LevelCase> {};

// Levels that used to redraw for ever (one over, a small or no target) get
// eight different targets of at least one run, as any other level does.
TEST_P(WDWheelValuesTest, EightDistinctTargetsLargestAtTopSmallestOpposite) {
    const LevelCase& c = GetParam();
    for (long seed = 1; seed <= 25; ++seed) {
        eng::clock::setTime(1767225600 + seed);  // the wheel seeds its draws from the clock
        // Read before the wheel is built, so the difference taken below includes all the draws
        // made for its values.
        const uint64_t drawsBefore = eng::random::lrand48DrawCount();
        WDSpinWheelLayer* wheel = openWheel(c.target, c.overs);
        ASSERT_NE(wheel, nullptr);
        const std::vector<int> v = values(wheel);
        ASSERT_EQ(v.size(), 8u);
        EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 8u) << c.name << " seed " << seed;
        // Index 0 is the top segment. With eight segments of 45 degrees, index 4 lies 180 degrees
        // away, which is the opposite one.
        EXPECT_EQ(v[0], *std::max_element(v.begin(), v.end())) << c.name;
        EXPECT_EQ(v[4], *std::min_element(v.begin(), v.end())) << c.name;
        // Index 4 was just checked to be the smallest, so this one comparison bounds all eight
        // values.
        EXPECT_GE(v[4], 1) << c.name;
        EXPECT_EQ(wheel->getPool()->count(), 8u);
        EXPECT_LE(eng::random::lrand48DrawCount() - drawsBefore, 8u * WDSpinWheelLayer::kMaxRedraws);
        // Without this the next seed's wheel would be stacked on this one in the scene.
        wheel->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WDWheelValuesTest,
                         ::testing::Values(LevelCase{"EightOverTwo", 8, 2}, LevelCase{"EightOverOne", 8, 1},
                                           LevelCase{"OneOverOne", 1, 1}, LevelCase{"NoTarget", 0, 2},
                                           LevelCase{"NoOvers", 8, 0}, LevelCase{"Large", 120, 10}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

TEST_F(WDSpinWheelLayerTest, TargetOfEightOverTwoOversDrawsFromItsBands) {
    for (long seed = 1; seed <= 25; ++seed) {
        eng::clock::setTime(1767225600 + seed);
        WDSpinWheelLayer* wheel = openWheel(8, 2);
        const std::vector<int> v = values(wheel);
        // The bands depend on the position: 24 to 26 at the top, 16 to 20 on one side, 6 to 8
        // opposite and 12 to 16 on the other side. 16 belongs to both side bands, so values from
        // different bands can still collide and have to be kept distinct.
        EXPECT_TRUE(v[0] >= 24 && v[0] <= 26) << v[0];
        for (size_t i = 1; i <= 3; ++i) EXPECT_TRUE(v[i] >= 16 && v[i] <= 20) << v[i];
        EXPECT_TRUE(v[4] >= 6 && v[4] <= 8) << v[4];
        for (size_t i = 5; i <= 7; ++i) EXPECT_TRUE(v[i] >= 12 && v[i] <= 16) << v[i];
        wheel->removeFromParent();
    }
}

TEST_F(WDSpinWheelLayerTest, EachStopSetsTheTargetUnderThePointerAndEveryValueIsDrawnOnce) {
    WDSpinWheelLayer* wheel = openWheel(8, 2);
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(wheel->getNextButton()->isVisible());
    std::vector<int> drawn;
    eng::Label* previous = nullptr;
    for (int stop = 0; stop < 8; ++stop) {
        // The first spin is free; the seven after it each need a watched video.
        if (stop > 0) watchVideoForAnotherSpin();
        const int target = spinAndStop(wheel);
        drawn.push_back(target);
        // The wheel rests with the drawn segment under the pointer.
        const int angle = static_cast<int>(-wheel->getWheel()->getRotation());
        EXPECT_EQ(angle % 45, 0);
        EXPECT_EQ(wheel->getValueAt(static_cast<size_t>(angle / 45)), target);
        ASSERT_NE(wheel->getHighlightedLabel(), nullptr);
        EXPECT_EQ(wheel->getHighlightedLabel()->getString(), std::to_string(target));
        EXPECT_EQ(wheel->getHighlightedLabel()->getOpacity(), 255);
        // The first stop has no earlier label. From the second on, the label of the stop before
        // must have been dimmed from 255 to 100.
        if (previous) {
            EXPECT_EQ(previous->getOpacity(), 100);
        }
        previous = wheel->getHighlightedLabel();
        EXPECT_TRUE(wheel->getNextButton()->isVisible());
        EXPECT_FALSE(wheel->getBackButton()->isVisible());
        // After the eighth stop nothing is left to draw, so the toggle disappears and only next
        // remains.
        EXPECT_EQ(wheel->getToggle()->isVisible(), stop < 7);
    }
    std::vector<int> all = values(wheel);
    std::sort(all.begin(), all.end());
    std::sort(drawn.begin(), drawn.end());
    // Equal sorted lists mean that no value came twice and none was left out.
    EXPECT_EQ(drawn, all);
    EXPECT_EQ(wheel->getPool()->count(), 0u);
}

TEST_F(WDSpinWheelLayerTest, NextPostsTheTargetAndLeavesTheDrawnValue) {
    WDSpinWheelLayer* wheel = openWheel(8, 2);
    const int target = spinAndStop(wheel);
    // Listening starts after the spin. The forfeit event is listed as well, so the exact
    // comparison below also proves that next does not post it.
    PostedEvents events({"target_set_forWD", "forfeitMatchNotification"});
    press(WDSpinWheelLayer::kNextButtonName);
    EXPECT_EQ(events.names(), std::vector<std::string>{"target_set_forWD"});
    EXPECT_EQ(wheel->getParent(), nullptr);
    EXPECT_EQ(static_cast<int>(start->getTargetForLevel()), target);
    // The level's own target stays 8 beside the drawn one; the stop must not overwrite it.
    EXPECT_EQ(start->getLevelTargetForWD(), 8u);
    // The destructor's log line is looked for after one more frame, and wheel must not be used
    // from here on.
    eng::Director::getInstance()->stepFrame();
    EXPECT_TRUE(logs->hasLine("DESTRUCTOR FINISH: WDSpinWheelLayer"));
}

TEST_F(WDSpinWheelLayerTest, BackForfeitsOnlyBeforeTheFirstSpin) {
    WDSpinWheelLayer* wheel = openWheel(8, 2);
    PostedEvents events({"forfeitMatchNotification"});
    press(WDSpinWheelLayer::kBackButtonName);
    EXPECT_EQ(events.count("forfeitMatchNotification"), 1);
    // The forfeit event did not take the wheel away, so it can still be spun. While it turns
    // neither button shows, as there is no result to go on with yet.
    press(WDSpinWheelLayer::kToggleName);
    EXPECT_FALSE(wheel->getBackButton()->isVisible());
    EXPECT_FALSE(wheel->getNextButton()->isVisible());
}

TEST_F(WDSpinWheelLayerTest, CancelledVideoKeepsTheTargetAndOffersSpinAgain) {
    WDSpinWheelLayer* wheel = openWheel(8, 2);
    const int target = spinAndStop(wheel);
    host().registry().setBoolean("isFyberVideoAdLoaded", true);
    press(WDSpinWheelLayer::kToggleName);
    EXPECT_NE(wheel->getChildByName(WDSpinWheelLayer::kLoaderName), nullptr);
    EXPECT_FALSE(wheel->getNextButton()->isVisible());
    EXPECT_EQ(host().calls().count("playFyberVideoAd"), 1u);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("fyber_ad_cancelled");
    EXPECT_EQ(wheel->getChildByName(WDSpinWheelLayer::kLoaderName), nullptr);
    EXPECT_TRUE(wheel->getNextButton()->isVisible());
    EXPECT_EQ(wheel->getToggle()->getSelectedIndex(), unsigned(WDSpinWheelLayer::TOGGLE_SPIN_AGAIN));
    EXPECT_EQ(static_cast<int>(start->getTargetForLevel()), target);
    // One of the eight values went with the first stop; the cancelled video takes no other.
    EXPECT_EQ(wheel->getPool()->count(), 7u);
}

TEST_F(WDSpinWheelLayerTest, OfflineOrWithoutAVideoTheWheelSaysSoAndStays) {
    WDSpinWheelLayer* wheel = openWheel(8, 2);
    spinAndStop(wheel);

    host().registry().setBoolean("isInternetConnected", false);
    press(WDSpinWheelLayer::kToggleName);
    // The alert is expected as the last child of the scene; the cast gives null if anything else
    // is there.
    auto* alert = dynamic_cast<KXAlertScreen*>(scene->getChildren().back());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitle(), "Internet Unavailable");
    // The largest 32-bit int, one above the order checked for the wheel in the scene test, so the
    // alert covers it.
    EXPECT_EQ(alert->getLocalZOrder(), 2147483647);
    EXPECT_EQ(wheel->getToggle()->getSelectedIndex(), unsigned(WDSpinWheelLayer::TOGGLE_SPIN_AGAIN));
    EXPECT_TRUE(wheel->getNextButton()->isVisible());
    // Removed so that the next look at the last child cannot find this alert again.
    alert->removeFromParent();

    // Online with no video: one is asked for, and its failure is reported.
    host().registry().setBoolean("isInternetConnected", true);
    press(WDSpinWheelLayer::kToggleName);
    EXPECT_EQ(host().calls().count("loadFyberVideoAd"), 1u);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("fyber_ad_failed");
    alert = dynamic_cast<KXAlertScreen*>(scene->getChildren().back());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getTitle(), "Videos Unavailable");
    EXPECT_EQ(wheel->getChildByName(WDSpinWheelLayer::kLoaderName), nullptr);
    EXPECT_TRUE(wheel->getNextButton()->isVisible());
    EXPECT_EQ(wheel->getPool()->count(), 7u);
}

TEST_F(WDSpinWheelLayerTest, WorldDominationSceneShowsTheWheelASecondAfterItEnters) {
    matchtest::LevelShape shape;
    shape.type = "world_domination";
    shape.target = 8;
    // Here the match runs in its own scene and the wheel has to appear without openWheel. The
    // record is still stored in start, because spinAndStop reads it.
    start = startMatch(makeLevel(shape), false);
    ASSERT_NE(start, nullptr);
    eng::Director::getInstance()->stepFrame();
    eng::Node* gamePlay = eng::Director::getInstance()->getRunningScene()->getChildByName("gamePlay");
    ASSERT_NE(gamePlay, nullptr);
    // 0.9 s is just short of the delay and the further 0.2 s passes it, which leaves a tenth of a
    // second of slack on each side.
    step(0.9f);
    EXPECT_EQ(gamePlay->getChildByName(WDSpinWheelLayer::kLayerName), nullptr);
    step(0.2f);
    auto* wheel = dynamic_cast<WDSpinWheelLayer*>(gamePlay->getChildByName(WDSpinWheelLayer::kLayerName));
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getLocalZOrder(), 2147483646);
    const int target = spinAndStop(wheel);
    press(WDSpinWheelLayer::kNextButtonName);
    EXPECT_EQ(gamePlay->getChildByName(WDSpinWheelLayer::kLayerName), nullptr);
    EXPECT_EQ(static_cast<int>(start->getTargetForLevel()), target);
}

}  // namespace
