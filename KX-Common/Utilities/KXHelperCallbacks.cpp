// The two operations of KX::Helper that serve the Java side's sign-in callbacks.
#include "KX-Common/KXCommonController.h"
#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
constexpr const char* kSigninStep = "firebaseLogGoogleSigninEventScheduled";
}  // namespace

namespace KX {

// Runs on the main thread, queued there by nativeGooglePlusCallBack. The four texts travel as the
// event's data under the keys set here, so a listener must read them by exactly these names. A
// Java text that was null or absent arrives as an empty string, so its key is still present.
void Helper::googlePlusSignInCallBack(const std::string& name, const std::string& email, const std::string& id,
                                      const std::string& friends) {
    eng::Dictionary* credentials = eng::Dictionary::create();
    credentials->setObject(eng::String::create(name), "UserName");
    credentials->setObject(eng::String::create(email), "UserEmail");
    credentials->setObject(eng::String::create(id), "UserID");
    // One text holding a JSON array; the login scene parses it.
    credentials->setObject(eng::String::create(friends), "Friends");
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("google+CredentialsReceived", credentials);
}

// The action is kept in the member and the delayed step reads it there, so the latest action wins:
// "Popup_shown" followed by "Popup_closed" within the delay gives one run, with "Popup_closed".
// Interval 0, repeat 0 and delay 0.1 make it a single run about 0.1 s later.
void Helper::firebaseLogGoogleSigninEvent(const std::string& action) {
    googleSigninAction = action;
    // Scheduling again before the run only keeps the one pending callback.
    eng::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { firebaseLogGoogleSigninEventScheduled(dt); }, this, 0.0f, 0, 0.1f, false, kSigninStep);
}

void Helper::firebaseLogGoogleSigninEventScheduled(float) {
    eng::log("Helper::firebaseLogGoogleSigninEvent : starting the log action");
    KXCommonController* common = KXCommonController::getInstance();
    eng::Dictionary* params = common->getNanoFirebaseParamsDictionary(false, false);
    // Added before both logging calls, because logData and _logEvent are given this same
    // dictionary.
    params->setObject(eng::String::create(googleSigninAction), "Action");
    logData(params);
    eng::log("Helper::firebaseLogGoogleSigninEvent : logged the dictionary.");
    GameManager::sharedGameManager()->_logEvent("First_google_play_services", params);

    // This name stands for an action that matches none of the three tests below. Submitting an
    // account also counts as closing the popup: "account_submitted" calls closedGPSSigninPopup and
    // then sends the sign_in_complete name.
    const char* sessionEvent = "First_google_play_services_details_submitted";
    if (googleSigninAction == "Popup_shown") {
        common->openedGPSSigninPopup();
        sessionEvent = "First_google_play_services_pop_up_shown";
    } else if (googleSigninAction == "Popup_closed") {
        common->closedGPSSigninPopup();
        sessionEvent = "First_google_play_services_pop_up_closed";
    } else if (googleSigninAction == "account_submitted") {
        common->closedGPSSigninPopup();
        sessionEvent = "First_google_play_services_sign_in_complete";
    }
    KXShellAccess::get()->logFlurryEvent(sessionEvent, nullptr, false);
}

}  // namespace KX
