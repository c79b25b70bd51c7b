#pragma once
// The one controller of the menu shell. It owns the data managers of the game
// data and the player's save data, and every part of the game reaches them
// through its accessors (KX-Common through its KXShellAccess interface, which
// KXShellAccessBridge answers for the controller). Created on first use and
// never destroyed.
//
// Files: KXShellController.cpp (creation, the managers' installers),
// KXShellControllerGameData.cpp (the game-data update and the data managers'
// set-up), KXShellControllerAnalytics.cpp (the analytics callback and the
// abandon analytics), KXShellControllerFlow.cpp (the start of the shell flow),
// KXShellControllerMatch.cpp (match launch and restart),
// KXShellControllerBooking.cpp (the rules of stars, records and rewards),
// KXShellControllerBookingEvents.cpp (the match-end and forfeit listeners),
// KXShellControllerEconomy.cpp (dollars, attribute upgrades, currency bundles),
// KXShellControllerAchievements.cpp (the game-service achievements),
// KXShellControllerHud.cpp (HUD visibility, the pre-match upsell model, the
// shell's analytics parameters),
// KXShellControllerNavigation.cpp (the screen-button router, the whole
// scenes' switch, and the making of screens and scenes from their ScreenName
// and SceneName rows) with one KXShellControllerNavigation*.cpp
// file of router rows per family of screens (listed in
// KXShellControllerNavigation.h), KXShellControllerPrompts.cpp (the prompts
// offered after the home screen),
// KXShellControllerAccount.cpp (the account operations, forwarded to the
// account session the shell owns, KXAccountSession, and the save rebuilt
// from a server record).
#include <functional>
#include <string>

#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/MatchBooking.h"
#include "engine/DataTree.h"
#include "engine/Dictionary.h"
#include "engine/Ref.h"

class CUserDataManager;
class CTeamDataManager;
class CLevelDataManager;
class ItemsDataManager;
class HelpDataManager;
class CrossPromoManager;
class MoreGamesManager;
class KXMainScreen;
class HttpManagerWrapper;
class KXAccountSession;
class GameDataUtility;
class KXAttributesController;
class KXUpsellPromptManager;
class KXCurrencyHUDController;
class KXDailyBonusDataController;
class UIOverlaysManager;
class CLevelData;
class CPlayerData;
class EndlessPartnershipData;
class MatchEndData;
class BattingStats;
class SkillData;
class KXChallengePreGameScreenModel;
class KXDollarPurchaseCellViewModel;
class KXPostGameScreenModel;
class KXLevelNarrativeManager;

#include "Classes/Screens/ScreenName.h"
#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/DataTree.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
class Node;
class HttpClient;
class HttpResponse;
class Scene;
}  // namespace eng

class KXShellController : public eng::Ref {
public:
    // Every screen's analytics callback: event name, parameters or null, timed.
    using FuncLogFlurryEvent = std::function<void(const std::string&, eng::Dictionary*, bool)>;

    static KXShellController* getInstance();
    // The controller when it exists, without making one (for destructors
    // that may run while it is being destroyed).
    static KXShellController* getExistingInstance();
    ~KXShellController() override;

    // The one overlay stack of the app, retained for the whole run.
    UIOverlaysManager* getUIOverlaysManager() const { return _overlaysManager; }
    KXAttributesController* getAttributesController() const { return _attributesController; }
    KXUpsellPromptManager* getUpsellPromptManager() const { return _upsellPromptManager; }
    // The one currency display of the run; null until the data managers are set up.
    KXCurrencyHUDController* getCurrencyHUDController() const { return _currencyHUDController; }

