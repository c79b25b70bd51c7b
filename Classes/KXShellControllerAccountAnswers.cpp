// The shell controller's completions of the account requests: each reads the
// service's answer, updates the account state (the user defaults, the save
// and its file), tells the waiting scene through one custom event and
// reports failures with an alert, removing the loader 0.1 s later.
//
// Answers that carry a user record are logged only by their size and whether
// they hold "userId": the record is the player's whole account. Lists of
// users are logged by their count, as they may name e-mail addresses.
#include <cstdlib>
#include <string>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kAlertZOrder = 2147483647;
constexpr const char* kFailureMessage = "Something went wrong. It probably isn't your fault. Try again in a while!";
constexpr const char* kFailureTitle = "OOPS!";

void showAlert(const std::string& message, const std::string& title) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    KXAlertScreen* alert = KXAlertScreen::create(message, title);
    if (scene && alert) scene->addChild(alert, kAlertZOrder);
}

void dispatch(const char* event, void* userData = nullptr) {
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event, userData);
}

std::string statusLine(eng::HttpResponse* response) {
    return "HTTP Status Code: " + std::to_string(response->getResponseCode());
}

std::string bodyText(eng::HttpResponse* response) {
    const std::vector<char>* data = response->getResponseData();
    return std::string(data->begin(), data->end());
}

// Logs an answer that may carry the player's account record without its content.
void logRecordAnswer(const char* completion, const std::string& text) {
    eng::log("%s: answer of %zu bytes, %s \"userId\"", completion, text.size(),
             text.find("\"userId\"") != std::string::npos ? "with" : "without");
}

// A decimal user id as the data tree gives it ("1001", or "1001i" for an
// unsigned JSON number); false for anything else.
bool readUserId(eng::Dictionary* record, unsigned& userId) {
    std::string text = record->textForKey("userId");
    if (!text.empty() && text.back() == 'i') text.pop_back();
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long value = std::strtoul(text.c_str(), nullptr, 10);
    if (value > 0xffffffffUL) return false;
    userId = static_cast<unsigned>(value);
    return true;
}

// The save as the controller holds it now: a rebuild replaces it, so it is
// fetched again after every step that may have rebuilt it.
CUserData* currentSave() {
    CUserDataManager* users = KXShellController::getInstance()->getUserDataControllerObject();
    return users ? users->getUserData() : nullptr;
}

void writeSave() {
    if (CUserDataManager* users = KXShellController::getInstance()->getUserDataControllerObject())
        users->writeToUserDataJSON();
}

void setUserDefault(const char* key, bool value) {
    eng::UserDefault::getInstance()->setBoolForKey(key, value);
    eng::UserDefault::getInstance()->flush();
}

void scheduleLoaderRemoval(KXShellController* shell) {
    eng::Director::getInstance()->getScheduler()->scheduleOnce([shell](float dt) { shell->removeLoaderScreen(dt); },
                                                               shell, 0.1f, "removeLoaderScreen");
}

// The common frame of a completion: false when there is nothing more to do
// (a null response, or a failed exchange already reported).
bool exchangeSucceeded(KXShellController* shell, const char* completion, eng::HttpResponse* response) {
    if (!response) return false;
    const std::string status = statusLine(response);
    eng::log("KXShellController::%s:-\n%s", completion, status.c_str());
    if (response->isSucceed()) return true;
    eng::log("response failed");
    showAlert(std::string(kFailureMessage) + "\n" + status, kFailureTitle);
    scheduleLoaderRemoval(shell);
    return false;
}

void unusableAnswer(KXShellController* shell) {
    showAlert(kFailureMessage, kFailureTitle);
    scheduleLoaderRemoval(shell);
}

// Whether the record holds every progress list ("levels", "items",
// "total_stats") as a list, its levels each an object: a full account does.
bool hasEveryProgressList(eng::Dictionary* record) {
    return record && CUserData::levelListOf(record) && record->get<eng::Array>("items") &&
           record->get<eng::Array>("total_stats");
}

// An accepted account record: a fresh one needs a user id and a display
// name; a full account (every progress list, not all empty) a user id. A
// record missing any progress list is neither: taken as a full account it
// would replace the local progress with less than the account holds. False
// (with the unusable-answer alert) when it is not accepted, before anything
// is stored.
bool readAccountRecord(KXShellController* shell, eng::Dictionary* record, bool& fresh, unsigned& userId) {
    fresh = shell->isFreshUser(record);
    const bool accepted = fresh ? record->hasKey("displayName") : hasEveryProgressList(record);
    if (readUserId(record, userId) && accepted) return true;
    unusableAnswer(shell);
    return false;
}

