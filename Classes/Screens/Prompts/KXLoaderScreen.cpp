/*
 * Puts up and takes down the waiting overlay. init builds the pictures, the dimming and a touch
 * listener that claims every touch while the loader is visible. addLoaderScreen and
 * removeLoaderScreen share no pointer: they find the loader by its tag on whichever scene is
 * running at the time of the call.
 */
#include "Classes/Screens/Prompts/KXLoaderScreen.h"

#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
// The largest 32-bit int, so no sibling in the safe-area layer can have a higher z order than the
// pictures.
constexpr int kPictureZOrder = 0x7fffffff;
// Out of 255, so the dimming is about 75 percent opaque.
constexpr uint8_t kDimOpacity = 190;
}  // namespace

KXLoaderScreen* KXLoaderScreen::create() {
    KXLoaderScreen* loader = eng::create<KXLoaderScreen>();
    if (loader) eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("shellScreenHop");
    return loader;
}

KXLoaderScreen::~KXLoaderScreen() {
    // Still null when init failed before creating the listener.
    if (loaderTouchListener)
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(loaderTouchListener);
}

bool KXLoaderScreen::init() {
    // Both callbacks are empty: the loader neither navigates nor changes the HUD.
    if (!KXBaseLayer::init(NavigationCallback(), HandleHUDVisibilityFunc())) return false;
    const eng::Size visible = ScreenState::getInstance()->getVisibleSize(false);
    const eng::Vec2 centre(visible.width / 2, visible.height / 2);
    eng::Sprite* logo = eng::Sprite::create(kLogoPicture);
    eng::Sprite* bar = eng::Sprite::create(kBarPicture);
    if (logo) {
        logo->setPosition(centre);
        safeAreaLayer->addChild(logo, kPictureZOrder);
    }
    if (bar) {
        bar->setPosition(centre);
        safeAreaLayer->addChild(bar, kPictureZOrder);
        // A full turn every half second, repeated until the bar is removed.
        bar->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 360.0f)));
    }
    addLayerColorWithOpacity(safeAreaLayer, kDimOpacity);
    // Hidden, it takes no touch.
    loaderTouchListener = eng::EventListenerTouch::create();
    loaderTouchListener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) {
        return isVisibleWithAncestors() && onTouchBegan(touch, event);
    };
    loaderTouchListener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { onTouchMoved(touch, event); };
    loaderTouchListener->setSwallowTouches(true);
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(loaderTouchListener,
                                                                                               this);
    return true;
}

// Returning true claims the touch; together with setSwallowTouches(true) that keeps it from
// listeners further down.
bool KXLoaderScreen::onTouchBegan(eng::Touch*, eng::Event*) { return true; }

void addLoaderScreen() {
    eng::log("Adding the loader screen");
    // Created before the check for an existing loader, so "shellScreenHop" is sent even when this
    // one is then dropped. Calls are not counted: after two adds, a single remove takes the loader
    // away.
    KXLoaderScreen* loader = KXLoaderScreen::create();
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // An unused loader goes with the frame's pool.
    if (!loader || !scene || scene->getChildByTag(KXLoaderScreen::kTag)) return;
    scene->addChild(loader, KXLoaderScreen::kZOrder, KXLoaderScreen::kTag);
}

void removeLoaderScreen(float) {
    eng::log("Removing the loader screen");
    if (eng::Scene* scene = eng::Director::getInstance()->getRunningScene())
        scene->removeChildByTag(KXLoaderScreen::kTag, true);
    eng::log("Loader screen removed");
}
