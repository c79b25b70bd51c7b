#pragma once
// Facebook posts of a high score or an unlocked stylish shot. A share checks
// the connection, covers the screen with the loader, logs the player in first
// when needed (the post resumes once the login answer arrives) and reports
// the outcome in a message box. The Java side does the Facebook work and
// answers with "FBCredentialsReceived", "FBStatusUpdated" and
// "FBStatusUpdateFailed". Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/FacebookListener.h"
#include "engine/Ref.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
}  // namespace eng

class SocialManager : public eng::Ref, public eng::FacebookListener {
public:
    static SocialManager* sharedHelper();
    ~SocialManager() override;

    // eng::FacebookListener: the plug-in's own answers. Nothing makes this
    // object the plug-in's listener on this platform.
    void onLogin(bool isLoggedIn, const std::string& error) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;
    void onSharedCancel() override;
    void onAPI(const std::string& tag, const std::string& json) override;
    void onPermission(bool granted, const std::string& error) override;
    void onFetchFriends(bool ok, const std::string& message) override;
    void onRequestInvitableFriends(const std::vector<eng::FacebookUser>& friends) override;
    void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& message) override;
    void onInviteFriendsResult(bool ok, const std::string& message) override;
    void onGetUserInfo(const eng::FacebookUser& user) override;

    void shareScore(unsigned score);
    void shareAchievement(const std::string& shotName);

    // The three listeners.
    void facebookAndroidLoginCallback(eng::EventCustom* event);
    void facebookStatusUpdateCallback(eng::EventCustom* event);
    void facebookStatusUpdateFailedCallback(eng::EventCustom* event);

    // One-shot steps, 0.1 s after an answer.
    void facebookAndroidLoginSuccessfull(float dt);
    void facebookStatusUpdateSuccess(float dt);
    void facebookStatusUpdateFailed(float dt);
    // Takes the loader away; nothing is pending any more.
    void facebookSharedResultCallback();

    // Kept for the plug-in's flow; they do nothing here.
    void isFbSignedIn() {}
    void loginForFacebook() {}
    void onPermissionAccess(float) {}
    void shareScoreOnFacebook() {}
    void shareAchievementOnFB();

    unsigned getScoreToShare() const { return scoreToShare; }
    const std::string& getShotToShare() const { return shotToShare; }
    // 0 nothing pending, 1 a high-score post, 2 a shot post.
    int32_t getShareMode() const { return shareMode; }

    static void resetForTests();

private:
    SocialManager();
    bool init();
    void scheduleStep(void (SocialManager::*step)(float), const char* key, float delay = 0.1f);

    unsigned scoreToShare = 0;
    std::string shotToShare;
    int32_t shareMode = 0;
    eng::EventListenerCustom* loginListener = nullptr;
    eng::EventListenerCustom* statusUpdatedListener = nullptr;
    eng::EventListenerCustom* statusFailedListener = nullptr;
};
