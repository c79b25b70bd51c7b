// The account session's last-man-standing opponents: fetched before a match
// and before a replay, read into the selected challenge.
#include <string>

#include "Classes/KXAccountAnswer.h"
#include "Classes/KXAccountSession.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "KX-Common/DataModels/MatchStartData.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

using Answer = KXAccountAnswer;

constexpr const char* kOfflineMessage =
    "This level cannot be played without an internet connection.\nPlease make sure that your internet is connected "
    "and try again.";
constexpr const char* kOfflineTitle = "Internet Connectivity Failure";

CLevelData* selectedChallenge(const KXAccountSession::Owner& owner) {
    CLevelDataManager* levels = owner.levelData ? owner.levelData() : nullptr;
    return levels ? levels->getSelectedChallengeModel() : nullptr;
}

// Logs the status line; false for a null response.
bool logOpponentsStatus(eng::HttpResponse* response) {
    if (!response) return false;
    eng::log("KXShellController::opponentsScoreListDownloadRequestCompleted:-\n%s",
             Answer::statusLine(response).c_str());
    return true;
}

}  // namespace

// Both fetches, but for the completion they register; false (sending
// nothing) when the device is offline.
bool KXAccountSession::fetchOpponents(unsigned overs, Completion completion) {
    if (!KX::Helper::isInternetConnected()) return false;
    _owner.api->downloadOpponentScoresJSON(accountUserId(), overs, bound(completion));
    addLoaderScreen();
    return true;
}

// A last-man-standing replay has already torn its match down when it asks for
// fresh opponents, so a failed fetch must not leave it waiting under the
// alert: it replays against the opponents it had, or, having none, is given
// up for the shell, where the alert then shows.
void KXAccountSession::restartWithoutFreshOpponents(const std::string& message, const std::string& title) {
    Match* match = Match::getInstance();
    MatchStartData* start = match->getMatchStartData();
    if (!start || start->getLevelType() != LEVEL_TYPE_LAST_MAN_STANDING) {
        Answer::showAlert(message, title);
        return;
    }
    if (eng::Dictionary* current = start->getLastManStandingOpponentScores()) {
        Answer::showAlert(message, title);
        // A copy: the match replaces its own table while the event is dispatched.
        eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateLMSDataBeforeRestart",
                                                                                current->shallowCopy());
        return;
    }
    eng::log("No opponents to replay the last-man-standing match against: it is given up.");
    match->dispatchMatchForfeitEvent();
    // The shell scene replaces the match at the start of the next frame.
    eng::Director::getInstance()->getScheduler()->scheduleOnce(
        [message, title](float) { Answer::showAlert(message, title); }, _owner.ref, 0.0f, "showOpponentsFailureAlert");
}

void KXAccountSession::fetchOpponentScoresFromServerOnMatchStart(unsigned overs) {
    if (!fetchOpponents(overs, &KXAccountSession::opponentsScoreListDownloadRequestOnMatchStartCompleted))
        Answer::showAlert(kOfflineMessage, kOfflineTitle);
}

void KXAccountSession::fetchOpponentScoresFromServerOnMatchRestart(unsigned overs) {
    if (!fetchOpponents(overs, &KXAccountSession::opponentsScoreListDownloadRequestOnMatchRestartCompleted))
        restartWithoutFreshOpponents(kOfflineMessage, kOfflineTitle);
}

void KXAccountSession::opponentsScoreListDownloadRequestOnMatchStartCompleted(eng::HttpClient*,
                                                                              eng::HttpResponse* response) {
    if (!logOpponentsStatus(response)) return;
    if (!response->isSucceed()) {
        eng::log("Response failed.\nError buffer: %s", response->getErrorBuffer());
        Answer::scheduleLoaderRemoval(_owner.ref);
        return;
    }
    eng::Dictionary* opponents = Answer::toDictionary(Answer::bodyText(response));
    if (!opponents) {
        eng::log(
            "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the received "
            "JSON.");
        Answer::scheduleLoaderRemoval(_owner.ref);
        return;
    }
    if (CLevelData* level = selectedChallenge(_owner)) level->setLastManStandingOpponentScores(opponents);
    Answer::scheduleLoaderRemoval(_owner.ref);
    if (_owner.opponentsReady) _owner.opponentsReady();
}

void KXAccountSession::opponentsScoreListDownloadRequestOnMatchRestartCompleted(eng::HttpClient*,
                                                                                eng::HttpResponse* response) {
    if (!logOpponentsStatus(response)) return;
    eng::Dictionary* opponents = nullptr;
    if (response->isSucceed()) {
        opponents = Answer::toDictionary(Answer::bodyText(response));
        if (!opponents)
            eng::log(
                "ERROR: KXShellController::opponentsScoreListDownloadRequestCompleted failed to parse the "
                "received JSON.");
    }
    CLevelData* level = selectedChallenge(_owner);
    if (!opponents || !level) {
        eng::log("response failed");
        Answer::scheduleLoaderRemoval(_owner.ref);
        restartWithoutFreshOpponents(std::string(Answer::kFailureMessage) + "\n" + Answer::statusLine(response),
                                     Answer::kFailureTitle);
        return;
    }
    level->setLastManStandingOpponentScores(opponents);
    Answer::scheduleLoaderRemoval(_owner.ref);
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("updateLMSDataBeforeRestart",
                                                                            level->getLastManStandingOpponentScores());
}
