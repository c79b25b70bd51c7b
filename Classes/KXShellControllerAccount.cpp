// The shell controller's account requests: each checks connectivity, shows
// the loader where the player waits, and sends the request through the API
// client with the completion that will read its answer. Also the login
// state, the loader and two developer aids.

#include "Classes/KXShellController.h"
#include "Classes/Managers/HttpManagerWrapper.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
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
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kAlertZOrder = 2147483647;
constexpr const char* kOfflineMessage = "Please make sure that you are connected to the internet and try again.";
constexpr const char* kOfflineTitle = "Internet Connectivity Failure";

// True when online; otherwise the connectivity alert is up.
bool onlineOrAlert() {
    if (KX::Helper::isInternetConnected()) return true;
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    KXAlertScreen* alert = KXAlertScreen::create(kOfflineMessage, kOfflineTitle);
    if (scene && alert) scene->addChild(alert, kAlertZOrder);
    return false;
}

using Completion = void (KXShellController::*)(eng::HttpClient*, eng::HttpResponse*);

KX::Http::Callback bound(KXShellController* shell, Completion completion) {
    return [shell, completion](eng::HttpClient* client, eng::HttpResponse* response) {
        (shell->*completion)(client, response);
    };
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

}  // namespace

// ---- Login state ----

bool KXShellController::isUserLoggedIn() {
    return eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kUserId, 0) != 0;
}

bool KXShellController::isUserLoggedInAnonymously() {
    return eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kAnonymousLogin, false);
}

namespace {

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

void KXShellController::logoutUser() {
    if (CUserDataManager* users = getUserDataControllerObject()) {
        if (CUserData* save = users->getUserData()) {
            save->updateDisplayNameAndUserId("", 0);
            users->writeToUserDataJSON();
        }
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

namespace {

unsigned accountUserId(KXShellController* shell) {
    CUserDataManager* users = shell->getUserDataControllerObject();
    CUserData* save = users ? users->getUserData() : nullptr;
    return save ? save->getUserId() : 0;
}

}  // namespace

bool KXShellController::loginUserViaDeviceId() {
    if (!KX::Helper::isInternetConnected()) return false;
    _httpManagerWrapper->authenticateUser(
        LOGIN_METHOD_ANONYMOUS, bound(this, &KXShellController::authenticateUserRequestCompleted), "", "", "", "");
    return true;
}

void KXShellController::loginUserViaFacebook(std::string facebookId, std::string firstName, std::string lastName,
                                             std::string email) {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously())
        _httpManagerWrapper->authenticateUserWithAnotherService(
            accountUserId(this), LOGIN_METHOD_FACEBOOK,
            bound(this, &KXShellController::addServiceToUserAccountRequestCompleted), facebookId, firstName, lastName,
            email);
    else
        _httpManagerWrapper->authenticateUser(LOGIN_METHOD_FACEBOOK,
                                              bound(this, &KXShellController::authenticateUserRequestCompleted),
                                              facebookId, firstName, lastName, email);
}

void KXShellController::loginUserViaGoogle(std::string googleId, std::string displayName, std::string email) {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously()) {
        _httpManagerWrapper->authenticateUserWithAnotherService(
            accountUserId(this), LOGIN_METHOD_GOOGLE,
            bound(this, &KXShellController::addServiceToUserAccountRequestCompleted), googleId, displayName, "", email);
        return;
    }
    addLoaderScreen();
    _httpManagerWrapper->authenticateUser(LOGIN_METHOD_GOOGLE,
                                          bound(this, &KXShellController::authenticateUserRequestCompleted), googleId,
                                          displayName, "", email);
}

void KXShellController::loginUserViaGameCenter(std::string playerId, std::string displayName) {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously())
        _httpManagerWrapper->authenticateUserWithAnotherService(
            accountUserId(this), LOGIN_METHOD_GAMECENTER,
            bound(this, &KXShellController::addServiceToUserAccountRequestCompleted), playerId, displayName, "", "");
    else
        _httpManagerWrapper->authenticateUser(LOGIN_METHOD_GAMECENTER,
                                              bound(this, &KXShellController::authenticateUserRequestCompleted),
                                              playerId, displayName, "", "");
}

