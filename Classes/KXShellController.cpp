#include "Classes/KXShellController.h"

#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/Managers/KXUpsellPromptManager.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/UserDefault.h"

namespace {
KXShellController* s_instance = nullptr;
}

KXShellController* KXShellController::getInstance() {
    if (!s_instance) {
        s_instance = new KXShellController();
        s_instance->initializeShellController();
    }
    return s_instance;
}

void KXShellController::resetForTests() {
    KXShellController* old = s_instance;
    s_instance = nullptr;
    if (old) old->release();
}

KXShellController::~KXShellController() {
    if (_gameDataListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_gameDataListener);
    if (_upsellPromptManager) _upsellPromptManager->release();
    if (_attributesController) _attributesController->release();
    if (_overlaysManager) {
        _overlaysManager->removeFromParentAndCleanup(true);
        _overlaysManager->release();
    }
    delete _gameDataUtility;
    delete _teamDataManager;
    delete _levelDataManager;
    delete _itemsDataManager;
    delete _userDataManager;
    delete _helpDataManager;
    delete _httpManagerWrapper;
}

void KXShellController::initializeShellController() {
    _firstGameLaunch = !eng::UserDefault::getInstance()->getBoolForKey("isTutorialPlayed", false);
    _httpManagerWrapper = new HttpManagerWrapper();
    _overlaysManager = UIOverlaysManager::create();
    if (_overlaysManager) _overlaysManager->retain();
    _funcLogFlurryEvent = [this](const std::string& name, eng::Dictionary* parameters, bool timed) {
        logFlurryEvent(name, parameters, timed);
    };
}

void KXShellController::installTeamDataController(CTeamDataManager* manager) {
    if (manager == _teamDataManager) return;
    delete _teamDataManager;
    _teamDataManager = manager;
}

void KXShellController::installLevelDataController(CLevelDataManager* manager) {
    if (manager == _levelDataManager) return;
    delete _levelDataManager;
    _levelDataManager = manager;
}

void KXShellController::installItemsDataController(ItemsDataManager* manager) {
    if (manager == _itemsDataManager) return;
    delete _itemsDataManager;
    _itemsDataManager = manager;
}

void KXShellController::installUserDataController(CUserDataManager* manager) {
    if (manager == _userDataManager) return;
    delete _userDataManager;
    _userDataManager = manager;
}

void KXShellController::installHelpDataController(HelpDataManager* manager) {
    if (manager == _helpDataManager) return;
    delete _helpDataManager;
    _helpDataManager = manager;
}
