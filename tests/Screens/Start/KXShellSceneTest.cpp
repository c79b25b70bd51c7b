#include "Classes/Screens/Start/KXShellScene.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/GameLaunchTest.h"

namespace {

using KXShellSceneTest = kxtest::GameLaunchTest;

TEST_F(KXShellSceneTest, EachShellSceneTakesTheOverlayStackOver) {
    UIOverlaysManager* overlays = KXShellController::getInstance()->getUIOverlaysManager();
    ASSERT_NE(overlays, nullptr);
    eng::Scene* first = KXShellScene::createScene();
    eng::Director::getInstance()->runWithScene(first);
    eng::Director::getInstance()->stepFrame();
    eng::Node* firstLayer = first->getChildByName(KXShellScene::kLayerName);
    ASSERT_NE(firstLayer, nullptr);
    EXPECT_EQ(overlays->getParent(), firstLayer);

    eng::Scene* second = KXShellScene::createScene();
    EXPECT_EQ(overlays->getParent(), second->getChildByName(KXShellScene::kLayerName));
    EXPECT_TRUE(firstLayer->getChildren().empty());
    eng::Director::getInstance()->replaceScene(second);
    eng::Director::getInstance()->stepFrame();  // the first scene goes; the stack lives on with the shell
    EXPECT_EQ(overlays->getParent(), second->getChildByName(KXShellScene::kLayerName));
}

}  // namespace
