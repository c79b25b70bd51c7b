#include "Classes/Screens/Account/KXAccountScene.h"

#include "Classes/KXAccountSession.h"
#include "Classes/Screens/KXBaseLayer.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"

eng::Scene* KXAccountScene::wrap(eng::Node* screen, const char* nodeName) {
    if (!screen) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(screen);
    if (nodeName && *nodeName) screen->setName(nodeName);
    scene->setRotation(static_cast<float>(ScreenState::getInstance()->getRotationAngle()));
    return scene;
}

void KXAccountScene::addBackground(eng::Node* layer, const char* picture) {
    eng::Sprite* background = eng::Sprite::create(picture);
    if (!layer || !background) return;
    ScreenState* screen = ScreenState::getInstance();
    const eng::Vec2 origin = screen->getVisibleOrigin();
    const eng::Size size = screen->getVisibleSize(false);
    background->setPosition(origin.x + size.width / 2.0f, origin.y + size.height / 2.0f);
    layer->addChild(background, 0);
}

void KXAccountScene::switchAfterFade(KXBaseLayer* screen, const std::function<void()>& step) {
    if (!screen) return;
    screen->transitionOutAllChildren();
    screen->runAction(eng::Sequence::create(eng::DelayTime::create(kSwitchDelay), eng::CallFunc::create(step)));
}

bool KXAccountScene::switchScene(const SceneSwitchCallback& sceneSwitch, SceneName source, unsigned destination) {
    if (sceneSwitch) return sceneSwitch(source, destination);
    eng::log("ERROR: scene %d was made with no scene switch, so destination %u leads nowhere", source, destination);
    return false;
}

void KXAccountScene::showLoader() { ::addLoaderScreen(); }

void KXAccountScene::removeLoader() { ::removeLoaderScreen(); }

void KXAccountScene::syncOrLogin(const Services& services, const std::function<void()>& login) {
    if (!eng::UserDefault::getInstance()->getBoolForKey(kAllDataSyncedKey, false)) {
        if (services.account) services.account->syncAnonymousUserDataWithServerBeforeAuthentication(true);
        return;
    }
    showLoader();
    if (login) login();
}
