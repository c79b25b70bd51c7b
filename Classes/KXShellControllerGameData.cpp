// The shell controller's part of the game-data update and the set-up of the
// data managers at start-up.
#include "Classes/CrossPromoManager/CrossPromoManager.h"
#include "Classes/GameDataUtility/GameDataType.h"
#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/KXSoundManager.h"
#include "Classes/Managers/KXUpsellPromptManager.h"
#include "Classes/MoreGamesManager/MoreGamesManager.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDController.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

// Builds the data managers the shell works with, replaces them when the user data is cleared, and
// runs the updates of the downloaded documents. One updater object serves both the start-up update
// and single downloads, so its pointer is tested before a new one is made. Completion is reported
// through engine events whose handlers delete the updater and drop their own listeners. The
// promotion managers exist only once their documents do, and a null pointer marks a document as
// still to be fetched. Set-up order matters, since later steps read managers installed earlier.
void KXShellController::updateGameData() {
    if (_gameDataUtility) return;
    // Once per start, before any document on the writable path is replaced:
    // what a killed write left behind goes.
    removeLeftTemporaryFiles();
    _gameDataUtility = new GameDataUtility();
    _gameDataUtility->initializeGameDataUtility();
    // The listener has to be in place before the update starts, or a completion reported during
    // that call would go unheard.
    _gameDataListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        GameDataUtility::kUpdateCompletedEvent,
        [this](eng::EventCustom* event) { gameDataUpdatedEventListener(event); });
    // May complete at once (nothing due, or offline), destroying the updater.
    _gameDataUtility->updateGameData();
}

// Ends the start-up update: time stamps are written while the updater still exists, then it is
// deleted and the listener removed.
void KXShellController::gameDataUpdatedEventListener(eng::EventCustom* event) {
    if (!event) {
        eng::log("ERROR: Invalid input argument passed to gameDataUpdatedEventListener.\n");
        return;
    }
    // A further completion event finds no updater and is ignored.
    if (!_gameDataUtility) return;
    // The first launch writes the time stamps even if none changed; later launches write them only
    // after an update.
    if (_firstGameLaunch || _gameDataUtility->isTimeStampsDataUpdated()) _gameDataUtility->updateTimeStampsFile();
    delete _gameDataUtility;
    _gameDataUtility = nullptr;
    eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_gameDataListener);
    _gameDataListener = nullptr;
}

// Reports one finished request, successful or not. The event is sent in both cases, so that the
// count of pending downloads also falls after a failure.
void KXShellController::jsonFileDownloadRequestCompleted(const std::string& fileName, bool downloaded) {
    if (fileName.empty()) return;
    if (downloaded) {
        eng::log("KXShellController: \"%s\" downloaded.", fileName.c_str());
        const std::string prefix = GameDataUtility::kNewFilePrefix;
        // A fresh download is named with the new-file prefix, so the bare name would not match
        // here. Other documents need no manager rebuilt.
        if (fileName == prefix + "moreGames.json") rebuildMoreGamesManager();
        if (fileName == prefix + "promos.json") rebuildCrossPromoManager();
    }
    // Must come before the event below, whose handler may delete the updater.
    if (_gameDataUtility && _gameDataUtility->isTimeStampsDataUpdated()) _gameDataUtility->updateTimeStampsFile();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("jsonFileDownloadCompleted");
}

// Deleting a null pointer does nothing, so the same call serves the first creation and a later
// replacement. Pointers to the old manager are invalid afterwards.
void KXShellController::rebuildCrossPromoManager() {
    delete _crossPromoManager;
    _crossPromoManager = new CrossPromoManager();
    _crossPromoManager->refreshValidPromosCache();
}

void KXShellController::rebuildMoreGamesManager() {
    delete _moreGamesManager;
    _moreGamesManager = new MoreGamesManager();
}

// A manager whose document does not exist is not created, and downloadMissingJsonFiles later takes
// its null pointer as the sign to fetch that document. The text passed in lets the log tell
// start-up from the end of the tutorial.
void KXShellController::createPromotionManagers(const char* moreGamesLine) {
    if (doesFileExist("promos.json", true)) rebuildCrossPromoManager();
    if (doesFileExist("moreGames.json", true)) {
        eng::log("%s", moreGamesLine);
        rebuildMoreGamesManager();
    }
}

