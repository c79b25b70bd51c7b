// What the shell controller sets up when it is first reached, before the data
// managers exist.
#include <gtest/gtest.h>

#include "Classes/KXShellController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "hostapp/HostAppFixture.h"
#include "support/GameSingletons.h"

namespace {

// Leaves the controller uncreated, so that each test decides what is stored before it is first
// reached.
class KXShellControllerStartTest : public kxtest::HostAppTest {
protected:
    void SetUp() override {
        // A controller or screen state kept from an earlier suite would already hold settings, and
        // the first getInstance() of a test would load nothing.
        KXShellController::resetForTests();
        ScreenState::resetForTests();
        HostAppTest::SetUp();
    }
    void TearDown() override {
        eng::Director::getInstance()->resetForTests();
        kxtest::resetGameSingletons();
        HostAppTest::TearDown();
    }
};

TEST_F(KXShellControllerStartTest, ThePlayersOrientationAndControlsFromTheLastRunAreInForce) {
    eng::UserDefault::getInstance()->setStringForKey("orientation", "landscape");
    eng::UserDefault::getInstance()->setStringForKey("controls", "left");
    // Storing the settings does not change the screen state by itself; the values below are there
    // because the controller was created.
    ASSERT_EQ(ScreenState::getInstance()->getControlsType(), CONTROLS_CLASSIC);

    KXShellController::getInstance();
    ScreenState* state = ScreenState::getInstance();
    EXPECT_EQ(state->getOrientationType(), ORIENTATION_LANDSCAPE);
    EXPECT_EQ(state->getControlsType(), CONTROLS_LEFT);
    EXPECT_TRUE(state->getIsLandscape());
}

TEST_F(KXShellControllerStartTest, TheDailyBonusRulesLiveAsLongAsTheController) {
    KXShellController::getInstance();
    KXShellController::getInstance();
    // Two calls, one construction: the second call returns the same controller.
    EXPECT_EQ(logs->count("KXDailyBonusDataController Constructor finished"), 1);
    KXShellController::resetForTests();
    // A release left to the pool takes effect only when it is drained, so the destructor's line is
    // looked for after this.
    eng::AutoreleasePool::drainAll();
    EXPECT_TRUE(logs->hasLine("KXDailyBonusDataController Destructor finished"));
}

}  // namespace
