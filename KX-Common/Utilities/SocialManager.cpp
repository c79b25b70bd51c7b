/*
 * Runs one Facebook share at a time as a small state machine: the score or shot is remembered, the
 * pending mode is set, and the post goes out at once or after a login. Answers come back as custom
 * events, and each listener only schedules a one-shot step that does the work. The login step
 * calls the share method again with the remembered value, while the success and failure steps show
 * a box and end the share. The plug-in's callbacks lower down use the same pending mode and the
 * same ending. The shared object must outlive its listeners and steps, so its destructor removes
 * both.
 */
#include "KX-Common/Utilities/SocialManager.h"

#include "KX-Common/KXCommonController.h"
#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/JniMessageBox.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// getShareMode hands these values out, so they must stay in step with the numbers given in the
// header.
constexpr int32_t kNothingPending = 0;
constexpr int32_t kScorePending = 1;
constexpr int32_t kShotPending = 2;

// Created by the first sharedHelper call and kept until resetForTests.
SocialManager* s_instance = nullptr;

eng::Director* director() { return eng::Director::getInstance(); }

std::string copyText(const char* id) { return KXCommonController::getInstance()->getTextFromCopyData(id); }

std::string eventText(eng::EventCustom* event) {
    // The cast is unchecked: whoever dispatches the event must attach an eng::String or nothing. A
    // null event or null data reads as an empty text.
    auto* text = event ? static_cast<eng::String*>(event->getUserData()) : nullptr;
    return text ? text->getText() : "";
}

// An answer counts as identified only if it parses and has an "id" key at its top level; the value
// of the id is not looked at.
bool hasId(const std::string& json) {
    eng::Dictionary* parsed = convertAnswerJsonToDictionary(json);
    return parsed && parsed->hasKey("id");
}

std::string scoreText(unsigned score) {
    return eng::String::createWithFormat("I scored a high score of %u in KX-TQ", score)->getText();
}

std::string shotText(const std::string& shot) {
    return eng::String::createWithFormat("I just unlocked the shot \"%s\" in KX-TQ", shot.c_str())->getText();
}

}  // namespace

SocialManager* SocialManager::sharedHelper() {
    // There is no lock around the check and the creation, which relies on the main-thread rule.
    if (!s_instance) {
        s_instance = new SocialManager();
        s_instance->init();
    }
    return s_instance;
}

void SocialManager::resetForTests() {
    if (!s_instance) return;
    SocialManager* old = s_instance;
    // The pointer is cleared before the release, so the next sharedHelper call builds a new object
    // even if the old one is still referenced elsewhere.
    s_instance = nullptr;
    old->release();
}

SocialManager::SocialManager() = default;

bool SocialManager::init() {
    // The listeners capture this as a raw pointer. Their handles are kept so that the destructor
    // can remove exactly these three.
    eng::EventDispatcher* events = director()->getEventDispatcher();
    loginListener = events->addCustomEventListener(
        "FBCredentialsReceived", [this](eng::EventCustom* event) { facebookAndroidLoginCallback(event); }, -1);
    statusUpdatedListener = events->addCustomEventListener(
        "FBStatusUpdated", [this](eng::EventCustom* event) { facebookStatusUpdateCallback(event); }, -1);
    statusFailedListener = events->addCustomEventListener(
        "FBStatusUpdateFailed", [this](eng::EventCustom* event) { facebookStatusUpdateFailedCallback(event); }, -1);
    return true;
}

SocialManager::~SocialManager() {
    // Scheduled steps hold a raw this as well; one left behind would run on a destroyed object.
    director()->getScheduler()->unscheduleAllForTarget(this);
    eng::EventDispatcher* events = director()->getEventDispatcher();
    events->removeEventListener(loginListener);
    events->removeEventListener(statusUpdatedListener);
    events->removeEventListener(statusFailedListener);
}

