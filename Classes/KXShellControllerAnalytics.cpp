// The shell controller's road to the analytics session channel, and the
// analytics of leaving the app.
#include "Classes/KXShellController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/Analytics/KXEventLogger.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Format.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

// Adds the user id to the event before passing it to the session logger. A null dictionary is
// replaced by a new one, so callers without parameters may pass null. A dictionary that is passed
// in is changed: its "userId" entry is set here, overwriting one the caller put there.
void KXShellController::logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed) {
    if (!parameters) parameters = eng::Dictionary::create();
    // The fallback id is sent whenever no device id is stored in the settings, so events from such
    // installs share one user id.
    const std::string userId = eng::UserDefault::getInstance()->getStringForKey(SettingsKeys::kDeviceId, "dummy_user");
    parameters->setObject(eng::String::create(userId), "userId");
    KXCommonController::getInstance()->getKXEventLogger()->logFlurryEvent(name, parameters, timed);
}

// Turns the current UI state into up to two events, one for the session logger and one for the
// publisher's channel. Both names start empty and a state fills in those it needs, so an empty
// name at the end means that channel is not told.
void KXShellController::dispatchGameAbandonedEvent() {
    KXCommonController* common = KXCommonController::getInstance();
    std::string loggerEvent;
    std::string publisherEvent;
    eng::Dictionary* loggerParameters = eng::Dictionary::create();
    eng::Dictionary* publisherParameters = common->getNanoFirebaseParamsDictionary(false, false);
    publisherParameters->setObject(eng::String::create("App_Abandoned"), "Action");

    CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
    Match* match = Match::getInstance();
    const unsigned wickets = match->getWicketsFallen();
    const unsigned balls = match->getBallsPlayed();
    const std::string overs = eng::format("%.1f", oversWithBallsAsTenths(balls));
    // Only the challenge and partnership cases call this; the other logger events leave without a
    // level count.
    auto setLevelComplete = [&] {
        const unsigned unlocked = save ? save->getUnlockedChallengesCount() : 0;
        loggerParameters->setObject(eng::String::createWithFormat("%u", unlocked - 1), "level_complete");
    };

    switch (common->getGameUIState()) {
        case GAME_UI_STATE_GPS_SIGNIN_POPUP:
            loggerEvent = "First_Google_Play_services_abandoned";
            publisherEvent = "First_google_play_services";
            break;
        // The tutorial's intro is reported to the publisher alone, whereas play in the tutorial
        // goes to both channels.
        case GAME_UI_STATE_TUTORIAL_INTRO:
            publisherEvent = "First_game";
            break;
        case GAME_UI_STATE_TUTORIAL_PLAY:
            loggerEvent = "Tutorial_abandon";
            publisherEvent = "First_Tutorial";
            break;
        case GAME_UI_STATE_CHALLENGE_PRE_MATCH:
        case GAME_UI_STATE_CHALLENGE_MATCH:
            // The "First" name needs a save that shows no level played yet. Without a save the
            // ordinary name is used.
            loggerEvent =
                save && save->getNumberOfLevelsPlayed() == 0 ? "First_L1_Challenge_Abandon" : "Challenge_Abandon";
            setLevelComplete();
            // The pre-match and match states share the logger event, but the common controller
            // hears of a start before the match and of an end during it.
            if (common->getGameUIState() == GAME_UI_STATE_CHALLENGE_PRE_MATCH)
                common->logChallengeStartEvent("App_Abandoned", wickets, overs);
            else
                common->logChallengeEndEvent("App_Abandoned", wickets, overs);
            break;
        case GAME_UI_STATE_PARTNERSHIP_PRE_MATCH:
        case GAME_UI_STATE_PARTNERSHIP_MATCH:
            loggerEvent =
                save && save->getPartnershipsPlayed() == 0 ? "First_Partnership_Abandon" : "Partnership_Abandon";
            setLevelComplete();
            if (common->getGameUIState() == GAME_UI_STATE_PARTNERSHIP_PRE_MATCH) {
                common->logParnershipStartEvent("App_Abandoned", wickets, overs);
            } else {
                MatchEndData* end = match->getMatchEndData();
                // Without an end record the high-score argument is false, as the test on the
                // pointer comes first.
                common->logPartnershipEndEvent("App_Abandoned", end && end->getIsNewHighScoreAchieved(), 0, wickets,
                                               overs);
            }
            break;
        case GAME_UI_STATE_SPLASH:
            loggerEvent = "Splash_Screen_Abandon";
            break;
        case GAME_UI_STATE_FIRST_HOME_SCREEN:
            loggerEvent = "First_Home_Screen_Abandon";
            break;
        case GAME_UI_STATE_HOME_SCREEN:
            loggerEvent = "Home_Screen_Abandon";
            break;
        // A state not listed above leaves both names empty, so leaving the app there logs nothing
        // below.
        default:
            break;
    }
    // The logger's event goes through logFlurryEvent and so gains the user id. The publisher's
    // event goes straight to the game manager with the dictionary made above.
    if (!loggerEvent.empty()) logFlurryEvent(loggerEvent, loggerParameters, false);
    if (!publisherEvent.empty()) GameManager::sharedGameManager()->_logEvent(publisherEvent, publisherParameters);
}