// The account takes over the local progress (fresh) or replaces it. False,
// with the assertion line, when the record could not replace the save: the
// current save stays, in memory and on disk.
bool applyAccountRecord(KXShellController* shell, eng::Dictionary* record, bool fresh, unsigned userId) {
    if (fresh) {
        if (CUserData* save = currentSave())
            save->updateDisplayNameAndUserId(record->textForKey("displayName"), userId);
        return true;
    }
    if (!shell->recreateUserData(record)) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
        return false;
    }
    if (CUserData* save = currentSave()) {
        eng::UserDefault::getInstance()->setIntegerForKey(SettingsKeys::kUserId, static_cast<int>(save->getUserId()));
        eng::UserDefault::getInstance()->flush();
    }
    return true;
}

}  // namespace

// ---- Sign-in ----

void KXShellController::authenticateUserRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!exchangeSucceeded(this, "authenticateUserRequestCompleted", response)) return;
    const std::string text = bodyText(response);
    logRecordAnswer("KXShellController::authenticateUserRequestCompleted", text);
    eng::Dictionary* record = convertHttpResponseJsonToDict(text);
    if (!record) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse the userData json received from the server");
        unusableAnswer(this);
        return;
    }
    if (record->hasKey("error")) {
        showAlert(record->textForKey("error"), "ERROR");
        scheduleLoaderRemoval(this);
        return;
    }
    bool fresh = false;
    unsigned userId = 0;
    if (!readAccountRecord(this, record, fresh, userId)) return;
    // The settings name the account only once its record is the save.
    if (!applyAccountRecord(this, record, fresh, userId)) {
        unusableAnswer(this);
        return;
    }
    eng::UserDefault::getInstance()->setStringForKey(SettingsKeys::kLoginMethod, response->getHttpRequest()->getTag());
    eng::UserDefault::getInstance()->flush();
    if (fresh) syncUserDataWithServer();
    writeSave();
    dispatch("userDataUpdatedOnAuth");
}

void KXShellController::addServiceToUserAccountRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!exchangeSucceeded(this, "addServiceToUserAccountRequestCompleted", response)) return;
    const std::string text = bodyText(response);
    logRecordAnswer("KXShellController::addServiceToUserAccountRequestCompleted", text);
    eng::Dictionary* record = convertHttpResponseJsonToDict(text);
    if (!record) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse the response JSON received from the server");
        unusableAnswer(this);
        return;
    }
    const std::string tag = response->getHttpRequest()->getTag();
    if (record->hasKey("error")) {
        const std::string error = record->textForKey("error");
        if (error == "Conflict") {
            std::string message = error;
            if (tag == "facebook")
                message = "The Facebook account you have tried to connect is already linked to another account.";
            else if (tag == "glentWorks")
                message = "The Glentworks account you have tried to connect is already linked to another account.";
            else if (tag == "google")
                message = "The Google account you have tried to connect is already linked to another account.";
            showAlert(message, "ACCOUNT CONFLICT");
        } else {
            showAlert(error, "LOGIN FAILED");
        }
        scheduleLoaderRemoval(this);
        return;
    }
    if (isUserLoggedInAnonymously()) {
        bool fresh = false;
        unsigned userId = 0;
        if (!readAccountRecord(this, record, fresh, userId)) return;
        if (!applyAccountRecord(this, record, fresh, userId)) {
            unusableAnswer(this);
            return;
        }
        eng::UserDefault::getInstance()->setStringForKey(SettingsKeys::kLoginMethod, tag);
        setUserDefault(SettingsKeys::kAnonymousLogin, false);
        writeSave();
    }
    dispatch("userDataUpdatedOnAuth");
}

// ---- Synchronisation ----

void KXShellController::syncUserDataRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!response) {
        dispatch("syncCompleted");
        return;
    }
    const std::string status = statusLine(response);
    eng::log("KXShellController::syncUserDataRequestCompleted:-\n%s", status.c_str());
    if (!response->isSucceed()) {
        eng::log("Oops!! Response failed. %s", status.c_str());
        dispatch("syncCompleted");
        return;
    }
    const std::string text = bodyText(response);
    logRecordAnswer("KXShellController::syncUserDataRequestCompleted", text);
    if (!isUserLoggedInAnonymously()) {
        eng::Dictionary* record = convertHttpResponseJsonToDict(text);
        if (!record) {
            ENG_ASSERT(false, "FATAL ERROR: Failed to parse the userData json received from the server");
            eng::log(
                "ERROR: KXShellController::syncUserDataRequestCompleted failed to parse the response received "
                "from server.");
        } else {
            if (!recreateUserData(record))
                ENG_ASSERT(false, "FATAL ERROR: Failed to update user data on authentication");
            writeSave();
        }
    }
    dispatch("syncCompleted", this);
}

void KXShellController::syncAnonymousUsersDataRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!exchangeSucceeded(this, "syncAnonymousUsersDataRequestCompleted", response)) return;
    logRecordAnswer("KXShellController::syncAnonymousUsersDataRequestCompleted", bodyText(response));
    dispatch("syncDataCompleted");
}

// ---- Own-service account ----

