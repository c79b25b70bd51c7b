#include "Classes/Screens/Start/KXShellScene.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "engine/Scene.h"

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
    // The menu background comes with the engine's sprites.
    return true;
}
