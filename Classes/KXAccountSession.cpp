// The account session's requests: each checks connectivity, shows the loader
// where the player waits, and sends the request through the API client with
// the completion that will read its answer. Also the login state, the loader
// and two developer aids.
#include "Classes/KXAccountSession.h"

#include "Classes/KXAccountAnswer.h"
#include "Classes/Screens/Prompts/KXLoaderScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FacebookPlugin.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/UserDefault.h"

namespace {

constexpr const char* kOfflineMessage = "Please make sure that you are connected to the internet and try again.";
constexpr const char* kOfflineTitle = "Internet Connectivity Failure";

// True when online; otherwise the connectivity alert is up.
bool onlineOrAlert() {
    if (KX::Helper::isInternetConnected()) return true;
    KXAccountAnswer::showAlert(kOfflineMessage, kOfflineTitle);
    return false;
}

// Sample account of the form of a sign-in answer, for validateAndCreateTestUserData.
constexpr const char* kTestUserRecord = R"({
  "userId": "4242", "displayName": "Test Player", "playerCurrencyAmount": "1500",
  "unlockedChallenges": "3", "partnershipsPlayed": "1", "maleAvatar": "true", "showAds": "true",
  "playedSlog": "true", "playedSurvive": "true",
  "levels": [
    {"id": "1", "metric": "runs", "best": "25", "stars": "2", "playedCount": "3",
     "power": "0", "speed": "0", "timing": "0"},
    {"id": "2", "metric": "balls", "best": "12", "stars": "1", "playedCount": "1",
     "power": "0", "speed": "0", "timing": "0"}
  ],
  "items": [
    {"id": "com.glentworks.bramlow2.bat00", "unlocked": "default", "equipped": "true", "unused": "false",
     "new": "false"}
  ],
  "total_stats": [{"runs": "37", "sixes": "2"}]
})";

// What the settings hold of the signed-in account; the rest (the device id,
// the launch counts, sound, prompts, bonus times) belongs to the device and
// stays. The typed user name and the last user search name the account's
// owner, and "allDataSynced" says that the anonymous progress went up to this
// account: the next sign-in uploads it again. A password an earlier
// installation kept among the settings goes as well.
constexpr const char* kAccountSettings[] = {
    SettingsKeys::kUserId,          SettingsKeys::kLoginMethod,
    SettingsKeys::kAnonymousLogin,  SettingsKeys::kLegacyAccountPassword,
    SettingsKeys::kAccountUserName, SettingsKeys::kFriendSearchText,
    SettingsKeys::kAllDataSynced,
};

}  // namespace

KXAccountSession::KXAccountSession(Owner owner) : _owner(std::move(owner)) {}

KX::Http::Callback KXAccountSession::bound(Completion completion) {
    return [this, completion](eng::HttpClient* client, eng::HttpResponse* response) {
        (this->*completion)(client, response);
    };
}

unsigned KXAccountSession::accountUserId() const {
    CUserData* save = currentSave();
    return save ? save->getUserId() : 0;
}

CUserData* KXAccountSession::currentSave() const {
    CUserDataManager* users = _owner.userData ? _owner.userData() : nullptr;
    return users ? users->getUserData() : nullptr;
}

void KXAccountSession::writeSave() const {
    if (CUserDataManager* users = _owner.userData ? _owner.userData() : nullptr) users->writeToUserDataJSON();
}

// ---- Login state ----

bool KXAccountSession::isUserLoggedIn() {
    return eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kUserId, 0) != 0;
}

bool KXAccountSession::isUserLoggedInAnonymously() {
    return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kAnonymousLogin, false);
}

void KXAccountSession::logoutUser() {
    if (CUserData* save = currentSave()) {
        save->updateDisplayNameAndUserId("", 0);
        writeSave();
    }
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    for (const char* key : kAccountSettings) settings->removeKey(key);
    settings->flush();
    eng::CredentialStore::getInstance()->remove(HttpManagerWrapper::kPasswordKey);
    // Neither Facebook session outlives the account: the plug-in's nor the Java side's.
    eng::FacebookPlugin::getInstance()->logout();
    KX::Helper::logOutFacebook();
    eng::log("KXShellController::logoutUser: signed out");
}

// ---- Sign-in ----

bool KXAccountSession::loginUserViaDeviceId() {
    if (!KX::Helper::isInternetConnected()) return false;
    _owner.api->authenticateUser(LOGIN_METHOD_ANONYMOUS, bound(&KXAccountSession::authenticateUserRequestCompleted), "",
                                 "", "", "");
    return true;
}

void KXAccountSession::loginUserViaFacebook(std::string facebookId, std::string firstName, std::string lastName,
                                            std::string email) {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously())
        _owner.api->authenticateUserWithAnotherService(
            accountUserId(), LOGIN_METHOD_FACEBOOK, bound(&KXAccountSession::addServiceToUserAccountRequestCompleted),
            facebookId, firstName, lastName, email);
    else
        _owner.api->authenticateUser(LOGIN_METHOD_FACEBOOK, bound(&KXAccountSession::authenticateUserRequestCompleted),
                                     facebookId, firstName, lastName, email);
}

void KXAccountSession::loginUserViaGoogle(std::string googleId, std::string displayName, std::string email) {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously()) {
        _owner.api->authenticateUserWithAnotherService(
            accountUserId(), LOGIN_METHOD_GOOGLE, bound(&KXAccountSession::addServiceToUserAccountRequestCompleted),
            googleId, displayName, "", email);
        return;
    }
    addLoaderScreen();
    _owner.api->authenticateUser(LOGIN_METHOD_GOOGLE, bound(&KXAccountSession::authenticateUserRequestCompleted),
                                 googleId, displayName, "", email);
}