    CUserDataManager* getUserDataControllerObject() const { return _userDataManager; }
    // The challenges the player has unlocked; 0 without a save.
    unsigned getUnlockedChallengesCount() const;
    CTeamDataManager* getTeamDataControllerObject() const { return _teamDataManager; }
    CLevelDataManager* getLevelDataControllerObject() const { return _levelDataManager; }
    ItemsDataManager* getItemsDataControllerObject() const { return _itemsDataManager; }
    HelpDataManager* getHelpDataControllerObject() const { return _helpDataManager; }
    // Present only when their documents were on the writable path at
    // start-up, after the first tutorial, or after a fresh download.
    CrossPromoManager* getCrossPromosControllerObject() const { return _crossPromoManager; }
    MoreGamesManager* getMoreGamesControllerObject() const { return _moreGamesManager; }
    // The older main scene's loading dots advance with each picture
    // download, when a main scene is remembered.
    void updateLoadingStatus();
    // The older main scene whose menu showMainMenuWithDelay shows; retained
    // until then, null forgets it. The game remembers none; the host's door
    // to the older scenes does.
    void rememberMainScene(KXMainScreen* scene);
    KXMainScreen* getRememberedMainScene() const { return _mainScene; }
    // Shows the remembered main scene's menu, forgets it and starts the menu
    // music; nothing without one. The argument is not read.
    void showMainMenuWithDelay(float unused);

    // Each installer hands the manager to the controller, which owns it from
    // then on and deletes the one it held before; null just removes it.
    void installTeamDataController(CTeamDataManager* manager);
    void installLevelDataController(CLevelDataManager* manager);
    void installItemsDataController(ItemsDataManager* manager);
    void installUserDataController(CUserDataManager* manager);
    void installHelpDataController(HelpDataManager* manager);

    // The request layer, made when the controller is initialised; never null afterwards.
    HttpManagerWrapper* getHttpManagerWrapperObject() const { return _httpManagerWrapper; }
    // The player's session with the account service, made with the request
    // layer; the account operations below forward to it.
    KXAccountSession* getAccountSession() const { return _accountSession; }

    // The game-data update of a start sequence: makes the updater (unless one
    // is running), listens for "gameDataUpdateCompleted" and starts it.
    void updateGameData();
    // Writes the time stamps when due, then destroys the updater and stops listening.
    void gameDataUpdatedEventListener(eng::EventCustom* event);
    GameDataUtility* getGameDataUtility() const { return _gameDataUtility; }
    void ratingsJSONUpToDate() { _ratingsJSONUpToDate = true; }
    bool isRatingsJSONUpToDate() const { return _ratingsJSONUpToDate; }
    // Completion of an on-demand download ("new_" + file name, whether a newer
    // document was written); ends with "jsonFileDownloadCompleted".
    void jsonFileDownloadRequestCompleted(const std::string& fileName, bool downloaded);

    // Start-up after the game-data update: the app version, then the data
    // managers in their fixed order, the unlock flags, the promotion and
    // more-games managers of a player past the tutorial, the sound effects,
    // the attributes controller, the end of loading and the upsell prompts.
    void setupGameDataControllers();
    // Menu music and the entry screen of the shell: the entry advertisement
    // when one can start (the home screen when it closes), else the home screen.
    void startShellUIFlow();
    // An ads screen over the current screen; false, with a warning, when no
    // ad can start. The completion hears whether the ad was watched to its end.
    bool openAdsScreen(AdvertisementType type, std::function<void(bool)> onClose);
    void onEntryInterstitialClose(bool shown);
    // The home screen alone on the overlay stack, and the challenge selection
    // over what is there; each records in the settings which one the player is on.
    void openMainMenuScreen();
    void openChallengeSelectScreen();
    // The daily bonus popup with today's amount; the argument is not read.
    void openDailyBonusPopup(float unused);

