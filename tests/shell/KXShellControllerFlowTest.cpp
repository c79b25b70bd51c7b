// The way into the shell after the loading scene: a returning player reaches
// the home screen with the menu music, through the entry advertisement when
// one is ready; a fresh install reaches the tutorial scene.
#include <gtest/gtest.h>

#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Tutorial/TutorialScreen.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/AudioEngine.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "host-app/HostApp.h"
#include "support/GameLaunchTest.h"

namespace {

// Launches the whole game and checks where the player ends up. The tests prepare the host's
// answers or the returning player before launchGame, since the launch acts on them, then advance
// engine time and read the overlay stack, the recorded host calls and the audio state.
class KXShellControllerFlowTest : public kxtest::GameLaunchTest {
protected:
    UIOverlaysManager* stack() { return KXShellController::getInstance()->getUIOverlaysManager(); }
    // The stacked screens' identities, bottom first.
    std::vector<ScreenName> stacked() {
        // Objects in the array that are not UIOverlay are left out, so the result can be shorter
        // than the array.
        std::vector<ScreenName> names;
        for (eng::Ref* object : *stack()->getOverLayArray())
            if (auto* overlay = dynamic_cast<UIOverlay*>(object)) names.push_back(overlay->getScreenName());
        return names;
    }
    // Matches on the first argument of logEvent only; the event's other arguments play no part.
    size_t publisherEvents(const std::string& name) {
        size_t count = 0;
        for (const hostapp::CallRecord& call : host().calls().find("logEvent"))
            if (call.argument(0) == name) ++count;
        return count;
    }
    // All three conditions are needed: the right track may be current yet paused, or playing while
    // its fade-in is still at zero volume.
    static bool menuMusicPlays() {
        eng::AudioEngine* audio = eng::AudioEngine::getInstance();
        return audio->getCurrentMusic() == "menu_music_loop.mp3" && audio->isBackgroundMusicPlaying() &&
               audio->getBackgroundMusicVolume() > 0.0f;
    }
    // Waits after stepping so that host calls made during those frames are recorded before a test
    // counts them.
    void stepSeconds(double seconds) {
        eng::Director::getInstance()->stepSeconds(seconds);
        host().waitForJavaThread();
    }
};

TEST_F(KXShellControllerFlowTest, AReturningPlayerWithoutAnAdIsOnTheHomeScreenAloneWithTheMenuMusic) {
    useReturningPlayer();
    host().registry().setBoolean("isAdsReady", false);
    ASSERT_TRUE(launchGame());
    stepSeconds(3.5);  // the music's fade-in
    // Comparing the whole list also proves that nothing lies beneath the home screen.
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    EXPECT_TRUE(stack()->getTopOverlay()->isVisible());
    EXPECT_TRUE(menuMusicPlays());
    EXPECT_EQ(publisherEvents("Start_session"), 1u);
    EXPECT_EQ(host().calls().count("showInterstitial"), 0u);
}

TEST_F(KXShellControllerFlowTest, WithAnEntryAdReadyTheHomeScreenComesOnlyAfterTheAdCloses) {
    useReturningPlayer();
    // Ads need the connection; the ad plays until the test closes it.
    host().registry().setBoolean("isInternetConnected", true);
    host().registry().setBoolean("isAdsReady", true);
    ASSERT_TRUE(launchGame());
    stepSeconds(2.0);
    // The home screen is not even waiting under the ad; it is stacked only after the dismissal.
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_ADS});
    EXPECT_EQ(host().calls().count("showInterstitial"), 1u);

    // Plays the host's part in closing the ad. The time stepped afterwards lets the home screen
    // arrive and the music return.
    fireAndWait(hostapp::NativeInvocation::activity("interstitialDismissed"));
    stepSeconds(4.0);
    EXPECT_EQ(stacked(), std::vector<ScreenName>{SCREEN_MAIN_MENU});
    EXPECT_TRUE(menuMusicPlays()) << "the music paused for the ad plays again";
    // Coming back from the ad must not be logged as another session.
    EXPECT_EQ(publisherEvents("Start_session"), 1u);
}

TEST_F(KXShellControllerFlowTest, AFreshInstallGoesToTheTutorialSceneWithNoScreenStacked) {
    ASSERT_TRUE(launchGame());
    // The scene is recognised by its type, as the cast gives null for any other scene.
    EXPECT_NE(dynamic_cast<TutorialScreen*>(eng::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_TRUE(stacked().empty());
    // The session is logged on this path too, although no home screen is reached.
    EXPECT_EQ(publisherEvents("Start_session"), 1u);
}

}  // namespace