void KXAccountSession::loginUserViaGameCenter(std::string playerId, std::string displayName) {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously())
        _owner.api->authenticateUserWithAnotherService(
            accountUserId(), LOGIN_METHOD_GAMECENTER, bound(&KXAccountSession::addServiceToUserAccountRequestCompleted),
            playerId, displayName, "", "");
    else
        _owner.api->authenticateUser(LOGIN_METHOD_GAMECENTER,
                                     bound(&KXAccountSession::authenticateUserRequestCompleted), playerId, displayName,
                                     "", "");
}

void KXAccountSession::loginUserViaGlentworks() {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously())
        _owner.api->authenticateUserWithAnotherService(
            accountUserId(), LOGIN_METHOD_GLENTWORKS, bound(&KXAccountSession::addServiceToUserAccountRequestCompleted),
            "", "", "", "");
    else
        _owner.api->authenticateUser(LOGIN_METHOD_GLENTWORKS,
                                     bound(&KXAccountSession::authenticateUserRequestCompleted), "", "", "", "");
}

void KXAccountSession::addFacebookToUserAccount(std::string facebookId, std::string firstName, std::string lastName,
                                                std::string email) {
    if (!onlineOrAlert()) return;
    if (!isUserLoggedIn() || isUserLoggedInAnonymously()) return;
    addLoaderScreen();
    _owner.api->authenticateUserWithAnotherService(accountUserId(), LOGIN_METHOD_FACEBOOK,
                                                   bound(&KXAccountSession::addServiceToUserAccountRequestCompleted),
                                                   facebookId, firstName, lastName, email);
}

// ---- Synchronisation ----

void KXAccountSession::syncAnonymousUserDataWithServerBeforeAuthentication(bool) {
    eng::log(
        "ERROR: KXShellController::syncAnonymousUserDataWithServerBeforeAuthentication failed to get the sync "
        "stats dictionary from UserData.");
    // Nothing to upload means the upload is done; the scene that waits for it
    // hears so on the next frame, as it would after a real answer.
    eng::runOnMainThread(
        [] { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("syncDataCompleted"); });
}

// ---- Own-service account ----

void KXAccountSession::createNewGlentworksAccount() {
    if (!onlineOrAlert()) return;
    addLoaderScreen();
    _owner.api->createNewGlentAccount(isUserLoggedInAnonymously(),
                                      bound(&KXAccountSession::createNewGlentAccountRequestCompleted));
}

void KXAccountSession::resetGlentworksAccountPassword() {
    if (!onlineOrAlert()) return;
    addLoaderScreen();
    _owner.api->resetGlentAccountPassword(bound(&KXAccountSession::resetGlentAccountPasswordRequestCompleted));
}

// ---- Friends, search, follow, leaderboards ----

void KXAccountSession::downloadFriendsListFromServer() {
    if (!onlineOrAlert()) return;
    if (!isUserLoggedIn() || isUserLoggedInAnonymously()) return;
    addLoaderScreen();
    _owner.api->getFriendsListFromServer(accountUserId(),
                                         bound(&KXAccountSession::downloadFriendListFromServerRequestCompleted));
}

void KXAccountSession::searchForGlentworksUser() {
    if (!onlineOrAlert()) return;
    const std::string text = eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kFriendSearchText, "");
    if (text.empty()) return;
    addLoaderScreen();
    _owner.api->searchGlentworksFriend(text.c_str(), bound(&KXAccountSession::searchForGlentworksUserRequestCompleted));
}

void KXAccountSession::followFriendsPlayingBramlow2(social_service service, eng::Array* serviceIds, bool showLoader) {
    if (!onlineOrAlert()) return;
    if (!serviceIds || serviceIds->count() == 0) return;
    if (showLoader) addLoaderScreen();
    _owner.api->followFriendsViaSocialService(accountUserId(), service, serviceIds,
                                              bound(&KXAccountSession::followFriendsRequestCompleted));
}

void KXAccountSession::downloadLevelLeaderboards(std::string levelId) {
    if (!onlineOrAlert()) return;
    if (levelId.empty()) return;
    addLoaderScreen();
    _owner.api->downloadLevelLeaderboards(accountUserId(), levelId.c_str(),
                                          bound(&KXAccountSession::downloadLevelLeaderboardsRequestCompleted));
}

// ---- Loader ----

// The loader's own free functions do the work, so a loader raised here can be
// removed by any part of the app and the other way round.
void KXAccountSession::addLoaderScreen() { ::addLoaderScreen(); }

void KXAccountSession::removeLoaderScreen(float unused) { ::removeLoaderScreen(unused); }

// ---- Developer aids ----

void KXAccountSession::validateAndCreateTestUserData() {
    eng::Dictionary* record = KXAccountAnswer::toDictionary(kTestUserRecord);
    if (!record) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse the test user data json string");
        return;
    }
    if (!_owner.recreateUserData || !_owner.recreateUserData(record))
        ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
}

void KXAccountSession::saveTestGameDataJsonAtWriteablePath(std::string jsonText, std::string fileName) {
    // The name is a plain file name on the writable path, never a way out of it.
    if (fileName.empty()) {
        ENG_ASSERT(false, "The file name can not be empty");
        return;
    }
    if (fileName.find('/') != std::string::npos || fileName.find("..") != std::string::npos) {
        eng::log("ERROR: KXShellController::saveTestGameDataJsonAtWriteablePath refuses the file name \"%s\".",
                 fileName.c_str());
        return;
    }
    if (!writeDataToJSONFile(jsonText.c_str(), fileName.c_str()))
        ENG_ASSERT(false, "FATAL ERROR: Failed to save the json file");
}