    // ---- Screens and the screen-button router ----
    // Every shell screen's navigation callback: for target 0 the source
    // screen's own action, then the target opened; a press no row answers
    // logs one line.
    void UIButtonPressedCallback(UIOverlay* source, ScreenName target, const NavigationData& data);
    // What every screen is made with: the shell's callbacks and services and
    // the screen's own arguments.
    ScreenContext makeScreenContext(ScreenArguments arguments = ScreenArguments()) const;
    // The services of every screen's and scene's context, bound to this controller.
    ScreenServices makeScreenServices() const;
    // The screen made by its ScreenName row's factory, autoreleased; null,
    // with a log line, when the row has no factory or the screen refuses.
    UIOverlay* createOverlay(ScreenName screen, const ScreenContext& context) const;
    UIOverlay* createOverlay(ScreenName screen, ScreenArguments arguments = ScreenArguments()) const;
    // Every whole scene's switch: the router's scene row for the pair makes
    // its target from the SceneName row and replaces the running scene with
    // it; false, changing nothing, when no row answers.
    bool switchScene(SceneName source, unsigned destination);
    // What every whole scene is made with: the shell's scene switch, its
    // services, the account session, the data-syncing switch and the scene's arguments.
    SceneContext makeSceneContext(SceneArguments arguments = SceneArguments()) const;
    // The scene made by its SceneName row's factory, not yet running; null, with a log line, when it fails.
    eng::Scene* createScene(SceneName scene, SceneArguments arguments = SceneArguments()) const;
    // createOverlay, then pushed on the overlay stack; the overlay or null.
    UIOverlay* openOverlay(ScreenName screen, ScreenArguments arguments, bool replaceTop, bool hideOthers);
    void closeOverlay(UIOverlay* overlay);

    // ---- The prompts after the home screen: at most one per call ----
    // Daily bonus, then the publisher's permission step, then the
    // partnership-unlocked splash, then the ratings prompt; the argument is not read.
    void showRationaleDialog(float unused);
    bool shouldInitDorvexSDK() const;
    void openPermissionsRationale();
    bool shouldShowPartnershipUnlockedSplashScreen() const;
    void showPartnershipUnlockedSplashScreen();
    bool shouldShowRatingsPrompt() const;
    void openRatingsPrompt();
    void scheduleDailyBonusNotification();
    // A prompt's popup is on the overlay stack.
    bool isPromptShowing() const;
    KXDailyBonusDataController* getDailyBonusRules() const { return _dailyBonusRules; }
    bool isRationaleShown() const { return _rationaleShown; }
    bool isPermissionAsked() const { return _permissionAsked; }
    // What the prompts know of this run besides the settings: the last match
    // ends and the permission step taken.
    struct PromptFlags {
        bool matchEnded = false;
        bool levelAboveFive = false;
        bool threeStars = false;
        bool rationaleShown = false;
        bool permissionAsked = false;
    };
    PromptFlags getPromptFlags() const;
    void setPromptFlags(const PromptFlags& flags);

    bool isFirstGameLaunch() const { return _firstGameLaunch; }
    bool isAppLoading() const { return _appLoading; }
    // A match end disables the pause until the next match enables it again.
    bool isGamePlayPauseEnabled() const { return !_gamePlayPauseDisabled; }
    void disableGamePlayPause() { _gamePlayPauseDisabled = true; }
    void enableGamePlayPause() { _gamePlayPauseDisabled = false; }
    bool getIsDailyBonusCollectedInThisSession() const { return _dailyBonusCollectedInThisSession; }
    void setIsDailyBonusCollectedInThisSession(bool collected) { _dailyBonusCollectedInThisSession = collected; }