void KXShellController::setupGameDataControllers() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const std::string version = KX::Helper::getVersionBuild();
    // The settings are written and flushed only when the version differs from the stored one.
    if (version != settings->getStringForKey(SettingsKeys::kAppVersion, "")) {
        settings->setStringForKey(SettingsKeys::kAppVersion, version);
        settings->flush();
    }

    installTeamDataController(new CTeamDataManager());
    installLevelDataController(new CLevelDataManager());
    auto* items = new ItemsDataManager();
    installItemsDataController(items);
    if (!items->initializeItemBundlesMap()) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the items bundle map");
    // Installed only once built: the first load of the save sees no save manager.
    installUserDataController(new CUserDataManager());
    // Has to follow the installation of the user data manager, because without one it returns at
    // once and nothing owed is paid.
    settleInterruptedPayouts();
    installHelpDataController(new HelpDataManager());

    // Needs both the save and the level manager: the number of unlocked challenges in the save
    // decides which levels are marked as unlocked.
    if (CUserData* save = _userDataManager->getUserData())
        _levelDataManager->updateUnlockedFlagForLevels(save->getUnlockedChallengesCount());
    // The balance is read through the shell each time, so the display needs
    // no save model of its own.
    eng::safeRelease(_currencyHUDController);
    KXCurrencyHUDController::Sources sources;
    // Looks the save up on every call, which keeps the balance right after clearUserData has
    // swapped the user data manager. Without a save it reads 0.
    sources.balance = [this]() -> unsigned {
        CUserData* current = _userDataManager ? _userDataManager->getUserData() : nullptr;
        return current ? current->getUserDollarAmount() : 0;
    };
    sources.overlaysLayer = [this]() -> eng::Node* {
        return _overlaysManager ? _overlaysManager->getUIOverlaysLayer() : nullptr;
    };
    _currencyHUDController = KXCurrencyHUDController::create(_navigationCallback, std::move(sources));
    if (_currencyHUDController) _currencyHUDController->retain();
    // Until the tutorial has been played the promotion managers are left out;
    // tutorialCompletedEventListener creates them instead.
    if (settings->getBoolForKey(SettingsKeys::kTutorialPlayed, false))
        createPromotionManagers("App launch completed.\nMore games json is downloaded. Creating more games manager");

    KXSoundManager::sharedManager()->preloadAllSoundEffects();
    if (_attributesController) _attributesController->release();
    _attributesController = KXAttributesController::create();
    if (_attributesController) _attributesController->retain();
    _appLoading = false;

    if (_upsellPromptManager) _upsellPromptManager->release();
    // Read after the team manager is installed. Without a team, the prompt manager is created with
    // a null player list.
    CTeamData* userTeam = _teamDataManager->getUserTeamData();
    _upsellPromptManager = KXUpsellPromptManager::create(userTeam ? userTeam->getPlayersArray() : nullptr);
    if (_upsellPromptManager) _upsellPromptManager->retain();
}

// The id is that of the level manager's selected challenge, and the text is empty when there is
// none.
std::string KXShellController::getHighestLevelUnlocked() {
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    return level ? level->getLevelId() : "";
}

// The pointer is cleared as well as deleted, because updateGameData and downloadJsonFile both
// decide by it whether to build a new updater.
void KXShellController::cleanUpGameDataUtilityObject() {
    delete _gameDataUtility;
    _gameDataUtility = nullptr;
}

// One listener covers both documents, and the counter tells it when the last has finished. With
// both requests started the counter is 2, the first event lowers it to 1, and the second to 0,
// which triggers the clean-up.
void KXShellController::downloadMissingJsonFiles() {
    // Registered before any request, since downloadJsonFile can send the completion event before
    // it returns. The null test prevents a second registration while one is active.
    if ((!_crossPromoManager || !_moreGamesManager) && !_jsonDownloadListener) {
        _jsonDownloadListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "jsonFileDownloadCompleted", [this](eng::EventCustom* e) { jsonFileDownloadCompletedEventListener(e); });
        eng::safeRetain(_jsonDownloadListener);
    }
    if (!_crossPromoManager && downloadJsonFile("promos.json")) ++_pendingJsonDownloads;
    if (!_moreGamesManager && downloadJsonFile("moreGames.json")) ++_pendingJsonDownloads;
}

