#include "Classes/Screens/Start/KXShellScene.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

eng::Scene* KXShellScene::createScene() {
    eng::Scene* scene = eng::Scene::create();
    if (KXShellScene* layer = create()) scene->addChild(layer, 0, kLayerName);
    return scene;
}

KXShellScene* KXShellScene::create() { return eng::create<KXShellScene>(&KXShellScene::initialize); }

bool KXShellScene::initialize() {
    if (!eng::Layer::init()) return false;
    UIOverlaysManager* overlays = KXShellController::getInstance()->getUIOverlaysManager();
    if (overlays) {
        // The stack is retained by the shell controller, so detaching keeps it alive.
        if (overlays->getParent()) overlays->removeFromParentAndCleanup(true);
        addChild(overlays, 0);
    }
    addBackground();
    return true;
}

void KXShellScene::addBackground() {
    eng::Sprite* background = eng::Sprite::create(kBackgroundPicture);
    if (!background) return;
    background->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    background->setPosition(ScreenState::getInstance()->getVisibleCenter());
    addChild(background, -2147483647);
}
