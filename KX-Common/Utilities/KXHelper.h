#pragma once
// The library's road to the platform services of the app's Java side:
// connectivity, the device id, the build version, opening apps and pages,
// Facebook, the games services, permission prompts, quitting and the trailer.
// Each operation calls one static method of the activity class, looked up at
// every call; a missing method logs one line and gives false, "" or nothing.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/Ref.h"

namespace KX {

class Helper : public eng::Ref {
public:
    static Helper* getInstance();
    ~Helper() override;

    // Registers the natives this bridge serves with the Java bridge; called
    // once when the library starts.
    static void registerNatives();

    // ---- Calls to the Java side ----
    static bool isInternetConnected();
    static std::string getDeviceId();
    static void openApp(const std::string& packageName);
    static std::string getVersionBuild();
    static void openURL(const std::string& url);
    static void openAppStore(const std::string& url);
    static void openFacebookURL();
    static void openTwitterURL();
    static bool isFBLoggedIn();
    static void postToFB(const std::string& text, const std::string& secondText);
    static bool canOpenURL(const std::string& first, const std::string& second);
    static void forceQuitGame();
    static void loginViaGooglePlus();
    static std::string loadLeaderboardsData(const std::string& leaderboard);
    static std::string getTopPlayerLeaderboardData();
    static void submitLeaderboardsScore(int32_t score);
    static void showGPlusAchievements();
    static void performAutoGameServicesLogin();
    static bool isGPSConnected();
    static void performGameServicesLogin();
    static void performGameServicesLogout();
    static void playTrailer(const std::string& video);
    static void submitIncrementAchievementToGooglePlay(const std::string& achievementId, int32_t steps);
    static void submitUnlockedAchievement(const std::string& achievementId);
    static void loginViaFacebook();
    static void fetchFacebookFriends();
    static void logOutFacebook();
    static bool shouldShowRationale();
    static void askPermission();
    static bool isPreMarshmallow();
    static bool arePermissionsGranted();
    static void askDorvexPermission();
    static void setHasUserCompletedMatch();

    // ---- Answered inside the library on this platform ----
    static std::string getVersionBuildForUserData();
    static std::string getBundleBuild();
    static int getOSVersionCategory();
    static bool isNotificationPermissionGranted();
    static void submitIncrementAchievementToGameCenter(const std::string& achievementId, double percent);
    static void openItunesRating(const std::string& url);
    static void postToTwitter(const std::string& text);
    static void updateDeviceOrientation();
    static void checkMoreGamesDataDownload();
    static void parseRemoteJsonForGameData(const std::string& json);
    static bool isTwitterLoggedIn();
    static bool isSocialAvailable();

    // ---- Serving the native callbacks (main thread; KXHelperCallbacks.cpp) ----
    // Dispatches "google+CredentialsReceived" with the four texts.
    void googlePlusSignInCallBack(const std::string& name, const std::string& email, const std::string& id,
                                  const std::string& friends);
    // Keeps the action and logs it 0.1 s later; a newer action before then replaces it.
    void firebaseLogGoogleSigninEvent(const std::string& action);
    void firebaseLogGoogleSigninEventScheduled(float dt);

    // The games-services sign-in action waiting for its main-thread callback.
    const std::string& getGoogleSigninAction() const { return googleSigninAction; }

protected:
    Helper() = default;
    std::string googleSigninAction;
};

}  // namespace KX