// Returns true only if a request was started, which is what the caller counts. It accepts just the
// three names below and reuses an updater that already exists.
bool KXShellController::downloadJsonFile(const std::string& name) {
    if (name.empty()) {
        eng::log("ERROR: Invalid input passed to KXShellController::downloadJsonFile");
        return false;
    }
    game_data type;
    if (name == "moreGames.json")
        type = MORE_GAMES;
    else if (name == "ratings.json")
        type = RATING_PROMPT;
    else if (name == "promos.json")
        type = CROSS_PROMO;
    else {
        ENG_ASSERT(false,
                   "This routine is to be used for downloading the moreGames, crossPromos, and ratings jsons only.");
        return false;
    }
    if (!_gameDataUtility) {
        _gameDataUtility = new GameDataUtility();
        _gameDataUtility->initializeGameDataUtility();
    }
    bool online = false;
    const bool started = _gameDataUtility->downloadJSONFromServer(type, &online);
    // Offline no request will ever finish, so completion is announced here to release whoever
    // waits for it.
    if (!started && !online)
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("jsonFileDownloadCompleted");
    return started;
}

void KXShellController::jsonFileDownloadCompletedEventListener(eng::EventCustom*) {
    // The offline event arrives without a counted request, so the counter may already be 0 and
    // must not be lowered further.
    if (_pendingJsonDownloads > 0) --_pendingJsonDownloads;
    if (_pendingJsonDownloads != 0) return;
    cleanUpGameDataUtilityObject();
    if (_jsonDownloadListener) {
        // The reference taken at registration keeps the listener alive until it has been removed
        // from the dispatcher; only then is it given up.
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_jsonDownloadListener);
        eng::safeRelease(_jsonDownloadListener);
    }
}

// If the tutorial flag was already set, the set-up has dealt with the promotion managers. A player
// without a login is then signed in by device id, which is stored before the login begins.
void KXShellController::tutorialCompletedEventListener(eng::EventCustom*) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (!settings->getBoolForKey(SettingsKeys::kTutorialPlayed, false))
        createPromotionManagers("Tutorial completed.\nMore games json is downloaded. Creating more games manager");
    if (isUserLoggedIn()) return;
    settings->setStringForKey(SettingsKeys::kAccountDeviceId, KX::Helper::getDeviceId());
    settings->flush();
    if (loginUserViaDeviceId() && !_anonymousLoginListener) {
        _anonymousLoginListener = eng::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            "userDataUpdatedOnAuth", [this](eng::EventCustom* e) { userDataUpdatedOnAnonymousLoginEventListener(e); });
        eng::safeRetain(_anonymousLoginListener);
    }
}

// Runs once per login: it takes down the loader, removes its own listener and records that the
// login was anonymous.
void KXShellController::userDataUpdatedOnAnonymousLoginEventListener(eng::EventCustom*) {
    removeLoaderScreen(0);
    if (_anonymousLoginListener) {
        eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_anonymousLoginListener);
        eng::safeRelease(_anonymousLoginListener);
    }
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kAnonymousLogin, true);
    settings->flush();
}

// Swaps the level, items and user managers for new ones; the team and help managers stay. Syncing
// is off and the loading flag is up for the whole exchange, and both are restored even if the
// bundle map fails, which the return value reports.
bool KXShellController::clearUserData() {
    _appLoading = true;
    disableDataSyncing();
    // All three are emptied before the first replacement is built, so no new manager is
    // constructed while one holding the old user's data is still installed.
    installLevelDataController(nullptr);
    installItemsDataController(nullptr);
    installUserDataController(nullptr);
    installLevelDataController(new CLevelDataManager());
    auto* items = new ItemsDataManager();
    installItemsDataController(items);
    const bool built = items->initializeItemBundlesMap();
    if (!built) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the items bundle map");
    installUserDataController(new CUserDataManager());
    _appLoading = false;
    enableDataSyncing();
    return built;
}
