#pragma once
// The process-wide answer to what every screen asks about the screen: the
// usable area (the visible size, narrowed to a 9:16 column on wide frames),
// the orientation and tap-control layout the player chose, and the two
// notices the activity wants (orientation text, match started or ended).
// The same object carries the advertising placement rules, whose operations
// are defined in ScreenStateAds.cpp.
//
// Main thread only. The orientation report of the activity arrives on a Java
// thread and is handed to the main thread before it touches anything here.
#include <cstdint>
#include <string>

#include "KX-Common/InterstitialType.h"
#include "engine/Ref.h"
#include "engine/Types.h"

enum controlsType : int32_t {
    CONTROLS_CLASSIC = 0,
    CONTROLS_LEFT = 1,
    CONTROLS_RIGHT = 2,
    CONTROLS_AUTO = 3,
};

enum orientationType : int32_t {
    ORIENTATION_AUTO = 0,
    ORIENTATION_LANDSCAPE = 1,
    ORIENTATION_PORTRAIT = 2,
    ORIENTATION_TUTORIAL_PORTRAIT = 3,
};

enum deviceOrientation : int32_t {
    DEVICE_LANDSCAPE_270 = 0,
    DEVICE_LANDSCAPE_90 = 1,
    DEVICE_PORTRAIT_0 = 2,
    DEVICE_PORTRAIT_180 = 3,
};

// Notices to the app's activity; a missing method logs its line and does nothing.
void static_shellOrientationChanged(const std::string& orientation);
void static_setMatchStartBoolean(bool started);

class ScreenState : public eng::Ref {
public:
    static ScreenState* getInstance();
    // Registers the activity's orientation report with the Java bridge.
    static void registerNatives();
    ~ScreenState() override;

    virtual controlsType getControlsType() const { return controls; }
    virtual void setControlsType(controlsType type) { controls = type; }
    virtual orientationType getOrientationType() const { return orientation; }
    virtual void setOrientationType(orientationType type) { orientation = type; }
    virtual orientationType getSaveTutorialOrientation() const { return savedTutorialOrientation; }
    virtual void setSaveTutorialOrientation(orientationType type) { savedTutorialOrientation = type; }
    virtual deviceOrientation getDeviceOrientation() const { return device; }
    virtual void setDeviceOrientation(deviceOrientation value) { device = value; }

    bool init();

    // ---- Settings ----
    // Loads "orientation" and "controls", derives the rotation and tells the activity.
    void setDefaultSettings();
    void saveSettingsState();
    // 0, 1 or 2 change the controls; any value saves both settings.
    void setGameControlsType(int type);
    // "automatic", "landscape", "portrait", "tutorial_portrait", or "".
    std::string getOrientationTypeString();
    // Switches between automatic, landscape and portrait; nothing calls it.
    void setShellOrientationType(int type);

    // ---- Geometry ----
    bool isSafeAreaEnabled() const;
    eng::Size getVisibleSize(bool full) const;
    eng::Size getVisibleSizeForLayoutManager() const;
    float getOffsetMultiplier() const;
    eng::Vec2 getVisibleOrigin() const;
    eng::Vec2 getShellVisibleOrigin() const;
    eng::Vec2 getVisibleCenter() const;
    float getPointsWithOrientation(float x, float y) const;
    float getHeightFromVisibleOrigin(float x, float y) const;

    // ---- Match and orientation notices ----
    void setMatchStartBoolean(bool started);
    void dispatchOrientationChangeEvent(float dt);
    void scheduleOrienationChangeEventDispatch();
    // The main-thread half of the activity's orientation report.
    void orientationChanged(int32_t angle);
    void setDeviceOrientationFromAngle(int32_t angle);

    // ---- Plain state ----
    int32_t getShellOrientationCode() const { return shellOrientationCode; }
    void setShellOrientationCode(int32_t code) { shellOrientationCode = code; }
    bool getIsLandscape() const { return isLandscape; }
    void setIsLandscape(bool landscape) { isLandscape = landscape; }
    int32_t getRotationAngle() const { return rotationAngle; }
    void setRotationAngle(int32_t angle) { rotationAngle = angle; }
    int32_t getCurrentAngle() const { return currentAngle; }
    void setCurrentAngle(int32_t angle) { currentAngle = angle; }
    bool getIsMatchStarted() const { return isMatchStarted; }
    int32_t getLoginBackSceneType() const { return loginBackSceneType; }
    void setLoginBackSceneType(int32_t type) { loginBackSceneType = type; }
    const std::string& getCurrentLevelId() const { return currentLevelId; }
    void setCurrentLevelId(const std::string& levelId) { currentLevelId = levelId; }

    // ---- Advertising placement rules (ScreenStateAds.cpp) ----
    bool showBannerAd();
    bool hideBannerAd();
    bool canShowInterstitial(InterstitialType placement);
    bool shouldLoadInterstitial(InterstitialType placement);
    void loadInterstitialAd(InterstitialType placement);
    bool showInterstitial(InterstitialType placement);
    void loadScheduleInterstitialAd(float dt);
    void updateLastShownTimestamp(InterstitialType placement);
    void setAppEnteringBackgroundTimeStamp();
    void updateLastAdShownTimestampOnEnteringForeground();
    void adViewDidLoad();
    void adViewDidFailToLoad();
    void dorvexSDKInitializedCallback(float dt);
    void dorvexFirstAdLoadedCallback(float dt);
    void interstitialDismissedCallback(float dt);

    // A fresh instance at the next getInstance.
    static void resetForTests();

protected:
    ScreenState();

    double lastChallengePostGameAdTime = 0.0;
    double lastEndlessPostGameAdTime = 0.0;
    double backgroundEntryTime = 0.0;
    int32_t shellOrientationCode = 0;
    controlsType controls = CONTROLS_CLASSIC;
    orientationType orientation = ORIENTATION_AUTO;
    orientationType savedTutorialOrientation = ORIENTATION_AUTO;
    deviceOrientation device = DEVICE_LANDSCAPE_270;
    bool isLandscape = false;
    int32_t rotationAngle = 0;
    int32_t currentAngle = 270;
    bool isMatchStarted = false;
    int32_t loginBackSceneType = 0;
    std::string currentLevelId;

private:
    void storeRotationAngle();
};
