#include "Classes/KXShellController.h"

#include "Classes/GameDataUtility/GameDataUtility.h"

#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/UserDefault.h"

KXShellController* KXShellController::getInstance() {
    static KXShellController* instance = [] {
        auto* controller = new KXShellController();
        controller->initializeShellController();
        return controller;
    }();
    return instance;
}

KXShellController::~KXShellController() {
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
