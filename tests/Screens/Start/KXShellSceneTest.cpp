/*
 * Checks that the one overlay stack moves from shell scene to shell scene. Creating a scene is
 * enough to put the stack into the new scene's layer, before the director runs that scene. The old
 * layer is then left with its background sprite alone, and the stack outlives the old scene when
 * that is replaced.
 */
#include "Classes/Screens/Start/KXShellScene.h"

#include "Classes/AppLifecycle.h"
#include "Classes/KXShellController.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/GameLaunchTest.h"

namespace {

using KXShellSceneTest = kxtest::GameLaunchTest;

TEST_F(KXShellSceneTest, EachShellSceneTakesTheOverlayStackOver) {
    app()->setResourceDirectoryPaths();  // where the menu background is found
    UIOverlaysManager* overlays = KXShellController::getInstance()->getUIOverlaysManager();
    ASSERT_NE(overlays, nullptr);
    eng::Scene* first = KXShellScene::createScene(overlays);
    eng::Director::getInstance()->runWithScene(first);
    eng::Director::getInstance()->stepFrame();
    eng::Node* firstLayer = first->getChildByName(KXShellScene::kLayerName);
    ASSERT_NE(firstLayer, nullptr);
    EXPECT_EQ(overlays->getParent(), firstLayer);

    // No frame is stepped between this call and the check after it, so the move has to happen
    // inside createScene, while the first scene is still the running one.
    eng::Scene* second = KXShellScene::createScene(overlays);
    EXPECT_EQ(overlays->getParent(), second->getChildByName(KXShellScene::kLayerName));
    // The first keeps only its background, below everything.
    ASSERT_EQ(firstLayer->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<eng::Sprite*>(firstLayer->getChildren().front()), nullptr);
    EXPECT_EQ(firstLayer->getChildren().front()->getLocalZOrder(), -2147483647);
    eng::Director::getInstance()->replaceScene(second);
    eng::Director::getInstance()->stepFrame();  // the first scene goes; the stack lives on with the shell
    EXPECT_EQ(overlays->getParent(), second->getChildByName(KXShellScene::kLayerName));
}

}  // namespace
