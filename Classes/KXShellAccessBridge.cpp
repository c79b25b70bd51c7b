/*
 * Passes KX-Common's requests on to the shell through one stateless object. Data questions and
 * event logging go to the controller, which is fetched anew on each call, so no pointer here
 * outlives a controller reset. Alerts and the loader go directly to the prompt screens and the
 * running scene.
 */
#include "Classes/KXShellAccessBridge.h"

#include "Classes/KXShellController.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "engine/Director.h"
#include "engine/Scene.h"

KXShellAccessBridge* KXShellAccessBridge::getInstance() {
    // Built on the first call, so it is ready when another source registers it during static
    // initialisation.
    static KXShellAccessBridge bridge;
    return &bridge;
}

CLevelDataManager* KXShellAccessBridge::getLevelDataControllerObject() {
    return KXShellController::getInstance()->getLevelDataControllerObject();
}

CUserDataManager* KXShellAccessBridge::getUserDataControllerObject() {
    return KXShellController::getInstance()->getUserDataControllerObject();
}

CTeamDataManager* KXShellAccessBridge::getTeamDataControllerObject() {
    return KXShellController::getInstance()->getTeamDataControllerObject();
}

ItemsDataManager* KXShellAccessBridge::getItemsDataControllerObject() {
    return KXShellController::getInstance()->getItemsDataControllerObject();
}

std::string KXShellAccessBridge::getHighestLevelUnlocked() {
    return KXShellController::getInstance()->getHighestLevelUnlocked();
}

void KXShellAccessBridge::logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed) {
    KXShellController::getInstance()->logFlurryEvent(name, parameters, timed);
}

// The prompts need no shell controller: asking for one must not make it.
void KXShellAccessBridge::showAlert(const std::string& message, const std::string& title) {
    KXAlertScreen* alert = KXAlertScreen::create(message, title);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // Without a running scene the alert has no parent and is not shown.
    if (alert && scene) scene->addChild(alert, KXAlertScreen::kZOrder);
}

eng::Node* KXShellAccessBridge::createLoaderScreen() { return KXLoaderScreen::create(); }

// The leading :: selects the free function; without it this method would call itself without end.
void KXShellAccessBridge::addLoaderScreen() { ::addLoaderScreen(); }

void KXShellAccessBridge::removeLoaderScreen() { ::removeLoaderScreen(0.0f); }
