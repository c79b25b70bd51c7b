/*
 * Builds, owns and tears down the shell's single controller, which holds the data managers, the
 * account session, the overlays and the match listeners. The first getInstance call creates and
 * initialises it; the data managers are handed in later through the install methods, which take
 * ownership. Objects with a reference count are retained here and released in the destructor,
 * while the plain managers are deleted. Callbacks and listeners capture the controller itself, so
 * they must not be called once it is gone.
 */
#include "Classes/KXShellController.h"

#include "Classes/CrossPromoManager/CrossPromoManager.h"
#include "Classes/GameDataUtility/GameDataUtility.h"
#include "Classes/HelpDataManager/HelpDataManager.h"
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/ItemsDataManager/SkillData.h"
#include "Classes/KXAccountSession.h"
#include "Classes/KXShellAccessBridge.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/Managers/KXUpsellPromptManager.h"
#include "Classes/MoreGamesManager/MoreGamesManager.h"
#include "Classes/Screens/Narratives/KXLevelNarrativeManager.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDController.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "Classes/UserDataManager/KXDailyBonusDataController.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {
KXShellController* s_instance = nullptr;
// KX-Common reaches the shell through its own interface, from the program's
// start: the bridge makes the controller on first use, as a direct call would.
[[maybe_unused]] const bool s_accessRegistered =
    (KXShellAccess::registerShell(KXShellAccessBridge::getInstance()), true);
}  // namespace

KXShellController* KXShellController::getInstance() {
    // The pointer is set before initialisation runs, so code reached from there that asks for the
    // instance gets this same object and does not start a second one.
    if (!s_instance) {
        s_instance = new KXShellController();
        s_instance->initializeShellController();
    }
    return s_instance;
}

// Returns null until something has called getInstance, and again after a reset. It suits callers
// that must not create the controller.
KXShellController* KXShellController::getExistingInstance() { return s_instance; }

void KXShellController::resetForTests() {
    KXShellController* old = s_instance;
    // The pointer is cleared before the release, so getExistingInstance already returns null while
    // the destructor runs. The old controller is destroyed here only if nobody else retains it.
    s_instance = nullptr;
    if (old) old->release();
}

KXShellController::~KXShellController() {
    rememberMainScene(nullptr);
    // The listeners' lambdas capture this controller, so they are taken off the dispatcher before
    // the members their handlers may use are freed.
    removeMatchListeners();
    eng::safeRelease(_levelNarrativeManager);
    eng::safeRelease(_unlockedSkillsQueue);
    eng::safeRelease(_unlockedItemsQueue);
    if (_gameDataListener) eng::Director::getInstance()->getEventDispatcher()->removeEventListener(_gameDataListener);
    if (_upsellPromptManager) _upsellPromptManager->release();
    if (_attributesController) _attributesController->release();
    eng::safeRelease(_currencyHUDController);
    eng::safeRelease(_dailyBonusRules);
    if (_overlaysManager) {
        // Its parent node has a hold of its own, so releasing alone would leave the overlays in
        // the scene. They are detached first.
        _overlaysManager->removeFromParentAndCleanup(true);
        _overlaysManager->release();
    }
    delete _gameDataUtility;
    delete _teamDataManager;
    delete _levelDataManager;
    delete _itemsDataManager;
    delete _userDataManager;
    delete _crossPromoManager;
    delete _moreGamesManager;
    delete _helpDataManager;
    // The session goes before the HTTP wrapper, the reverse of the order in which they were made.
    delete _accountSession;
    delete _httpManagerWrapper;
}

void KXShellController::initializeShellController() {
    _gamePlayPauseDisabled = false;
    _dataSyncingEnabled = false;
    _ratingsJSONUpToDate = false;
    // A missing setting reads as false, so a new installation counts as a first launch until the
    // tutorial flag is stored.
    _firstGameLaunch = !eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kTutorialPlayed, false);
    _unlockedSkillsQueue = eng::Array::create();
    // This retain is the controller's own hold on the queue, paired with the safeRelease in the
    // destructor; the items queue below works the same way.
    _unlockedSkillsQueue->retain();
    _unlockedItemsQueue = eng::Array::create();
    _unlockedItemsQueue->retain();
    _httpManagerWrapper = new HttpManagerWrapper();
    _accountSession = makeAccountSession();
    registerMatchListeners();
    // The player's orientation and controls choices, kept from the last run.
    ScreenState::getInstance()->setDefaultSettings();
    _overlaysManager = UIOverlaysManager::create();
    // Creation may yield null, so the manager is tested here and again in the destructor.
    if (_overlaysManager) _overlaysManager->retain();
    // This callback and the three after it capture the controller by pointer and do not keep it
    // alive, so a copy handed out must not be called after the controller is destroyed.
    _funcLogFlurryEvent = [this](const std::string& name, eng::Dictionary* parameters, bool timed) {
        logFlurryEvent(name, parameters, timed);
    };
    _handleHUDVisibility = [this](bool show, bool rewardButton, ScreenName screen, bool enabled) {
        handleHUDVisibility(show, rewardButton, screen, enabled);
    };
    _navigationCallback = [this](UIOverlay* source, ScreenName target, const NavigationData& data) {
        UIButtonPressedCallback(source, target, data);
    };
    _sceneSwitchCallback = [this](SceneName source, unsigned destination) { return switchScene(source, destination); };
    _dailyBonusRules = KXDailyBonusDataController::create();
    eng::safeRetain(_dailyBonusRules);
}

