/*
 * Runs three one-shot timers and one event listener that feed two flags, and leaves the splash
 * when both flags are set. The 2-second timer only changes the picture, the 4-second timer ends
 * the minimum wait, and the ad wait ends with the first-ad event or the 7-second timer, whichever
 * comes first. Each path that sets a flag then calls endSplash, so whichever wait ends last does
 * the handover.
 */
#include "Classes/Screens/Start/KXAndroidLoadingScreen.h"

#include "Classes/AppLifecycle.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"

namespace {
const char* const kAdLoadingTimeoutKey = "adLoadingTimeout";
}

eng::Scene* KXAndroidLoadingScreen::scene() {
    eng::Scene* scene = eng::Scene::create();
    scene->setRotation(static_cast<float>(ScreenState::getInstance()->getRotationAngle()));
    if (KXAndroidLoadingScreen* layer = create()) scene->addChild(layer);
    return scene;
}

KXAndroidLoadingScreen* KXAndroidLoadingScreen::create() { return eng::create<KXAndroidLoadingScreen>(); }

KXAndroidLoadingScreen::~KXAndroidLoadingScreen() {
    // Still null if init failed before registering. The listener's lambda captures this, so it
    // must not stay registered after the layer is gone.
    if (firstAdLoadedListener)
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(firstAdLoadedListener);
}

bool KXAndroidLoadingScreen::init() {
    if (!eng::Layer::init()) return false;
    minimumTimeElapsed = false;
    adWaitFinished = false;
    splashSprite = eng::Sprite::create(kFirstSplashPicture);
    if (splashSprite) {
        eng::Director* director = eng::Director::getInstance();
        const eng::Vec2 origin = director->getVisibleOrigin();
        const eng::Size visible = director->getVisibleSize();
        splashSprite->setPosition(eng::Vec2(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f));
        addChild(splashSprite);
    }
    scheduleOnce([this](float dt) { splashScreenTimeout(dt); }, kPictureSwitchSeconds, "splashScreenTimeout");
    scheduleOnce([this](float dt) { loaderScreenTimeout(dt); }, kMinimumSeconds, "loaderScreenTimeout");
    // Scheduled under a shared key so that firstAdLoadedEvent can cancel it by name.
    scheduleOnce([this](float dt) { adLoadingTimeout(dt); }, kLongestAdWaitSeconds, kAdLoadingTimeoutKey);
    firstAdLoadedListener =
        eng::Director::getInstance()->getEventDispatcher()->addCustomEventListenerWithSceneGraphPriority(
            kFirstAdLoadedEvent, [this](eng::EventCustom* event) { firstAdLoadedEvent(event); }, this);
    return true;
}

void KXAndroidLoadingScreen::splashScreenTimeout(float) {
    if (!splashSprite) return;
    splashSprite->setTexture(kSecondSplashPicture);
    addGlentworksLoadingAnimation(splashSprite);
}

void KXAndroidLoadingScreen::loaderScreenTimeout(float) {
    minimumTimeElapsed = true;
    endSplash();
}

void KXAndroidLoadingScreen::adLoadingTimeout(float) {
    adWaitFinished = true;
    endSplash();
}

void KXAndroidLoadingScreen::firstAdLoadedEvent(eng::EventCustom*) {
    // Drops the 7-second limit, which has nothing left to do. An ad at 3 seconds still waits for
    // the 4-second minimum; one at 5 seconds ends the splash at 5.
    unschedule(kAdLoadingTimeoutKey);
    adWaitFinished = true;
    endSplash();
}

void KXAndroidLoadingScreen::endSplash() {
    // Reached from several callbacks in no fixed order, so it returns until both waits are over,
    // and ended keeps the handover to a single run.
    if (!minimumTimeElapsed || !adWaitFinished || ended) return;
    ended = true;
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(kSplashShownKey, true);
    settings->flush();
    auto* app = dynamic_cast<AppLifecycle*>(eng::Application::getInstance()->getDelegate());
    if (!app) {
        eng::log("KXAndroidLoadingScreen: no application delegate to start the game");
        return;
    }
    app->startTQSequence();
}
