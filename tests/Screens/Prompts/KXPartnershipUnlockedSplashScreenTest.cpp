// The partnership-unlocked splash: play hands it to the shell, skip leaves by
// its own target, the back key does nothing.
#include "Classes/Screens/Prompts/KXPartnershipUnlockedSplashScreen.h"

#include "Screens/ScreenFixture.h"
#include "support/InputHelpers.h"

namespace {

using KXPartnershipUnlockedSplashScreenTest = kxtest::ScreenFixture;

TEST_F(KXPartnershipUnlockedSplashScreenTest, PlayGoesToTheShellSkipClosesAndTheBackKeyIsIgnored) {
    auto* splash = static_cast<KXBaseLayer*>(openScreen(SCREEN_PARTNERSHIP_UNLOCKED));
    ASSERT_NE(splash, nullptr);
    splash->restorePreviousState();
    kxtest::releaseBackKey();
    stepSeconds(0.5);
    EXPECT_TRUE(navigations.empty());
    ASSERT_TRUE(pressButton(splash, KXPartnershipUnlockedSplashScreen::kPlayName));
    ASSERT_TRUE(pressButton(splash, KXPartnershipUnlockedSplashScreen::kSkipName));
    ASSERT_EQ(navigations.size(), 2u);
    EXPECT_EQ(navigations[0].target, SCREEN_NONE);
    EXPECT_EQ(navigations[1].target, SCREEN_CLOSE);
    for (const auto& navigation : navigations) EXPECT_EQ(navigation.source, splash);
}

}  // namespace
