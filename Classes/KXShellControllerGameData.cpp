// The shell controller's part of the game-data update.
#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/KXShellController.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

void KXShellController::updateGameData() {
    if (_gameDataUtility) return;
    // Once per start, before any document on the writable path is replaced:
    // what a killed write left behind goes.
    removeLeftTemporaryFiles();
    _gameDataUtility = new GameDataUtility();
    _gameDataUtility->initializeGameDataUtility();
    _gameDataListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        GameDataUtility::kUpdateCompletedEvent,
        [this](eng::EventCustom* event) { gameDataUpdatedEventListener(event); });
    // May complete at once (nothing due, or offline), destroying the updater.
    _gameDataUtility->updateGameData();
}

void KXShellController::gameDataUpdatedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to gameDataUpdatedEventListener.\n");
        return;
    }
    if (!_gameDataUtility) return;
    if (_firstGameLaunch || _gameDataUtility->isTimeStampsDataUpdated()) _gameDataUtility->updateTimeStampsFile();
    delete _gameDataUtility;
    _gameDataUtility = nullptr;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_gameDataListener);
    _gameDataListener = nullptr;
}

void KXShellController::jsonFileDownloadRequestCompleted(const std::string& fileName, bool downloaded) {
    // Rebuilding the promotion and more-games managers from a new download
    // belongs to those managers, which the home screens bring.
    if (!fileName.empty() && downloaded) eng::log("KXShellController: \"%s\" downloaded.", fileName.c_str());
    if (_gameDataUtility && _gameDataUtility->isTimeStampsDataUpdated()) _gameDataUtility->updateTimeStampsFile();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("jsonFileDownloadCompleted");
}
