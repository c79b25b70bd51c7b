// The older main scene: its loading dots, its menu, the quit popup on the
// back key, where the account button leads, and the shell's remembered scene.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Screens/Account/KXLogoutScreen.h"
#include "Classes/Screens/Account/KXMainLoginScreen.h"
#include "Classes/Screens/OlderScenes/KXCorporateScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "Screens/OlderScenes/OlderSceneTest.h"
#include "engine/Label.h"
#include "engine/UserDefault.h"
#include "support/InputHelpers.h"

namespace {

// Runs the older main scene in the engine's director and checks what a player would see, using the
// running screen's labels, elements and tagged children. A test opens the scene either in its
// loading state or through openMenu, then drives it with button presses, back-key releases or
// calls on the shell. The popup factory and the shell's remembered scene belong to the class and
// to a singleton, so they outlive a test. TearDown therefore clears both before the base fixture
// swaps in an empty scene.
class KXMainScreenTest : public kxtest::OlderSceneTest {
protected:
    // The factory may still hold a lambda that refers to a local of the finished test, and the
    // shell may point at a screen that the base TearDown is about to replace, so both go first.
    void TearDown() override {
        KXMainScreen::setQuitPopupFactory(nullptr);
        KXShellController::getInstance()->rememberMainScene(nullptr);
        OlderSceneTest::TearDown();
    }
    // An ASSERT that fails inside run only leaves run, and a scene without this screen gives null,
    // so callers check the result before they use it.
    KXMainScreen* openMenu() {
        run(KXMainScreen::createMainSceneWithMenu(KXShellController::getInstance()->makeSceneContext()));
        return running<KXMainScreen>();
    }
    // Counts direct children only. A lookup by name stops at one match and could not tell one logo
    // from two.
    static int childrenNamed(eng::Node* node, const std::string& name) {
        int count = 0;
        for (eng::Node* child : node->getChildren()) count += child->getName() == name ? 1 : 0;
        return count;
    }
};

TEST_F(KXMainScreenTest, TheLoadingDotsGoRound) {
    run(KXMainScreen::createMainScene(MAIN_SCREEN_LOADING, KXShellController::getInstance()->makeSceneContext()));
    KXMainScreen* screen = running<KXMainScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getLoadingLabel()->getString(), "LOADING");
    EXPECT_EQ(screen->getElement(KXMainScreen::kAccountButton), nullptr) << "no buttons while loading";
    // The cycle has four steps: three calls add a dot each, the fourth returns to the bare word,
    // and the fifth shows that the round starts again.
    for (const char* shown : {"LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."}) {
        screen->animateLoadingStatus();
        EXPECT_EQ(screen->getLoadingLabel()->getString(), shown);
    }
}

TEST_F(KXMainScreenTest, TheMenuAddsTheButtonsOnceAndHidesTheLoadingLabel) {
    KXMainScreen* screen = openMenu();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getState(), MAIN_SCREEN_MENU_SHOWN);
    EXPECT_FALSE(screen->getLoadingLabel()->isVisible());
    for (const char* button : {KXMainScreen::kPlayButton, KXMainScreen::kSettingsButton, KXMainScreen::kAccountButton,
                               KXMainScreen::kCorporateButton})
        EXPECT_NE(screen->getElement(button), nullptr) << button;
    EXPECT_EQ(childrenNamed(screen, KXMainScreen::kLogoName), 1);
}

TEST_F(KXMainScreenTest, TheBackKeyShowsAndRemovesTheQuitPopupUnlessTheSettingsAreOpen) {
    int made = 0;
    // A bare node is enough as the popup, and the counter tells how often the screen asked for
    // one.
    KXMainScreen::setQuitPopupFactory([&made] {
        ++made;
        return eng::Node::create();
    });
    KXMainScreen* screen = openMenu();
    kxtest::releaseBackKey();
    EXPECT_NE(screen->getChildByTag(KXMainScreen::kQuitPopupTag), nullptr);
    kxtest::releaseBackKey();
    EXPECT_EQ(screen->getChildByTag(KXMainScreen::kQuitPopupTag), nullptr);
    // Any node under the settings tag makes the settings count as open. The third release must
    // then neither show a popup nor call the factory, so the count stays at the 1 from the first
    // release.
    screen->addChild(eng::Node::create(), 2, KXMainScreen::kSettingsTag);
    kxtest::releaseBackKey();
    EXPECT_EQ(screen->getChildByTag(KXMainScreen::kQuitPopupTag), nullptr);
    EXPECT_EQ(made, 1);
}

TEST_F(KXMainScreenTest, TheAccountButtonOpensTheAccountPageOnlyForASignedInPlayer) {
    // The account page needs both a non-zero id and a login that is not anonymous: id 0 and an
    // anonymous id 5 lead to the login screen, a plain id 5 to the account page.
    struct Case {
        int userId;
        bool anonymous;
        bool accountPage;
    } cases[] = {{0, false, false}, {5, true, false}, {5, false, true}};
    for (const Case& c : cases) {
        // The trace number packs both inputs: the cases read 0, 51 and 50.
        SCOPED_TRACE(c.userId * 10 + c.anonymous);
        eng::UserDefault::getInstance()->setIntegerForKey("userId", c.userId);
        eng::UserDefault::getInstance()->setBoolForKey("anonymousLogin", c.anonymous);
        ASSERT_TRUE(pressButton(openMenu(), KXMainScreen::kAccountButton));
        stepSeconds(0.3);
        EXPECT_EQ(running<KXLogoutScreen>() != nullptr, c.accountPage);
        EXPECT_EQ(running<KXMainLoginScreen>() != nullptr, !c.accountPage);
    }
    // The stored values are still those of the last case, a signed-in player with id 5.
    ASSERT_TRUE(pressButton(openMenu(), KXMainScreen::kCorporateButton));
    stepSeconds(0.3);
    EXPECT_NE(running<KXCorporateScreen>(), nullptr);
}

TEST_F(KXMainScreenTest, TheRememberedSceneFollowsTheDownloadsUntilTheShellShowsItsMenu) {
    KXShellController* shell = KXShellController::getInstance();
    // With no scene remembered, both calls must return without effect; the silent music is the
    // sign that the menu was not shown.
    shell->updateLoadingStatus();
    shell->showMainMenuWithDelay(0.0f);
    EXPECT_FALSE(KXSoundManager::sharedManager()->isBackgroundMusicPlaying()) << "nothing without a scene";

    run(KXMainScreen::createMainScene(MAIN_SCREEN_LOADING, KXShellController::getInstance()->makeSceneContext()));
    KXMainScreen* screen = running<KXMainScreen>();
    // From here the shell has a screen to act on: one loading update adds exactly one dot, and a
    // delay of zero brings the menu within the call, without a frame being stepped.
    shell->rememberMainScene(screen);
    shell->updateLoadingStatus();
    EXPECT_EQ(screen->getLoadingLabel()->getString(), "LOADING.");
    shell->showMainMenuWithDelay(0.0f);
    EXPECT_EQ(screen->getState(), MAIN_SCREEN_MENU_SHOWN);
    // The shell lets go of the screen once its menu is up, so a late download update no longer
    // reaches it.
    EXPECT_EQ(shell->getRememberedMainScene(), nullptr);
    EXPECT_TRUE(KXSoundManager::sharedManager()->isBackgroundMusicPlaying());
}

}  // namespace
