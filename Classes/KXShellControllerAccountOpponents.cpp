// The shell controller's last-man-standing opponents from the account
// service, and the converters from a server answer to the data tree that
// every account completion uses.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/Screens/Prompts/KXAlertScreen.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Format.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

constexpr int kAlertZOrder = 2147483647;

void showAlert(const std::string& message, const std::string& title) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    KXAlertScreen* alert = KXAlertScreen::create(message, title);
    if (scene && alert) scene->addChild(alert, kAlertZOrder);
}

void scheduleLoaderRemoval(KXShellController* shell) {
    eng::Director::getInstance()->getScheduler()->scheduleOnce([shell](float dt) { shell->removeLoaderScreen(dt); },
                                                               shell, 0.1f, "removeLoaderScreen");
}

CLevelData* selectedChallenge(KXShellController* shell) {
    CLevelDataManager* levels = shell->getLevelDataControllerObject();
    return levels ? levels->getSelectedChallengeModel() : nullptr;
}

// The tree of a JSON text, or null with the converter's log lines. The answer
// comes from outside: what strict JSON does not allow is refused, not guessed at.
eng::Ref* convertAnswer(const std::string& text, const char* name) {
    const std::string invalid = eng::format("ERROR: Invalid input argument passed to KXShellController::%s.", name);
    const std::string unparsable =
        eng::format("ERROR: KXShellController::%s failed to parse the input JSON string.\nError message - %%s\n", name);
    return KX::KXDocumentReader()
        .strictly()
        .ifUnreadable(KX_DOCUMENT_LOG(invalid.c_str()))
        .ifUnparsable(KX_DOCUMENT_LOG(unparsable.c_str()))
        .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to parse the Http Response json received from the server."))
        .readText(text);
}

// Logs the status line; false for a null response.
bool logOpponentsStatus(eng::HttpResponse* response) {
    if (!response) return false;
    eng::log("KXShellController::opponentsScoreListDownloadRequestCompleted:-\n%s",
             ("HTTP Status Code: " + std::to_string(response->getResponseCode())).c_str());
    return true;
}

std::string bodyText(eng::HttpResponse* response) {
    const std::vector<char>* data = response->getResponseData();
    return std::string(data->begin(), data->end());
}

}  // namespace

eng::Dictionary* KXShellController::convertHttpResponseJsonToDict(const char* text) {
    return convertHttpResponseJsonToDict(std::string(text ? text : ""));
}

eng::Dictionary* KXShellController::convertHttpResponseJsonToDict(const std::string& text) {
    // The converted tree is itself new and autoreleased.
    return dynamic_cast<eng::Dictionary*>(convertAnswer(text, "convertHttpResponseJsonToDict"));
}

eng::Array* KXShellController::convertHttpResponseJsonToArray(const char* text) {
    return convertHttpResponseJsonToArray(std::string(text ? text : ""));
}

eng::Array* KXShellController::convertHttpResponseJsonToArray(const std::string& text) {
    return dynamic_cast<eng::Array*>(convertAnswer(text, "convertHttpResponseJsonToArray"));
}

