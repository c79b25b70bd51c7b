// The older main scene's quit popup: yes writes the save before it asks the
// activity to quit; no takes the popup away.
#include "Classes/Screens/Home/KXQuitGameScreen.h"

#include <memory>

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "Screens/HostScreenFixture.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "host-app/HostApp.h"

namespace {

// The Java side's stand-in with its default answers.
class KXQuitGameScreenTest : public kxtest::HostScreenFixture {
protected:
    KXQuitGameScreenTest() : HostScreenFixture({}) {}
    KXQuitGameScreen* open() {
        KXQuitGameScreen* popup = KXQuitGameScreen::create(KXShellController::getInstance()->makeScreenContext());
        // The popup goes in at one below the largest 32-bit int, in front of nearly anything else,
        // and under tag 15, by which the test of the no button looks for it. A null popup is
        // passed on for the test to report.
        if (popup) scene()->addChild(popup, 2147483646, 15);
        return popup;
    }
};

TEST_F(KXQuitGameScreenTest, YesWritesTheSaveBeforeTheAppIsAskedToQuit) {
    KXShellController::getInstance()->installUserDataController(new CUserDataManager());
    const std::string save = writable(CUserDataManager::kSaveFileName);
    bool savedFirst = false;
    // Whether the file exists is noted at the moment quitGame arrives. Looking after the press
    // would only show that both things happened, not which came first. The empty list means that
    // the Java side calls nothing back.
    host().reactions().onCall("quitGame", [&](const hostapp::CallRecord&) {
        savedFirst = eng::FileUtils::getInstance()->isFileExist(save);
        return std::vector<hostapp::NativeInvocation>{};
    });
    KXQuitGameScreen* popup = open();
    ASSERT_NE(popup, nullptr);
    // If the file were there already, savedFirst would turn true without yes having written
    // anything.
    ASSERT_FALSE(eng::FileUtils::getInstance()->isFileExist(save));
    ASSERT_TRUE(pressButton(popup, KXQuitGameScreen::kYesName));
    // The reaction writes to a local of this test, so the wait has to come before savedFirst is
    // read and before the test returns.
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("quitGame"), 1u);
    EXPECT_TRUE(savedFirst);
}

TEST_F(KXQuitGameScreenTest, NoTakesThePopupAwayAndQuitsNothing) {
    KXQuitGameScreen* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getHasBanner());
    ASSERT_TRUE(pressButton(popup, KXQuitGameScreen::kNoName));
    EXPECT_EQ(scene()->getChildByTag(15), nullptr);
    host().waitForJavaThread();
    EXPECT_EQ(host().calls().count("quitGame"), 0u);
}

}  // namespace
