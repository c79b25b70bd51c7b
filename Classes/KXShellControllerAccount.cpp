// The shell controller's account operations: the account session does the
// work; the shell keeps the operations its callers name and the rebuild of
// the catalogues and the save from a server record, which are the shell's.
#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXAccountAnswer.h"
#include "Classes/KXAccountSession.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/Log.h"

// Builds the session around an Owner through which it reaches back into the shell: the request
// layer as a plain pointer, the save and level managers as lookups, and two shell operations as
// callbacks. The session therefore needs no access to the controller's private members. The
// lambdas capture this controller, so they may only be called while it exists.
KXAccountSession* KXShellController::makeAccountSession() {
    KXAccountSession::Owner owner;
    owner.ref = this;
    // Copied once, here: the request layer has to exist before this method runs, and a wrapper
    // assigned to the controller later would not reach the session.
    owner.api = _httpManagerWrapper;
    // Looked up at each call rather than copied, because the installers delete the manager they
    // replace. A pointer taken here would dangle after the first replacement; for levels,
    // recreateUserData below is one such replacement. The lookup gives null while no manager is
    // installed.
    owner.userData = [this] { return _userDataManager; };
    owner.levelData = [this] { return _levelDataManager; };
    // The way back for a server record: the session passes it in and the shell rebuilds its own
    // catalogues and save from it. The result is true only when the save was rebuilt.
    owner.recreateUserData = [this](eng::Dictionary* record) { return recreateUserData(record); };
    // Resumes a match launch that waited for the opponents: unseen narratives come first, then the
    // match itself.
    owner.opponentsReady = [this] { showLevelNarrativePopupsAndStartMatch(); };
    return new KXAccountSession(std::move(owner));
}

// ---- Requests ----

bool KXShellController::loginUserViaDeviceId() { return _accountSession->loginUserViaDeviceId(); }

// Like the other forwarders that go through _accountSession, this one uses the pointer without a
// check, so the controller must be initialised before any of them is called.
void KXShellController::loginUserViaFacebook(std::string facebookId, std::string firstName, std::string lastName,
                                             std::string email) {
    _accountSession->loginUserViaFacebook(facebookId, firstName, lastName, email);
}

void KXShellController::loginUserViaGoogle(std::string googleId, std::string displayName, std::string email) {
    _accountSession->loginUserViaGoogle(googleId, displayName, email);
}

void KXShellController::loginUserViaGameCenter(std::string playerId, std::string displayName) {
    _accountSession->loginUserViaGameCenter(playerId, displayName);
}

void KXShellController::loginUserViaGlentworks() { _accountSession->loginUserViaGlentworks(); }

void KXShellController::addFacebookToUserAccount(std::string facebookId, std::string firstName, std::string lastName,
                                                 std::string email) {
    _accountSession->addFacebookToUserAccount(facebookId, firstName, lastName, email);
}

// Asked of the class, not of the session object, so this and the other KXAccountSession:: calls
// below do not depend on _accountSession being set.
bool KXShellController::isUserLoggedIn() { return KXAccountSession::isUserLoggedIn(); }

bool KXShellController::isUserLoggedInAnonymously() { return KXAccountSession::isUserLoggedInAnonymously(); }

void KXShellController::logoutUser() { _accountSession->logoutUser(); }

void KXShellController::syncAnonymousUserDataWithServerBeforeAuthentication(bool unused) {
    _accountSession->syncAnonymousUserDataWithServerBeforeAuthentication(unused);
}

void KXShellController::createNewGlentworksAccount() { _accountSession->createNewGlentworksAccount(); }

void KXShellController::resetGlentworksAccountPassword() { _accountSession->resetGlentworksAccountPassword(); }

void KXShellController::downloadFriendsListFromServer() { _accountSession->downloadFriendsListFromServer(); }

void KXShellController::searchForGlentworksUser() { _accountSession->searchForGlentworksUser(); }

void KXShellController::followFriendsPlayingBramlow2(social_service service, eng::Array* serviceIds, bool showLoader) {
    _accountSession->followFriendsPlayingBramlow2(service, serviceIds, showLoader);
}

void KXShellController::downloadLevelLeaderboards(std::string levelId) {
    _accountSession->downloadLevelLeaderboards(levelId);
}

void KXShellController::addLoaderScreen() { KXAccountSession::addLoaderScreen(); }

void KXShellController::removeLoaderScreen(float unused) { KXAccountSession::removeLoaderScreen(unused); }

void KXShellController::validateAndCreateTestUserData() { _accountSession->validateAndCreateTestUserData(); }

void KXShellController::saveTestGameDataJsonAtWriteablePath(std::string jsonText, std::string fileName) {
    KXAccountSession::saveTestGameDataJsonAtWriteablePath(jsonText, fileName);
}

void KXShellController::fetchOpponentScoresFromServerOnMatchStart(unsigned overs) {
    _accountSession->fetchOpponentScoresFromServerOnMatchStart(overs);
}

// Start and restart stay separate requests, and each has its own completion among the forwarders
// below.
void KXShellController::fetchOpponentScoresFromServerOnMatchRestart(unsigned overs) {
    _accountSession->fetchOpponentScoresFromServerOnMatchRestart(overs);
}

// ---- Completions ----

