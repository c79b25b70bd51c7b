#pragma once
// The one sender of the analytics-session channel. Every session event passes
// through logFlurryEvent, which asks the once-only gate first. Besides that it
// composes its own events: level attempts and times at the end of a
// challenge, play-time intervals, orientation usage in the menus and in
// matches, viewed screens and social pages, and settings, kit, item and login
// events. It listens to "shellScreenHop", "shellScreenRotate",
// "engineScreenRotate" and "endMatchNotification" itself.
//
// Owned by the common controller for the whole run. Main thread only.
#include <cstdint>
#include <string>

namespace eng {
class Dictionary;
class EventListenerCustom;
}  // namespace eng

enum EventScreenType : int32_t {
    EVENT_SCREEN_STATS = 0,
    EVENT_SCREEN_CORPORATE = 1,
    EVENT_SCREEN_DISCLAIMER = 2,
    EVENT_SCREEN_HELP = 3,
    EVENT_SCREEN_CREDITS = 4,
    EVENT_SCREEN_MORE_GAMES = 5,
};

enum EventSocialType : int32_t {
    EVENT_SOCIAL_FACEBOOK = 0,
    EVENT_SOCIAL_TWITTER = 1,
};

enum EventLoginMethodType : int32_t {
    EVENT_LOGIN_METHOD_PROMPT = 0,
    EVENT_LOGIN_METHOD_MANUALLY = 1,
};

enum EventLoginNetworkType : int32_t {
    EVENT_LOGIN_NETWORK_GLENTWORKS = 0,
    EVENT_LOGIN_NETWORK_FACEBOOK = 1,
    EVENT_LOGIN_NETWORK_GAMECENTER = 2,
    EVENT_LOGIN_NETWORK_GOOGLE = 3,
};

class KXEventLogger {
public:
    // Once-per-install flags kept in "FlurryEventFlags".
    static constexpr uint32_t kFlagHighestLevel30 = 1;
    static constexpr uint32_t kFlagHighestLevel60 = 2;

    KXEventLogger();
    virtual ~KXEventLogger();
    KXEventLogger(const KXEventLogger&) = delete;
    KXEventLogger& operator=(const KXEventLogger&) = delete;

    void startFlurrySession(const std::string& propertyFile);
    // The gate, then the channel; a dropped event leaves a log line.
    void logFlurryEvent(const std::string& name, eng::Dictionary* parameters, bool timed);
    // Straight to the channel, without the gate.
    void logTreasureDataEvent(const std::string& name, eng::Dictionary* parameters, bool timed);

    bool isEventLogged(uint32_t flag) const;
    void setEventFlag(uint32_t flag);
    uint32_t getEventFlags() const { return eventFlags; }

    // ---- Level and interval events ----
    void logUserProgressEvent(uint32_t minutesPlayed);
    void logAttemptsForEarningStumpsEvent(uint32_t previousStars, uint32_t newStars);
    void logTimeTakenForCompletingLevel(uint32_t timePlayed, uint32_t stars, uint32_t score);
    void logUserAcheivementForLevelPlayedEvent(uint32_t value, uint32_t stars, uint32_t score);

    // ---- Screens, pages, items and logins ----
    void logViewedScreenEvent(EventScreenType screen);
    void logViewedSocialEvent(EventSocialType social);
    void logLoginRegisterEvent(EventLoginMethodType method, EventLoginNetworkType network);
    void logItemUnlockedEvent(const std::string& itemId);
    void enteredSettingsScreen();
    void exitedSettingsScreen();
    void enteredLockerRoom();
    void exitedLockerRoom();

    // ---- Orientation usage ----
    void incrementShellScreenHopCount();
    void clearShellScreenHopCount();
    void incrementEngineScreenRotateCount();
    void logOrientationGameplayEvent();
    // "landscape", "portrait" or "" by the device orientation.
    std::string getCurrentOrientation();
    uint32_t getShellScreenHopCount() const { return shellScreenHopCount; }
    int32_t getEngineScreenRotateCount() const { return engineScreenRotateCount; }

private:
    // "Level " and the selected challenge's id; false without one.
    bool levelEventName(std::string& name) const;
    bool isChaseLevelWon(uint32_t score) const;
    bool isChaseLevel() const;
    void readLocker(std::string ids[5], bool& maleAvatar) const;

    int32_t settingsOrientationType = 0;
    int32_t settingsControlsType = 0;
    bool settingsSoundOn = true;
    bool settingsMusicOn = true;
    std::string lockerPowerSkillId;
    std::string lockerSpeedSkillId;
    std::string lockerTimingSkillId;
    std::string lockerOutfitId;
    std::string lockerHeadwearId;
    bool lockerMaleAvatar = false;
    uint32_t shellScreenHopCount = 0;
    eng::EventListenerCustom* shellScreenHopListener = nullptr;
    eng::EventListenerCustom* shellScreenRotateListener = nullptr;
    int32_t engineScreenRotateCount = 0;
    eng::EventListenerCustom* engineScreenRotateListener = nullptr;
    eng::EventListenerCustom* endMatchListener = nullptr;
    uint32_t eventFlags = 0;
};