    // Where every screen's analytics lead: "userId" is added to the
    // parameters (made when there are none) and the event goes to the event
    // logger's once-only gate.
    void logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed);
    FuncLogFlurryEvent getFuncLogFlurryEvent() const { return _funcLogFlurryEvent; }
    // The analytics of leaving the app, chosen by where the player is.
    void dispatchGameAbandonedEvent();

    // Destroys the instance (and all it owns); the next getInstance makes a new one.
    static void resetForTests();

    // ---- Match launch, booking, economy, achievements, HUD ----
    using HandleHUDVisibilityCallback = std::function<void(bool, bool, ScreenName, bool)>;
    HandleHUDVisibilityCallback getHandleHUDVisibilityCallback() const { return _handleHUDVisibility; }
    NavigationCallback getNavigationCallback() const { return _navigationCallback; }

    // Queues of unlocks not yet announced.
    eng::Array* getUnlockedSkillsQueue() const { return _unlockedSkillsQueue; }
    eng::Array* getUnlockedItemsQueue() const { return _unlockedItemsQueue; }
    void addItemToUnlockedSkillsQueue(SkillData* skill);
    void addItemToUnlockedItemsQueue(eng::Ref* item);
    void clearUnlockedSkillsQueue();
    void clearUnlockedItemsQueue();

    bool isDataSyncingEnabled() const { return _dataSyncingEnabled; }
    void enableDataSyncing() { _dataSyncingEnabled = true; }
    void disableDataSyncing() { _dataSyncingEnabled = false; }
    bool isUpsellAllowed() const { return _upsellAllowed; }
    void setUpsellAllowed(bool allowed) { _upsellAllowed = allowed; }
    bool isMatchEndedSinceLaunch() const { return _matchEndedSinceLaunch; }
    bool isLevelAboveFive() const { return _levelAboveFive; }
    bool isThreeStarsThisMatch() const { return _threeStarsThisMatch; }

    // Match launch and restart.
    void startChallengeMatch();
    void startInfiniteMatch();
    void startMatch(CLevelData* level);
    void dispatchMatchStartEvent();
    void dispatchMatchRestartEvent();
    void setBattingAndBowlingTeamsInLevelData();
    // The narratives the selected challenge asks for and the player has not
    // seen show first; the match starts once the last is dismissed, or at
    // once when there are none.
    void showLevelNarrativePopupsAndStartMatch();
    void allLevelNarrativePopupsDismissedEventListener(eng::EventCustom* event);
    // The narrative popups on show before a match, or null.
    KXLevelNarrativeManager* getLevelNarrativeManager() const { return _levelNarrativeManager; }
    void matchRestartEventListener(eng::EventCustom* event);
    void fetchLMSDataOnMatchRestartEventListener(eng::EventCustom* event);
    void saveChallengeMatchCompleted();
    void savePartnershipMatchCompleted();

    // Booking of a finished match: what it earned, decided before anything
    // is stored; the listener stores that and shows it on the post-game screen.
    MatchBooking bookMatch(CLevelData* level, MatchEndData* end);
    void matchEndEventListener(eng::EventCustom* event);
    void matchForfeitedEventListener(eng::EventCustom* event);
    unsigned calculateUserAccomplishment(CLevelData* level, MatchEndData* end);
    unsigned calculateNumberOfStarEarned(CLevelData* level, unsigned accomplishment, unsigned score);
    unsigned calculateNumberOfStarEarnedForIndividualSlog(CLevelData* level, BattingStats* quarne, BattingStats* mentry,
                                                          unsigned accomplishment);
    bool isNewRecord(unsigned accomplishment, CLevelData* level, MatchEndData* end);
    bool isNewIndividualSlogRecord(unsigned accomplishment, CLevelData* level, unsigned quarneScore,
                                   unsigned mentryScore);
    eng::Dictionary* makeMatchStatsDictionary(const char* levelId, unsigned stars, MatchEndData* end);
    unsigned calculateRewardForEndlessMode(MatchEndData* end, EndlessPartnershipData* endless);

    // Dollars and attributes.
    void addDollarAmount(unsigned amount);
    bool deductDollarAmount(unsigned amount);
    // The daily bonus popup's Collect: the time stamps of the collection are
    // stored and the amount credited in one write of the save (the settings'
    // copies follow at the end of the frame); when the save cannot be
    // written, neither stands.
    void collectDailyBonus(unsigned amount);
    // At launch, once the save is read: pays what a result screen cut short
    // left owed, and gives the settings back the daily bonus collection the
    // save holds when a kill lost their copy of it.
    void settleInterruptedPayouts();
    bool buyAndUpgradeAttribute(AttributeType attribute, CPlayerData* batsman, ScreenName source);
    eng::Array* loadIAPBundleData();
    eng::Array* loadIAPDiscountBundleData();
    eng::Array* loadCurrencyData(eng::Array* bundles);
    KXDollarPurchaseCellViewModel* getBundleModelForUpsell(eng::Array* discounted, eng::Array* regular, unsigned cost);
    // The not-enough-currency popup for the amount, over the current screen.
    void showNotEnoughCurrencyPopup(unsigned amount);

    // Achievements.
    void fireAttributeUnlockedAchievement(CPlayerData* batsman);
    void showUnlockedAchievements();
    void fireIncrementPerformanceBasedAchievements(CPlayerData* player);
    void calculateIncrementalPerformanceForGooglePlayAchievements(CPlayerData* player);

    // HUD visibility and the shell's analytics.
    void handleHUDVisibility(bool show, bool rewardButtonVisible, ScreenName screen, bool buttonsEnabled);
    KXChallengePreGameScreenModel* getScreenModelForPreMatch();
    eng::Dictionary* getParamsDictForFlurryEvents();
    void logNotificationPermissionAcceptedEvent();

    std::string getHighestLevelUnlocked();
    // On-demand downloads of the promotion and more-games documents.
    void downloadMissingJsonFiles();
    bool downloadJsonFile(const std::string& name);
    void jsonFileDownloadCompletedEventListener(eng::EventCustom* event);
    unsigned getPendingJsonDownloads() const { return _pendingJsonDownloads; }
    void cleanUpGameDataUtilityObject();
    // The end of the first tutorial: an anonymous sign-in when the player has none.
    void tutorialCompletedEventListener(eng::EventCustom* event);
    void userDataUpdatedOnAnonymousLoginEventListener(eng::EventCustom* event);
    // Rebuilds the level, items and save managers from their documents.
    bool clearUserData();
    // ---- Account service, through the account session: requests (each checks connectivity first) ----
    // False, showing nothing, when offline.
    bool loginUserViaDeviceId();
    void loginUserViaFacebook(std::string facebookId, std::string firstName, std::string lastName, std::string email);
    void loginUserViaGoogle(std::string googleId, std::string displayName, std::string email);
    void loginUserViaGameCenter(std::string playerId, std::string displayName);
    // With the stored user name and password.
    void loginUserViaGlentworks();
    void addFacebookToUserAccount(std::string facebookId, std::string firstName, std::string lastName,
                                  std::string email);
    bool isUserLoggedIn();
    bool isUserLoggedInAnonymously();
    // Signs the player out: the account settings ("userId", "loginMethod",
    // "anonymousLogin") and the save's account go, the own-service password
    // leaves the credential store and the Facebook session ends. The local
    // progress stays.
    void logoutUser();
    // Local progress stays local: there is nothing to send.
    void syncUserDataWithServer() {}
    // The save holds no progress record to upload, so the upload counts as
    // done: "syncDataCompleted" follows on the next frame.
    void syncAnonymousUserDataWithServerBeforeAuthentication(bool unused);
    void createNewGlentworksAccount();
    void resetGlentworksAccountPassword();
    void downloadFriendsListFromServer();
    void searchForGlentworksUser();
    void followFriendsPlayingBramlow2(social_service service, eng::Array* serviceIds, bool showLoader);
    void downloadLevelLeaderboards(std::string levelId);
    // The loader overlay on the running scene (tag 10); never a second one.
    void addLoaderScreen();
    void removeLoaderScreen(float unused);
    // Developer aids, called by nothing in the app.
    void validateAndCreateTestUserData();
    void saveTestGameDataJsonAtWriteablePath(std::string jsonText, std::string fileName);

    // ---- Account service: answers ----
    void authenticateUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void addServiceToUserAccountRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void syncUserDataRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void syncAnonymousUsersDataRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void createNewGlentAccountRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void resetGlentAccountPasswordRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void downloadFriendListFromServerRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void searchForGlentworksUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void followFriendsRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void downloadLevelLeaderboardsRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // A server record with no progress yet: "levels", "items" and "total_stats" all present and empty.
    bool isFreshUser(eng::Dictionary* record);
    // Rebuilds the level and item catalogues and the save from a server
    // record. Every level, item and save object fetched before is gone
    // afterwards: fetch them through the controller again. A fresh record or
    // one without every progress list changes nothing and gives false.
    bool recreateUserData(eng::Dictionary* record);

    // ---- Account service: last-man-standing opponents ----
    void fetchOpponentScoresFromServerOnMatchStart(unsigned overs);
    void fetchOpponentScoresFromServerOnMatchRestart(unsigned overs);
    void opponentsScoreListDownloadRequestOnMatchStartCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void opponentsScoreListDownloadRequestOnMatchRestartCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    // Autoreleased trees of a server answer, read strictly (JSON and nothing
    // else, every byte of the text); null when it is not JSON of that kind.
    eng::Dictionary* convertHttpResponseJsonToDict(const char* text);
    eng::Dictionary* convertHttpResponseJsonToDict(const std::string& text);
    eng::Array* convertHttpResponseJsonToArray(const char* text);
    eng::Array* convertHttpResponseJsonToArray(const std::string& text);

