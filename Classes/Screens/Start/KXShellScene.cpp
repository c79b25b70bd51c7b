/*
 * Builds a scene around one layer, moves the given overlay stack into it and puts the menu picture
 * behind. The stack is detached from its old parent first, since a node can have only one parent.
 */
#include "Classes/Screens/Start/KXShellScene.h"

#include "Classes/Screens/UIOverlaysManager.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

eng::Scene* KXShellScene::createScene(UIOverlaysManager* overlays) {
    eng::Scene* scene = eng::Scene::create();
    if (KXShellScene* layer = create(overlays)) scene->addChild(layer, 0, kLayerName);
    return scene;
}

KXShellScene* KXShellScene::create(UIOverlaysManager* overlays) {
    return eng::create<KXShellScene>(&KXShellScene::initialize, overlays);
}

bool KXShellScene::initialize(UIOverlaysManager* overlays) {
    if (!eng::Layer::init()) return false;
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
    // Without the picture the shell still starts, just with no background.
    if (!background) return;
    background->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    background->setPosition(ScreenState::getInstance()->getVisibleCenter());
    // One above the lowest 32-bit int, so the picture is drawn beneath the overlay stack at order
    // 0.
    addChild(background, -2147483647);
}
