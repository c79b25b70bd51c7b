// KX-Common's access to the shell: the program registers the shell's bridge
// before anything runs, a question makes the shell controller on first use as
// a direct call did, the prompts never make it, and without a registered shell
// KX-Common is answered with nothing.
#include "Classes/KXShellAccessBridge.h"

#include <gtest/gtest.h>

#include "Classes/KXShellController.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Screens/ScreenFixture.h"
#include "engine/Scene.h"

namespace {

class KXShellAccessBridgeTest : public kxtest::ScreenFixture {
protected:
    void TearDown() override {
        // The registration is global and one test replaces it with null. Putting the bridge back
        // here keeps that from reaching the tests that run afterwards.
        KXShellAccess::registerShell(KXShellAccessBridge::getInstance());
        ScreenFixture::TearDown();
    }
    // Looks at the direct children of the scene and returns the first alert, or null when there is
    // none; an alert nested deeper would not be found.
    KXAlertScreen* alertOnScene() const {
        for (eng::Node* child : scene()->getChildren())
            if (auto* alert = dynamic_cast<KXAlertScreen*>(child)) return alert;
        return nullptr;
    }
};

TEST_F(KXShellAccessBridgeTest, TheBridgeIsRegisteredAndAQuestionMakesTheShellOnFirstUse) {
    ASSERT_EQ(KXShellAccess::get(), KXShellAccessBridge::getInstance());
    // The check has to come before the first question, since that question is what creates the
    // controller.
    ASSERT_EQ(KXShellController::getExistingInstance(), nullptr);
    CUserDataManager* users = KXShellAccess::get()->getUserDataControllerObject();
    KXShellController* shell = KXShellController::getExistingInstance();
    ASSERT_NE(shell, nullptr);
    // Pointer equality shows that the bridge passes on the shell's own object and not a second one
    // made for the caller.
    EXPECT_EQ(users, shell->getUserDataControllerObject());
    EXPECT_EQ(KXShellAccess::get()->getLevelDataControllerObject(), shell->getLevelDataControllerObject());
    EXPECT_EQ(KXShellAccess::get()->getTeamDataControllerObject(), shell->getTeamDataControllerObject());
    EXPECT_EQ(KXShellAccess::get()->getItemsDataControllerObject(), shell->getItemsDataControllerObject());
    EXPECT_EQ(KXShellAccess::get()->getHighestLevelUnlocked(), shell->getHighestLevelUnlocked());
}

TEST_F(KXShellAccessBridgeTest, ThePromptsShowWithoutMakingTheShell) {
    KXShellAccess* access = KXShellAccess::get();
    // The message comes first and the title second; the two getters below would reveal a swap.
    access->showAlert("No network", "Error");
    KXAlertScreen* alert = alertOnScene();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getMessage(), "No network");
    EXPECT_EQ(alert->getTitle(), "Error");
    EXPECT_EQ(alert->getLocalZOrder(), KXAlertScreen::kZOrder);

    access->addLoaderScreen();
    EXPECT_NE(dynamic_cast<KXLoaderScreen*>(scene()->getChildByTag(KXLoaderScreen::kTag)), nullptr);
    access->removeLoaderScreen();
    EXPECT_EQ(scene()->getChildByTag(KXLoaderScreen::kTag), nullptr);
    EXPECT_NE(dynamic_cast<KXLoaderScreen*>(access->createLoaderScreen()), nullptr);

    // getExistingInstance() only looks, whereas getInstance() would create the controller and
    // defeat this check.
    EXPECT_EQ(KXShellController::getExistingInstance(), nullptr);
}

TEST_F(KXShellAccessBridgeTest, WithoutARegisteredShellKXCommonIsAnsweredWithNothing) {
    // Registering null does not make get() return null. Callers still receive an object, which
    // answers with null pointers and an empty string, so they can ask without testing the access
    // pointer first.
    KXShellAccess::registerShell(nullptr);
    KXShellAccess* access = KXShellAccess::get();
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->getUserDataControllerObject(), nullptr);
    EXPECT_EQ(access->getLevelDataControllerObject(), nullptr);
    EXPECT_EQ(access->getTeamDataControllerObject(), nullptr);
    EXPECT_EQ(access->getItemsDataControllerObject(), nullptr);
    EXPECT_EQ(access->getHighestLevelUnlocked(), "");
    EXPECT_EQ(access->createLoaderScreen(), nullptr);
    // The count is taken before the three calls, so that a prompt added to the scene by any of
    // them would show as a difference.
    const size_t children = scene()->getChildren().size();
    access->showAlert("No network", "Error");
    access->addLoaderScreen();
    access->logFlurryEvent("Interval", nullptr, false);
    EXPECT_EQ(scene()->getChildren().size(), children);
    EXPECT_EQ(KXShellController::getExistingInstance(), nullptr);
}

}  // namespace