protected:
    KXShellController() = default;
    void initializeShellController();

private:
    bool _firstGameLaunch = false;
    bool _appLoading = true;
    CUserDataManager* _userDataManager = nullptr;
    CTeamDataManager* _teamDataManager = nullptr;
    CLevelDataManager* _levelDataManager = nullptr;
    ItemsDataManager* _itemsDataManager = nullptr;
    HelpDataManager* _helpDataManager = nullptr;
    CrossPromoManager* _crossPromoManager = nullptr;
    MoreGamesManager* _moreGamesManager = nullptr;
    KXMainScreen* _mainScene = nullptr;  // retained
    HttpManagerWrapper* _httpManagerWrapper = nullptr;
    KXAccountSession* _accountSession = nullptr;
    GameDataUtility* _gameDataUtility = nullptr;
    eng::EventListenerCustom* _gameDataListener = nullptr;
    bool _ratingsJSONUpToDate = false;
    bool _gamePlayPauseDisabled = false;
    bool _dailyBonusCollectedInThisSession = false;
    UIOverlaysManager* _overlaysManager = nullptr;
    KXAttributesController* _attributesController = nullptr;
    KXUpsellPromptManager* _upsellPromptManager = nullptr;
    KXCurrencyHUDController* _currencyHUDController = nullptr;
    // When the daily bonus falls due and what it pays; kept for the whole run.
    KXDailyBonusDataController* _dailyBonusRules = nullptr;
    // The permission step of the prompts acts once a run: by the explanation
    // popup or by the request.
    bool _rationaleShown = false;
    bool _permissionAsked = false;
    FuncLogFlurryEvent _funcLogFlurryEvent;

    // The account session, bound to this controller's data and request layer.
    KXAccountSession* makeAccountSession();
    // The promotion and more-games managers made anew from their documents.
    void rebuildCrossPromoManager();
    void rebuildMoreGamesManager();
    // Each of the two whose document is on the writable path; the more-games
    // one announced with the line.
    void createPromotionManagers(const char* moreGamesLine);

    // ---- Match launch, booking, economy, achievements, HUD ----
    void registerMatchListeners();
    void removeMatchListeners();
    // The model a post-game screen shows of a stored booking.
    KXPostGameScreenModel* makePostGameModel(const MatchBooking& booking, MatchEndData* end);
    // The booking's post-game screen with the model, hiding the others; nothing after the tutorial.
    void presentPostGame(ScreenName screen, KXPostGameScreenModel* model, unsigned partnershipsPlayed);
    bool _dataSyncingEnabled = false;
    bool _upsellAllowed = true;
    bool _matchEndedSinceLaunch = false;
    bool _levelAboveFive = false;
    bool _threeStarsThisMatch = false;
    eng::EventListenerCustom* _matchEndListener = nullptr;
    eng::EventListenerCustom* _matchRestartListener = nullptr;
    eng::EventListenerCustom* _matchForfeitListener = nullptr;
    eng::EventListenerCustom* _fetchLMSListener = nullptr;
    eng::EventListenerCustom* _tutorialCompletedListener = nullptr;
    eng::EventListenerCustom* _jsonDownloadListener = nullptr;
    eng::EventListenerCustom* _anonymousLoginListener = nullptr;
    eng::EventListenerCustom* _narrativesDismissedListener = nullptr;
    KXLevelNarrativeManager* _levelNarrativeManager = nullptr;
    unsigned _pendingJsonDownloads = 0;
    eng::Array* _unlockedSkillsQueue = nullptr;
    eng::Array* _unlockedItemsQueue = nullptr;
    NavigationCallback _navigationCallback;
    SceneSwitchCallback _sceneSwitchCallback;
    HandleHUDVisibilityCallback _handleHUDVisibility;
};
