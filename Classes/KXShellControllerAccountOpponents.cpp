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
#include "KX-Common/Json/KXDocumentReader.h"
#include "KX-Common/Utilities/KXHelper.h"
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

// The tree of a JSON text, or null with the converter's log lines.
eng::Ref* convertAnswer(const char* text, const char* name) {
    const std::string invalid = eng::format("ERROR: Invalid input argument passed to KXShellController::%s.", name);
    const std::string unparsable =
        eng::format("ERROR: KXShellController::%s failed to parse the input JSON string.\nError message - %%s\n", name);
    return KX::KXDocumentReader()
        .ifUnreadable(KX_DOCUMENT_LOG(invalid.c_str()))
        .ifUnparsable(KX_DOCUMENT_LOG(unparsable.c_str()))
        .ifNullRoot(KX_DOCUMENT_ASSERT("FATAL ERROR: Failed to parse the Http Response json received from the server."))
        .readText(text ? text : "");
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
    // The converted tree is itself new and autoreleased.
    return dynamic_cast<eng::Dictionary*>(convertAnswer(text, "convertHttpResponseJsonToDict"));
}

eng::Array* KXShellController::convertHttpResponseJsonToArray(const char* text) {
    return dynamic_cast<eng::Array*>(convertAnswer(text, "convertHttpResponseJsonToArray"));
}

namespace {

// Both fetches, but for the completion they register.
void fetchOpponents(KXShellController* shell, unsigned overs, const KX::Http::Callback& completion) {
    if (!KX::Helper::isInternetConnected()) {
        showAlert(
            "This level cannot be played without an internet connection.\nPlease make sure that your internet is "
            "connected and try again.",
            "Internet Connectivity Failure");
        return;
    }
    CUserDataManager* users = shell->getUserDataControllerObject();
    CUserData* save = users ? users->getUserData() : nullptr;
    shell->getHttpManagerWrapperObject()->downloadOpponentScoresJSON(save ? save->getUserId() : 0, overs, completion);
    shell->addLoaderScreen();
}

}  // namespace

void KXShellController::fetchOpponentScoresFromServerOnMatchStart(unsigned overs) {
    fetchOpponents(this, overs, [this](eng::HttpClient* client, eng::HttpResponse* response) {
        opponentsScoreListDownloadRequestOnMatchStartCompleted(client, response);
    });
}

void KXShellController::fetchOpponentScoresFromServerOnMatchRestart(unsigned overs) {
    fetchOpponents(this, overs, [this](eng::HttpClient* client, eng::HttpResponse* response) {
        opponentsScoreListDownloadRequestOnMatchRestartCompleted(client, response);
    });
}

void KXShellController::opponentsScoreListDownloadRequestOnMatchStartCompleted(eng::HttpClient*,
                                                                               eng::HttpResponse* response) {
    if (!logOpponentsStatus(response)) return;
    if (!response->isSucceed()) {
        eng::log("Response failed.\nError buffer: %s", response->getErrorBuffer());
        scheduleLoaderRemoval(this);
        return;
    }
    eng::Dictionary* opponents = convertHttpResponseJsonToDict(bodyText(response).c_str());
    if (!opponents) {
        eng::log(
            "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the received "
            "JSON.");
        scheduleLoaderRemoval(this);
        return;
    }
    if (CLevelData* level = selectedChallenge(this)) level->setLastManStandingOpponentScores(opponents);
    scheduleLoaderRemoval(this);
}

void KXShellController::opponentsScoreListDownloadRequestOnMatchRestartCompleted(eng::HttpClient*,
                                                                                 eng::HttpResponse* response) {
    if (!logOpponentsStatus(response)) return;
    eng::Dictionary* opponents = nullptr;
    if (response->isSucceed()) {
        opponents = convertHttpResponseJsonToDict(bodyText(response).c_str());
        if (!opponents)
            eng::log(
                "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the "
                "received JSON.");
    }
    CLevelData* level = selectedChallenge(this);
    if (!opponents || !level) {
        eng::log("response failed");
        showAlert("Something went wrong. It probably isn't your fault. Try again in a while!\nHTTP Status Code: " +
                      std::to_string(response->getResponseCode()),
                  "OOPS!");
        scheduleLoaderRemoval(this);
        return;
    }
    level->setLastManStandingOpponentScores(opponents);
    scheduleLoaderRemoval(this);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateLMSDataBeforeRestart",
                                                                            level->getLastManStandingOpponentScores());
}