void SocialManager::scheduleStep(void (SocialManager::*step)(float), const char* key, float delay) {
    // The delay is passed as the interval with a repeat count of 0, so the step runs once. The key
    // names the step, and this object as target lets the destructor cancel it.
    director()->getScheduler()->schedule([this, step](float dt) { (this->*step)(dt); }, this, delay, 0, 0.0f, false,
                                         key);
}

// ---- Sharing ----

void SocialManager::shareScore(unsigned score) {
    // Stored first because the resume after a login reads it back. Example: shareScore(120) while
    // logged out keeps 120 and mode 1 and starts the login; an answer with an id then leads to
    // shareScore(120) again, which now finds the player logged in and posts.
    scoreToShare = score;
    if (!KX::Helper::isInternetConnected()) {
        eng::showMessageBox(copyText("internet_not_available_facebook"), copyText("internet_not_available_title"));
        return;
    }
    KXShellAccess::get()->addLoaderScreen();
    // Must be set before the login starts, since the login answer carries no hint of which post
    // was waiting.
    shareMode = kScorePending;
    if (!KX::Helper::isFBLoggedIn()) {
        // The post resumes when the login answer arrives.
        KX::Helper::loginViaFacebook();
        return;
    }
    eng::log("FACEBOOK: Calling postToFB");
    KX::Helper::postToFB(scoreText(scoreToShare), "");
}

void SocialManager::shareAchievement(const std::string& shotName) {
    // On the resume after a login the argument refers to this very member, so the assignment is to
    // itself, which leaves a std::string unchanged.
    shotToShare = shotName;
    if (!KX::Helper::isInternetConnected()) {
        eng::showMessageBox(copyText("internet_not_available_facebook"), copyText("internet_not_available_title"));
        return;
    }
    KXShellAccess::get()->addLoaderScreen();
    // Mode 2 sends the login answer back to this method rather than to shareScore.
    shareMode = kShotPending;
    if (!KX::Helper::isFBLoggedIn()) {
        KX::Helper::loginViaFacebook();
        return;
    }
    eng::log("FACEBOOK: Calling postToFB");
    // The picture of the shot is left on the writable path by whoever raised the share.
    KX::Helper::postToFB(shotText(shotToShare), eng::FileUtils::getInstance()->getWritablePath() + "temp_image.png");
}

// ---- Answers of the Java side ----

void SocialManager::facebookAndroidLoginCallback(eng::EventCustom* event) {
    // The response carries the access token and the e-mail address: only
    // whether it identifies the player is logged.
    const bool identified = hasId(eventText(event));
    eng::log("##FB graph login response received (%s)", identified ? "with an id" : "without an id");
    // A login answer without an id takes the same step as a failed post, so the player sees the
    // failed-to-share box and the share ends there.
    if (identified)
        scheduleStep(&SocialManager::facebookAndroidLoginSuccessfull, "facebookAndroidLoginSuccessfull");
    else
        scheduleStep(&SocialManager::facebookStatusUpdateFailed, "facebookStatusUpdateFailed");
}

// The event's data is not read: its arrival alone means success.
void SocialManager::facebookStatusUpdateCallback(eng::EventCustom*) {
    scheduleStep(&SocialManager::facebookStatusUpdateSuccess, "facebookStatusUpdateSuccess");
}

void SocialManager::facebookStatusUpdateFailedCallback(eng::EventCustom*) {
    scheduleStep(&SocialManager::facebookStatusUpdateFailed, "facebookStatusUpdateFailed");
}

void SocialManager::facebookAndroidLoginSuccessfull(float) {
    // With nothing pending, for example when a login was not started by a share, neither branch
    // runs and nothing is posted.
    if (shareMode == kScorePending)
        shareScore(scoreToShare);
    else if (shareMode == kShotPending)
        shareAchievement(shotToShare);
}

void SocialManager::facebookStatusUpdateSuccess(float) {
    eng::showMessageBox("Your post was shared successfully", "Shared!");
    // Success and failure both end here, which takes the loader down and clears the mode.
    facebookSharedResultCallback();
}

