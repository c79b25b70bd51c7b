// The corporate scene: its version label, its social buttons, the more-games
// button that waits for the list, and the way back.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/Screens/OlderScenes/KXCorporateScreen.h"
#include "Classes/Screens/OlderScenes/KXMainScreen.h"
#include "Classes/Screens/OlderScenes/KXMoreGamesScreen.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "Screens/OlderScenes/OlderSceneTest.h"
#include "engine/Label.h"
#include "support/InputHelpers.h"

namespace {

// Opens the corporate scene on its own and checks its version label, its social buttons, the
// hidden more-games button and the two ways back to the main scene. What the buttons cause is read
// from the host's recorded effects or from the scene running after a short step of time.
class KXCorporateScreenTest : public kxtest::OlderSceneTest {
protected:
    // Null when the running scene is of another type.
    KXCorporateScreen* openCorporate() {
        run(KXCorporateScreen::createScene(KXShellController::getInstance()->makeSceneContext()));
        return running<KXCorporateScreen>();
    }
};

TEST_F(KXCorporateScreenTest, TheVersionLabelAndTheSocialPages) {
    KXCorporateScreen* screen = openCorporate();
    ASSERT_NE(screen, nullptr);
    auto* version = dynamic_cast<eng::Label*>(screen->getElement(KXCorporateScreen::kVersionLabel));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "v" + KX::Helper::getVersionBuild() + " (" + KX::Helper::getBundleBuild() + ")");
    ASSERT_TRUE(pressButton(screen, KXCorporateScreen::kFacebookButton));
    ASSERT_TRUE(pressButton(screen, KXCorporateScreen::kTwitterButton));
    // The pages are opened on the Java thread, so the snapshot has to wait for it or it could miss
    // a press.
    EXPECT_TRUE(host().waitForJavaThread());
    EXPECT_EQ(host().effects().snapshot().openedSocialPages, (std::vector<std::string>{"facebook", "twitter"}));
}

TEST_F(KXCorporateScreenTest, WithoutAMoreGamesListItsButtonIsHiddenAndDoesNothing) {
    KXCorporateScreen* screen = openCorporate();
    eng::Node* more = screen->getElement(KXCorporateScreen::kMoreGamesButton);
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isVisible());
    // Calls the handler directly, since the button is hidden. The step after it gives a scene
    // change time to happen if one had been started.
    screen->showMoreGames(nullptr);
    stepSeconds(0.3);
    EXPECT_EQ(running<KXCorporateScreen>(), screen);
}

TEST_F(KXCorporateScreenTest, BackAndTheBackKeyOpenTheMainSceneWithItsMenu) {
    // Each round opens a new corporate scene, because the round before ended on the main scene.
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        KXCorporateScreen* screen = openCorporate();
        if (key)
            kxtest::releaseBackKey();
        else
            ASSERT_TRUE(pressButton(screen, KXBaseLayer::kBackButtonName));
        stepSeconds(0.3);
        KXMainScreen* main = running<KXMainScreen>();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->getState(), MAIN_SCREEN_MENU_SHOWN);
    }
}

}  // namespace