namespace {

constexpr const char* kOfflineMessage =
    "This level cannot be played without an internet connection.\nPlease make sure that your internet is connected "
    "and try again.";
constexpr const char* kOfflineTitle = "Internet Connectivity Failure";

// Both fetches, but for the completion they register; false (sending
// nothing) when the device is offline.
bool fetchOpponents(KXShellController* shell, unsigned overs, const KX::Http::Callback& completion) {
    if (!KX::Helper::isInternetConnected()) return false;
    CUserDataManager* users = shell->getUserDataControllerObject();
    CUserData* save = users ? users->getUserData() : nullptr;
    shell->getHttpManagerWrapperObject()->downloadOpponentScoresJSON(save ? save->getUserId() : 0, overs, completion);
    shell->addLoaderScreen();
    return true;
}

// A last-man-standing replay has already torn its match down when it asks for
// fresh opponents, so a failed fetch must not leave it waiting under the
// alert: it replays against the opponents it had, or, having none, is given
// up for the shell, where the alert then shows.
void restartWithoutFreshOpponents(KXShellController* shell, const std::string& message, const std::string& title) {
    Match* match = Match::getInstance();
    MatchStartData* start = match->getMatchStartData();
    if (!start || start->getLevelType() != LEVEL_TYPE_LAST_MAN_STANDING) {
        showAlert(message, title);
        return;
    }
    if (eng::Dictionary* current = start->getLastManStandingOpponentScores()) {
        showAlert(message, title);
        // A copy: the match replaces its own table while the event is dispatched.
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateLMSDataBeforeRestart",
                                                                                current->shallowCopy());
        return;
    }
    eng::log("No opponents to replay the last-man-standing match against: it is given up.");
    match->dispatchMatchForfeitEvent();
    // The shell scene replaces the match at the start of the next frame.
    eng::Director::getInstance()->getScheduler()->scheduleOnce([message, title](float) { showAlert(message, title); },
                                                               shell, 0.0f, "showOpponentsFailureAlert");
}

}  // namespace

void KXShellController::fetchOpponentScoresFromServerOnMatchStart(unsigned overs) {
    const bool sent = fetchOpponents(this, overs, [this](eng::HttpClient* client, eng::HttpResponse* response) {
        opponentsScoreListDownloadRequestOnMatchStartCompleted(client, response);
    });
    if (!sent) showAlert(kOfflineMessage, kOfflineTitle);
}

void KXShellController::fetchOpponentScoresFromServerOnMatchRestart(unsigned overs) {
    const bool sent = fetchOpponents(this, overs, [this](eng::HttpClient* client, eng::HttpResponse* response) {
        opponentsScoreListDownloadRequestOnMatchRestartCompleted(client, response);
    });
    if (!sent) restartWithoutFreshOpponents(this, kOfflineMessage, kOfflineTitle);
}

void KXShellController::opponentsScoreListDownloadRequestOnMatchStartCompleted(eng::HttpClient*,
                                                                               eng::HttpResponse* response) {
    if (!logOpponentsStatus(response)) return;
    if (!response->isSucceed()) {
        eng::log("Response failed.\nError buffer: %s", response->getErrorBuffer());
        scheduleLoaderRemoval(this);
        return;
    }
    eng::Dictionary* opponents = convertHttpResponseJsonToDict(bodyText(response));
    if (!opponents) {
        eng::log(
            "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the received "
            "JSON.");
        scheduleLoaderRemoval(this);
        return;
    }
    if (CLevelData* level = selectedChallenge(this)) level->setLastManStandingOpponentScores(opponents);
    scheduleLoaderRemoval(this);
    showLevelNarrativePopupsAndStartMatch();
}

void KXShellController::opponentsScoreListDownloadRequestOnMatchRestartCompleted(eng::HttpClient*,
                                                                                 eng::HttpResponse* response) {
    if (!logOpponentsStatus(response)) return;
    eng::Dictionary* opponents = nullptr;
    if (response->isSucceed()) {
        opponents = convertHttpResponseJsonToDict(bodyText(response));
        if (!opponents)
            eng::log(
                "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the "
                "received JSON.");
    }
    CLevelData* level = selectedChallenge(this);
    if (!opponents || !level) {
        eng::log("response failed");
        scheduleLoaderRemoval(this);
        restartWithoutFreshOpponents(
            this,
            "Something went wrong. It probably isn't your fault. Try again in a while!\nHTTP Status Code: " +
                std::to_string(response->getResponseCode()),
            "OOPS!");
        return;
    }
    level->setLastManStandingOpponentScores(opponents);
    scheduleLoaderRemoval(this);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateLMSDataBeforeRestart",
                                                                            level->getLastManStandingOpponentScores());
}
