// The older main scene's quit popup: yes writes the save before it asks the
// activity to quit; no takes the popup away.
#include "Classes/Screens/Home/KXQuitGameScreen.h"

#include <memory>

#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "Screens/ScreenFixture.h"
#include "engine/FileUtils.h"
#include "engine/JniBridge.h"
#include "engine/Scene.h"
#include "host-app/HostApp.h"

namespace {

hostapp::HostApp& host() { return *hostapp::HostApp::getInstance(); }

class KXQuitGameScreenTest : public kxtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        host().resetForTests();
        eng::JniBridge::getInstance()->resetForTests();
        host().install();
        KX::Helper::registerNatives();
    }
    void TearDown() override {
        EXPECT_TRUE(host().waitForJavaThread());
        host().resetForTests();
        host().uninstall();
        eng::JniBridge::getInstance()->resetForTests();
        ScreenFixture::TearDown();
    }
    KXQuitGameScreen* open() {
        KXQuitGameScreen* popup = KXQuitGameScreen::create();
        if (popup) scene()->addChild(popup, 2147483646, 15);
        return popup;
    }
};

TEST_F(KXQuitGameScreenTest, YesWritesTheSaveBeforeTheAppIsAskedToQuit) {
    KXShellController::getInstance()->installUserDataController(new CUserDataManager());
    const std::string save = writable(CUserDataManager::kSaveFileName);
    bool savedFirst = false;
    host().reactions().onCall("quitGame", [&](const hostapp::CallRecord&) {
        savedFirst = eng::FileUtils::getInstance()->isFileExist(save);
        return std::vector<hostapp::NativeInvocation>{};
    });
    KXQuitGameScreen* popup = open();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(eng::FileUtils::getInstance()->isFileExist(save));
    ASSERT_TRUE(pressButton(popup, KXQuitGameScreen::kYesName));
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