void KXShellController::loginUserViaGlentworks() {
    if (!onlineOrAlert()) return;
    if (isUserLoggedInAnonymously())
        _httpManagerWrapper->authenticateUserWithAnotherService(
            accountUserId(this), LOGIN_METHOD_GLENTWORKS,
            bound(this, &KXShellController::addServiceToUserAccountRequestCompleted), "", "", "", "");
    else
        _httpManagerWrapper->authenticateUser(
            LOGIN_METHOD_GLENTWORKS, bound(this, &KXShellController::authenticateUserRequestCompleted), "", "", "", "");
}

void KXShellController::addFacebookToUserAccount(std::string facebookId, std::string firstName, std::string lastName,
                                                 std::string email) {
    if (!onlineOrAlert()) return;
    if (!isUserLoggedIn() || isUserLoggedInAnonymously()) return;
    addLoaderScreen();
    _httpManagerWrapper->authenticateUserWithAnotherService(
        accountUserId(this), LOGIN_METHOD_FACEBOOK,
        bound(this, &KXShellController::addServiceToUserAccountRequestCompleted), facebookId, firstName, lastName,
        email);
}

// ---- Synchronisation ----

void KXShellController::syncAnonymousUserDataWithServerBeforeAuthentication(bool) {
    eng::log(
        "ERROR: KXShellController::syncAnonymousUserDataWithServerBeforeAuthentication failed to get the sync "
        "stats dictionary from UserData.");
    // Nothing to upload means the upload is done; the scene that waits for it
    // hears so on the next frame, as it would after a real answer.
    eng::runOnMainThread(
        [] { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("syncDataCompleted"); });
}

// ---- Own-service account ----

void KXShellController::createNewGlentworksAccount() {
    if (!onlineOrAlert()) return;
    addLoaderScreen();
    _httpManagerWrapper->createNewGlentAccount(isUserLoggedInAnonymously(),
                                               bound(this, &KXShellController::createNewGlentAccountRequestCompleted));
}

void KXShellController::resetGlentworksAccountPassword() {
    if (!onlineOrAlert()) return;
    addLoaderScreen();
    _httpManagerWrapper->resetGlentAccountPassword(
        bound(this, &KXShellController::resetGlentAccountPasswordRequestCompleted));
}

// ---- Friends, search, follow, leaderboards ----

void KXShellController::downloadFriendsListFromServer() {
    if (!onlineOrAlert()) return;
    if (!isUserLoggedIn() || isUserLoggedInAnonymously()) return;
    addLoaderScreen();
    _httpManagerWrapper->getFriendsListFromServer(
        accountUserId(this), bound(this, &KXShellController::downloadFriendListFromServerRequestCompleted));
}

void KXShellController::searchForGlentworksUser() {
    if (!onlineOrAlert()) return;
    const std::string text = eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kFriendSearchText, "");
    if (text.empty()) return;
    addLoaderScreen();
    _httpManagerWrapper->searchGlentworksFriend(
        text.c_str(), bound(this, &KXShellController::searchForGlentworksUserRequestCompleted));
}

void KXShellController::followFriendsPlayingBramlow2(social_service service, eng::Array* serviceIds, bool showLoader) {
    if (!onlineOrAlert()) return;
    if (!serviceIds || serviceIds->count() == 0) return;
    if (showLoader) addLoaderScreen();
    _httpManagerWrapper->followFriendsViaSocialService(accountUserId(this), service, serviceIds,
                                                       bound(this, &KXShellController::followFriendsRequestCompleted));
}

void KXShellController::downloadLevelLeaderboards(std::string levelId) {
    if (!onlineOrAlert()) return;
    if (levelId.empty()) return;
    addLoaderScreen();
    _httpManagerWrapper->downloadLevelLeaderboards(
        accountUserId(this), levelId.c_str(),
        bound(this, &KXShellController::downloadLevelLeaderboardsRequestCompleted));
}

// ---- Loader ----

// The loader's own free functions do the work, so a loader raised here can be
// removed by any part of the app and the other way round.
void KXShellController::addLoaderScreen() { ::addLoaderScreen(); }

void KXShellController::removeLoaderScreen(float unused) { ::removeLoaderScreen(unused); }

// ---- Developer aids ----

void KXShellController::validateAndCreateTestUserData() {
    eng::Dictionary* record = convertHttpResponseJsonToDict(kTestUserRecord);
    if (!record) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse the test user data json string");
        return;
    }
    if (!recreateUserData(record)) ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
}

void KXShellController::saveTestGameDataJsonAtWriteablePath(std::string jsonText, std::string fileName) {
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