void SocialManager::facebookStatusUpdateFailed(float) {
    eng::showMessageBox("Your post failed to share", "Failed!");
    facebookSharedResultCallback();
}

void SocialManager::facebookSharedResultCallback() {
    KXShellAccess::get()->removeLoaderScreen();
    // Once cleared, a late login answer finds nothing pending and cannot repeat the post. The
    // remembered score and shot stay readable through their getters.
    shareMode = kNothingPending;
}

// ---- The plug-in's listener ----

void SocialManager::onLogin(bool isLoggedIn, const std::string& error) {
    eng::log("##FB isLogin: %d, error: %s", isLoggedIn ? 1 : 0, error.c_str());
    eng::showMessageBox(error, std::string("login ") + (isLoggedIn ? "success" : "failed"));
    // A failed login ends the share at once.
    if (isLoggedIn)
        scheduleStep(&SocialManager::onPermissionAccess, "onPermissionAccess", 1.0f);
    else
        facebookSharedResultCallback();
}

void SocialManager::onSharedSuccess(const std::string& message) { eng::showMessageBox(message, "share success"); }

void SocialManager::onSharedFailed(const std::string& message) { eng::showMessageBox(message, "share failed"); }

void SocialManager::onSharedCancel() { eng::showMessageBox("", "share cancel"); }

void SocialManager::onAPI(const std::string& tag, const std::string& json) {
    // A Graph answer can be the player's profile with the e-mail address:
    // the log says what came back, not what it holds.
    const bool identified = hasId(json);
    eng::log("##FB onAPI: tag -> %s, json -> %s", tag.c_str(), identified ? "(with an id)" : "(without an id)");
    if (identified) {
        // This object listens for the same event, so the plug-in's answer joins the Java side's
        // route: the success step is scheduled, and it shows the box and ends the share.
        director()->getEventDispatcher()->dispatchCustomEvent("FBStatusUpdated");
        return;
    }
    // A failure raises no event; the box and the ending happen directly, without the scheduled
    // step.
    eng::showMessageBox("Failed to share.", "Failed!");
    facebookSharedResultCallback();
}

void SocialManager::onPermission(bool granted, const std::string& error) {
    eng::showMessageBox(error, std::string("permission ") + (granted ? "success" : "failed"));
    // A refused permission ends the share, whichever post was pending. After a grant the pending
    // mode picks the follow-up.
    if (!granted) {
        facebookSharedResultCallback();
        return;
    }
    if (shareMode == kScorePending)
        shareScoreOnFacebook();
    else if (shareMode == kShotPending)
        shareAchievementOnFB();
}

void SocialManager::shareAchievementOnFB() {
    // The plug-in's own post is not used on this platform: the text is made and nothing is sent.
    const std::string text = shotText(shotToShare);
    (void)text;
}

void SocialManager::onFetchFriends(bool ok, const std::string& message) {
    // The message goes to the log only; the box does not show it.
    eng::log("##FB onFetchFriends: %d, %s", ok ? 1 : 0, message.c_str());
    eng::showMessageBox("", "fetch friends");
}

void SocialManager::onRequestInvitableFriends(const std::vector<eng::FacebookUser>& friends) {
    // An empty list logs nothing, and the users are not kept.
    for (const eng::FacebookUser& user : friends) eng::log("Invitable friend: %s", user.firstName.c_str());
}

void SocialManager::onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) {
    eng::log("##FB onInviteFriendsWithInviteIdsResult: %d, %s", ok ? 1 : 0, message.c_str());
}

void SocialManager::onInviteFriendsResult(bool ok, const std::string& message) {
    eng::log("##FB onInviteFriendsResult: %d, %s", ok ? 1 : 0, message.c_str());
}

void SocialManager::onGetUserInfo(const eng::FacebookUser& user) {
    eng::log("##FB onGetUserInfo: id %s, first name %s, last name %s", user.id.c_str(), user.firstName.c_str(),
             user.lastName.c_str());
}