void KXShellController::registerMatchListeners() {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    _matchEndListener = events->addCustomEventListener("endMatchNotification",
                                                       [this](eng::EventCustom* e) { matchEndEventListener(e); });
    _matchRestartListener = events->addCustomEventListener(
        "restartMatchNotification", [this](eng::EventCustom* e) { matchRestartEventListener(e); });
    _matchForfeitListener = events->addCustomEventListener(
        "forfeitMatchNotification", [this](eng::EventCustom* e) { matchForfeitedEventListener(e); });
    _fetchLMSListener = events->addCustomEventListener(
        "fetchLMSDataOnRestart", [this](eng::EventCustom* e) { fetchLMSDataOnMatchRestartEventListener(e); });
    _tutorialCompletedListener = events->addCustomEventListener(
        "tutorialCompleted", [this](eng::EventCustom* e) { tutorialCompletedEventListener(e); });
    // Held for the controller's whole life: a reset of the dispatcher must
    // not leave the handles pointing at freed listeners.
    for (eng::EventListenerCustom* listener : {_matchEndListener, _matchRestartListener, _matchForfeitListener,
                                               _fetchLMSListener, _tutorialCompletedListener})
        eng::safeRetain(listener);
}

// Besides the five match listeners, this clears three that registerMatchListeners does not set.
// The loop goes through the members' addresses, so it works on the handles themselves and not on
// copies.
void KXShellController::removeMatchListeners() {
    eng::EventDispatcher* events = eng::Director::getInstance()->getEventDispatcher();
    for (eng::EventListenerCustom** listener : {&_matchEndListener, &_matchRestartListener, &_matchForfeitListener,
                                                &_fetchLMSListener, &_tutorialCompletedListener, &_jsonDownloadListener,
                                                &_anonymousLoginListener, &_narrativesDismissedListener}) {
        // The dispatcher needs a live handle, so the listener is removed before the controller
        // gives up its hold.
        if (*listener) events->removeEventListener(*listener);
        eng::safeRelease(*listener);
    }
}

void KXShellController::addItemToUnlockedSkillsQueue(SkillData* skill) {
    // A null skill is logged and dropped, so whoever reads the queue finds no null entry from
    // here.
    if (!skill) {
        eng::log("EROR: Invalid input argument passed to KXShellController::addItemToUnlockedSkillsQueue");
        return;
    }
    _unlockedSkillsQueue->addObject(skill);
}

void KXShellController::addItemToUnlockedItemsQueue(eng::Ref* item) {
    if (!item) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::addItemToUnlockedItemsQueue");
        return;
    }
    _unlockedItemsQueue->addObject(item);
}

void KXShellController::clearUnlockedSkillsQueue() {
    // The queue is emptied but kept, so later additions can use the same array.
    if (_unlockedSkillsQueue && _unlockedSkillsQueue->count() > 0) _unlockedSkillsQueue->removeAllObjects();
}

void KXShellController::clearUnlockedItemsQueue() {
    if (_unlockedItemsQueue && _unlockedItemsQueue->count() > 0) _unlockedItemsQueue->removeAllObjects();
}

void KXShellController::installTeamDataController(CTeamDataManager* manager) {
    // Installing the manager already held must do nothing: otherwise the delete below would free
    // it and the member would point at freed memory. The other install methods keep the same rule.
    if (manager == _teamDataManager) return;
    delete _teamDataManager;
    _teamDataManager = manager;
}

void KXShellController::installLevelDataController(CLevelDataManager* manager) {
    if (manager == _levelDataManager) return;
    // The controller owns what it is given. Pointers to the old manager obtained earlier become
    // invalid here and must be fetched again.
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
    // Passing null removes the current manager and leaves none installed; deleting a null pointer
    // on the first install does nothing.
    delete _helpDataManager;
    _helpDataManager = manager;
}
