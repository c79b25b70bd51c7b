/*
 * Puts one loader on the running scene and takes it off again by its tag, so callers hold no
 * pointer to it, and both calls do nothing when no scene is running.
 */
#include "Classes/Screens/KXLoaderScreen.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"

KXLoaderScreen* KXLoaderScreen::create() {
    auto* loader = eng::create<KXLoaderScreen>();
    if (loader) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return loader;
}

bool KXLoaderScreen::init() {
    if (!eng::Layer::init()) return false;
    setName("loader_screen");
    return true;
}

void addLoaderScreen() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // This check comes before create, so a repeated call neither stacks a second loader nor
    // dispatches the event again.
    if (!scene || scene->getChildByTag(KXLoaderScreen::kTag)) return;
    if (KXLoaderScreen* loader = KXLoaderScreen::create())
        scene->addChild(loader, KXLoaderScreen::kZOrder, KXLoaderScreen::kTag);
}

void removeLoaderScreen(float) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (scene) scene->removeChildByTag(KXLoaderScreen::kTag, true);
}