void KXShellController::createNewGlentAccountRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!exchangeSucceeded(this, "createNewGlentAccountRequestCompleted", response)) return;
    const std::string text = bodyText(response);
    logRecordAnswer("KXShellController::createNewGlentAccountRequestCompleted", text);
    eng::Dictionary* answer = convertHttpResponseJsonToDict(text);
    if (!answer) {
        unusableAnswer(this);
        return;
    }
    if (answer->hasKey("error")) {
        showAlert(answer->textForKey("error"), "ERROR");
        scheduleLoaderRemoval(this);
        return;
    }
    unsigned userId = 0;
    if (!readUserId(answer, userId) || !answer->hasKey("displayName")) {
        unusableAnswer(this);
        return;
    }
    if (CUserData* save = currentSave()) save->updateDisplayNameAndUserId(answer->textForKey("displayName"), userId);
    syncUserDataWithServer();
    if (isUserLoggedInAnonymously()) setUserDefault(SettingsKeys::kAnonymousLogin, false);
    dispatch("glentAccountCreated");
}

void KXShellController::resetGlentAccountPasswordRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!exchangeSucceeded(this, "resetGlentAccountPasswordRequestCompleted", response)) return;
    const std::string text = bodyText(response);
    // The answer may name the account's e-mail address: only its size is logged.
    eng::log("KXShellController::resetGlentAccountPasswordRequestCompleted: answer of %zu bytes", text.size());
    eng::Dictionary* answer = convertHttpResponseJsonToDict(text);
    if (!answer)
        showAlert(kFailureMessage, kFailureTitle);
    else if (answer->hasKey("error"))
        showAlert("Oops! Sorry we don't have any user against that email id.", "ERROR");
    else
        showAlert("You shall receive a password reset link in your mailbox shortly.", "EMAIL SENT");
    scheduleLoaderRemoval(this);
}

// ---- Friends, search, follow, leaderboards ----

namespace {

// The three answers that are arrays of users: the array goes out with the event.
void arrayAnswer(KXShellController* shell, const char* completion, eng::HttpResponse* response, const char* event) {
    if (!exchangeSucceeded(shell, completion, response)) return;
    const std::string text = bodyText(response);
    eng::Array* users = shell->convertHttpResponseJsonToArray(text);
    if (!users) {
        unusableAnswer(shell);
        return;
    }
    // User records may carry e-mail addresses: the log counts them.
    eng::log("KXShellController::%s: %zu entries", completion, users->count());
    dispatch(event, users);
}

}  // namespace

void KXShellController::downloadFriendListFromServerRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    arrayAnswer(this, "downloadFriendListFromServerRequestCompleted", response, "friendsListDownloadCompleted");
}

void KXShellController::searchForGlentworksUserRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    arrayAnswer(this, "searchForGlentworksUserRequestCompleted", response, "glentFriendSearchCompleted");
}

void KXShellController::followFriendsRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    arrayAnswer(this, "followFriendsRequestCompleted", response, "followFriendsRequestCompleted");
}

void KXShellController::downloadLevelLeaderboardsRequestCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    if (!exchangeSucceeded(this, "downloadLevelLeaderboardsRequestCompleted", response)) return;
    const std::string text = bodyText(response);
    eng::log("%s", text.c_str());
    eng::Dictionary* answer = convertHttpResponseJsonToDict(text);
    if (!answer) {
        unusableAnswer(this);
        return;
    }
    if (!answer->hasKey("leaderboard")) {
        scheduleLoaderRemoval(this);
        return;
    }
    CLevelData* level = _levelDataManager ? _levelDataManager->getSelectedChallengeModel() : nullptr;
    if (level) level->setLevelLeaderboards(answer->get<eng::Array>("leaderboard"));
    dispatch("levelLeaderboardsDownloaded");
}

// ---- The save rebuilt from a server record ----

bool KXShellController::isFreshUser(eng::Dictionary* record) {
    if (!record) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::isFreshUser");
        return false;
    }
    eng::Array* levels = record->get<eng::Array>("levels");
    eng::Array* items = record->get<eng::Array>("items");
    eng::Array* totals = record->get<eng::Array>("total_stats");
    if (!levels || !items || !totals) return false;
    return levels->count() == 0 && items->count() == 0 && totals->count() == 0;
}

bool KXShellController::recreateUserData(eng::Dictionary* record) {
    // Refused before the catalogues are replaced: a record the save cannot be
    // built from must leave the current save and what it filled in place.
    if (!record || isFreshUser(record) || !hasEveryProgressList(record)) {
        eng::log("ERROR: Invalid input argument passed to KXShellController::recreateUserData");
        return false;
    }
    // Nothing is synchronised while the save is half rebuilt.
    disableDataSyncing();
    // The old catalogues go first: every level and item object handed out
    // before this point is freed, and the new save fills the new catalogues.
    installLevelDataController(nullptr);
    installItemsDataController(nullptr);
    installLevelDataController(new CLevelDataManager());
    installItemsDataController(new ItemsDataManager());
    if (!_itemsDataManager->initializeItemBundlesMap())
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize the items bundle map");
    const bool rebuilt = _userDataManager && _userDataManager->recreateUserData(record);
    enableDataSyncing();
    return rebuilt;
}
