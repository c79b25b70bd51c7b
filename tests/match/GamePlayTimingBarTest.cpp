// The timing bar's indicator: where each result puts it, early or late, and
// what a scene without the bar does when asked to move it.
#include <string>

#include "KX-Engine/Classes/KX-Engine/Screens/GamePlayScene.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "host/MatchDriver.h"
#include "match/MatchFixture.h"

namespace {

using autoplay::MatchDriver;
using matchtest::LevelShape;
using matchtest::MatchFixture;

// The scene's nodes are found by these tags, so they must equal the ones the scene gives its
// panel, indicator and label.
constexpr int kPanelTag = 999;
constexpr int kIndicatorTag = 998;
constexpr int kWrongButtonTag = 997;

class TimingBarTest : public MatchFixture {
protected:
    // The tap menu serves as the sign that the scene has been built. Null comes back when it does
    // not appear within stepUntil's limit.
    static GamePlay* sceneOnceBuilt() {
        return stepUntil([] { return MatchDriver::scene() && MatchDriver::scene()->tapMenu; }) ? MatchDriver::scene()
                                                                                               : nullptr;
    }
};

TEST_F(TimingBarTest, TheIndicatorStandsFurtherFromTheSweetSpotTheFewerTheRuns) {
    // The first packaged challenge plays with the timing bar.
    ASSERT_TRUE(startMatch(packagedLevel("1"), false));
    GamePlay* scene = sceneOnceBuilt();
    ASSERT_TRUE(scene);
    eng::Node* panel = scene->getChildByTag(kPanelTag);
    ASSERT_TRUE(panel);
    eng::Node* indicator = panel->getChildByTag(kIndicatorTag);
    ASSERT_TRUE(indicator);
    EXPECT_FALSE(indicator->isVisible()) << "hidden until a ball is timed";
    // Positions are checked as shares of the panel's width, so the test holds for any panel size.
    const float W = panel->getContentSize().width;
    ASSERT_GT(W, 0.0f);

    struct Case {
        int result;
        int steps;
    };
    // With a width of 1000 the sweet spot is at 420. A four is one step of 74.5 away: 345.5 when
    // early, 494.5 when late. Results outside the usual ones, here -5 and 7, take no step and
    // stand on the sweet spot like a six.
    for (const Case c : {Case{-1, 5}, Case{0, 5}, Case{1, 4}, Case{2, 3}, Case{3, 2}, Case{4, 1}, Case{6, 0},
                         Case{-5, 0}, Case{7, 0}}) {
        for (const bool early : {true, false}) {
            // Hidden before each case, so the visibility check proves that this very update showed
            // the indicator.
            scene->hideTimingIndicator();
            scene->updateTimingIndicatorPosition(c.result, early);
            const float offset = static_cast<float>(c.steps) * 0.0745f * W;
            EXPECT_NEAR(indicator->getPositionX(), 0.42f * W + (early ? -offset : offset), 1e-3f)
                << "result " << c.result << (early ? " early" : " late");
            EXPECT_TRUE(indicator->isVisible()) << "result " << c.result;
        }
    }
    scene->hideTimingIndicator();
    EXPECT_FALSE(indicator->isVisible());

    // The label is a child of the panel, centred on the sweet spot, and is removed again rather
    // than hidden.
    scene->displayIncorrectButtonLabel();
    auto* label = dynamic_cast<eng::Label*>(panel->getChildByTag(kWrongButtonTag));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "WRONG BUTTON!");
    EXPECT_NEAR(label->getPositionX(), 0.42f * W, 1e-3f);
    EXPECT_NEAR(label->getPositionY(), 0.13f * panel->getContentSize().height, 1e-3f);
    scene->removeIncorrectButtonLabel();
    EXPECT_EQ(panel->getChildByTag(kWrongButtonTag), nullptr);
}

TEST_F(TimingBarTest, WithoutTheTimingBarNothingMovesAndTheMissingPanelIsLogged) {
    ASSERT_TRUE(startMatch(makeLevel(LevelShape{}), false));
    GamePlay* scene = sceneOnceBuilt();
    ASSERT_TRUE(scene);
    // Confirms that this level has no panel, without which the log count below would mean nothing.
    ASSERT_EQ(scene->getChildByTag(kPanelTag), nullptr);
    logs->clear();
    scene->updateTimingIndicatorPosition(4, true);
    scene->hideTimingIndicator();
    // Both calls log the same line, the hiding one included, hence two.
    EXPECT_EQ(logs->count("FATAL ERROR: ptrTimingPanel is null - GamePlay::updateTimingIndicatorPosition"), 2);
}

}  // namespace