void KXShellController::authenticateUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    // Client and response go on untouched, here and in the completions that follow: nothing is
    // parsed, checked or released in the shell, so a change to how an answer is handled belongs in
    // the session.
    _accountSession->authenticateUserRequestCompleted(client, response);
}

void KXShellController::addServiceToUserAccountRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    _accountSession->addServiceToUserAccountRequestCompleted(client, response);
}

void KXShellController::syncUserDataRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    _accountSession->syncUserDataRequestCompleted(client, response);
}

void KXShellController::syncAnonymousUsersDataRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    _accountSession->syncAnonymousUsersDataRequestCompleted(client, response);
}

void KXShellController::createNewGlentAccountRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    _accountSession->createNewGlentAccountRequestCompleted(client, response);
}

void KXShellController::resetGlentAccountPasswordRequestCompleted(eng::HttpClient* client,
                                                                  eng::HttpResponse* response) {
    _accountSession->resetGlentAccountPasswordRequestCompleted(client, response);
}

void KXShellController::downloadFriendListFromServerRequestCompleted(eng::HttpClient* client,
                                                                     eng::HttpResponse* response) {
    _accountSession->downloadFriendListFromServerRequestCompleted(client, response);
}

void KXShellController::searchForGlentworksUserRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    _accountSession->searchForGlentworksUserRequestCompleted(client, response);
}

void KXShellController::followFriendsRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response) {
    _accountSession->followFriendsRequestCompleted(client, response);
}

void KXShellController::downloadLevelLeaderboardsRequestCompleted(eng::HttpClient* client,
                                                                  eng::HttpResponse* response) {
    _accountSession->downloadLevelLeaderboardsRequestCompleted(client, response);
}

void KXShellController::opponentsScoreListDownloadRequestOnMatchStartCompleted(eng::HttpClient* client,
                                                                               eng::HttpResponse* response) {
    _accountSession->opponentsScoreListDownloadRequestOnMatchStartCompleted(client, response);
}

void KXShellController::opponentsScoreListDownloadRequestOnMatchRestartCompleted(eng::HttpClient* client,
                                                                                 eng::HttpResponse* response) {
    _accountSession->opponentsScoreListDownloadRequestOnMatchRestartCompleted(client, response);
}

// ---- Server records ----

eng::Dictionary* KXShellController::convertHttpResponseJsonToDict(const char* text) {
    // A std::string must not be built from a null pointer, so null takes the same path as empty
    // text. The explicit std::string also selects the other overload; passing the char pointer on
    // would call this one again without end. Text arriving here ends at its first zero byte: two
    // characters, a zero and more text reach the parser as two characters. Use the std::string
    // overload when every byte counts.
    return convertHttpResponseJsonToDict(std::string(text ? text : ""));
}

eng::Dictionary* KXShellController::convertHttpResponseJsonToDict(const std::string& text) {
    return KXAccountAnswer::toDictionary(text);
}

eng::Array* KXShellController::convertHttpResponseJsonToArray(const char* text) {
    // Same null handling and overload choice as the dictionary version above.
    return convertHttpResponseJsonToArray(std::string(text ? text : ""));
}

eng::Array* KXShellController::convertHttpResponseJsonToArray(const std::string& text) {
    return KXAccountAnswer::toArray(text);
}

bool KXShellController::isFreshUser(eng::Dictionary* record) { return KXAccountSession::isFreshUser(record); }

// Works in a fixed order: check the record, switch syncing off, replace both catalogues, load the
// item bundles, refill the save, switch syncing on. The null test stands first so that neither
// later test receives a null record. A record whose "levels", "items" and "total_stats" are all
// present but empty is refused as fresh, although no list is missing.
bool KXShellController::recreateUserData(eng::Dictionary* record) {
    // Refused before the catalogues are replaced: a record the save cannot be
    // built from must leave the current save and what it filled in place.
    if (!record || isFreshUser(record) || !KXAccountSession::hasEveryProgressList(record)) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::recreateUserData");
        // Returns before syncing is switched off, so a refused record leaves that flag as it was
        // too.
        return false;
    }
    // Nothing is synchronised while the save is half rebuilt.
    disableDataSyncing();
    // The old catalogues go first: every level and item object handed out
    // before this point is freed, and the new save fills the new catalogues.
    installLevelDataController(nullptr);
    // After this line both catalogue accessors return null until the installs below; nothing that
    // reads levels or items may run in between.
    installItemsDataController(nullptr);
    installLevelDataController(new CLevelDataManager());
    installItemsDataController(new ItemsDataManager());
    // Goes through the member, so it must follow the install above, and it precedes the refill so
    // that the save meets a catalogue with its bundles loaded. The call sits in the condition, not
    // inside the assert, and so runs whatever the assert expands to.
    if (!_itemsDataManager->initializeItemBundlesMap())
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the items bundle map");
    // The save manager object itself is kept and refilled, unlike the two catalogues. Without one
    // the result is false, yet the catalogues are already new by then, so false does not always
    // mean that nothing changed.
    const bool rebuilt = _userDataManager && _userDataManager->recreateUserData(record);
    // Reached whether or not the rebuild succeeded, which is why the result is held in a variable
    // first. It sets the flag to true rather than restoring it: syncing that was off before the
    // call is on afterwards.
    enableDataSyncing();
    return rebuilt;
}
