// The router's rows of the leaderboards and the prizes, pressed on the real screens.
#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "Classes/Screens/Leaderboard/KXLeaderboardScreen.h"
#include "Classes/Screens/Leaderboard/KXPrizeScreen.h"
#include "shell/ShellScreensTest.h"

namespace {

using kxtest::ShellScreensTest;

class KXShellControllerNavigationLeaderboardTest : public ShellScreensTest {};

TEST_F(KXShellControllerNavigationLeaderboardTest, TheLeaderboardsOpenWithNewBoardsAndThePrizesOpenFromThem) {
    // A board the Java side answers at once, so that the screen is not busy.
    host().registry().setText("loadLeaderboardsData", "login_required");
    shell->UIButtonPressedCallback(nullptr, SCREEN_LEADERBOARD, NavigationData());
    auto* leaderboards = top<KXLeaderboardScreen>();
    ASSERT_NE(leaderboards, nullptr);
    ASSERT_NE(leaderboards->getModel(), nullptr);
    EXPECT_EQ(leaderboards->getModel()->getDailyLeaderBoardArray()->count(), 0u);
    EXPECT_EQ(host().calls().count("loadLeaderboardsData"), 1u);

    ASSERT_TRUE(press(leaderboards, KXLeaderboardScreen::kPrizeName));
    auto* prizes = top<KXPrizeScreen>();
    ASSERT_NE(prizes, nullptr);
    EXPECT_FALSE(leaderboards->getShowing());
    ASSERT_TRUE(press(prizes, KXBaseLayer::kBackButtonName));
    EXPECT_EQ(top(), leaderboards);
    EXPECT_TRUE(leaderboards->getShowing());
}

}  // namespace
