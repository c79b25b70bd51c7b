#pragma once
// What the shared framework needs everywhere: the copy texts, the advertising
// rules, a few session facts (last screen shown, session start, where the
// player is), mirrors of the player's dollars and highest unlocked challenge,
// and the publisher analytics with its parameter sets.
//
// One instance, created at launch by the first getInstance and never
// destroyed. Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "KX-Common/InterstitialType.h"

class AdvertisingData;
class KXEventLogger;

namespace eng {
class Array;
class Dictionary;
class EventCustom;
class EventListenerCustom;
}  // namespace eng

// Where the player is, for the abandon analytics.
enum game_ui_state : int32_t {
    GAME_UI_STATE_GPS_SIGNIN_POPUP = 0,
    GAME_UI_STATE_TUTORIAL_INTRO = 1,
    GAME_UI_STATE_TUTORIAL_PLAY = 2,
    GAME_UI_STATE_CHALLENGE_PRE_MATCH = 3,
    GAME_UI_STATE_CHALLENGE_MATCH = 4,
    GAME_UI_STATE_PARTNERSHIP_PRE_MATCH = 5,
    GAME_UI_STATE_PARTNERSHIP_MATCH = 6,
    GAME_UI_STATE_SPLASH = 7,
    GAME_UI_STATE_FIRST_HOME_SCREEN = 8,
    GAME_UI_STATE_HOME_SCREEN = 9,
    GAME_UI_STATE_NONE = 10,
};

class KXCommonController final {
public:
    static KXCommonController* getInstance();

    virtual std::string getLastScreenName() const { return lastScreenName; }
    virtual void setLastScreenName(std::string name) { lastScreenName = std::move(name); }
    virtual unsigned int getGameStartTime() const { return gameStartTime; }
    virtual void setGameStartTime(unsigned int seconds) { gameStartTime = seconds; }
    virtual game_ui_state getGameUIState() const { return gameUIState; }
    virtual void setGameUIState(game_ui_state state) { gameUIState = state; }
    virtual game_ui_state getOldGameUIState() const { return oldGameUIState; }
    virtual void setOldGameUIState(game_ui_state state) { oldGameUIState = state; }
    virtual bool getPreChallengeUpgradeDone() const { return preChallengeUpgradeDone; }
    virtual void setPreChallengeUpgradeDone(bool done) { preChallengeUpgradeDone = done; }
    virtual bool getEntryInterstitialShown() const { return entryInterstitialShown; }
    virtual void setEntryInterstitialShown(bool shown) { entryInterstitialShown = shown; }
    virtual InterstitialType getInterstitialType() const { return interstitialType; }
    virtual void setInterstitialType(InterstitialType type) { interstitialType = type; }
    // Null when the advertising rules did not load.
    virtual AdvertisingData* getAdvertisingData() const { return advertisingData; }

    KXEventLogger* getKXEventLogger() const { return eventLogger; }

    // The copy text of the id; "" when the id has no entry.
    std::string getTextFromCopyData(const char* id) const;

    bool isFirstHomeScreen() const { return firstHomeScreen; }
    void clearFirstHomeScreenFlag() { firstHomeScreen = false; }

    // ---- Publisher analytics: new autoreleased dictionaries of strings ----
    eng::Dictionary* getFirebaseParamsDictionary() const;
    eng::Dictionary* getNanoFirebaseParamsDictionary(bool withTime, bool withMaxChallenge) const;
    eng::Dictionary* getPicoFirebaseParamsDictionary() const;
    eng::Dictionary* getFirebaseParamsDictionaryForChallengeEvents(const std::string& action, unsigned wickets,
                                                                   const std::string& overs) const;
    eng::Dictionary* getFirebaseParamsDictionaryForPartnershipEvents(unsigned wickets, const std::string& overs) const;

    void logChallengeStartEvent(const std::string& action, unsigned wickets, const std::string& overs);
    // The parameters those two start events send (autoreleased), for a caller
    // that makes them and sends them ("Challenge_Start", "Partnership_Start")
    // in two frames.
    eng::Dictionary* challengeStartParameters(const std::string& action, unsigned wickets,
                                              const std::string& overs) const;
    eng::Dictionary* partnershipStartParameters(const std::string& action, unsigned wickets,
                                                const std::string& overs) const;
    void logChallengeEndEvent(const std::string& action, unsigned wickets, const std::string& overs);
    void logParnershipStartEvent(const std::string& action, unsigned wickets, const std::string& overs);
    void logPartnershipEndEvent(const std::string& action, bool newHighScore, unsigned currencyEarned, unsigned wickets,
                                const std::string& overs);

    // Save and restore around the games-services sign-in popup.
    void openedGPSSigninPopup();
    void closedGPSSigninPopup();

    // The two mirrors' listeners.
    void currencyUpdatedEvent(eng::EventCustom* event);
    void challengeUnlocked(eng::EventCustom* event);

    unsigned getCurrency() const { return currency; }
    unsigned getMaxChallenge() const { return maxChallenge; }

    // A fresh instance (documents read again) at the next getInstance.
    static void resetForTests();

private:
    KXCommonController();
    ~KXCommonController();
    KXCommonController(const KXCommonController&) = delete;
    KXCommonController& operator=(const KXCommonController&) = delete;

    void initializeCommonController();
    bool parseCopyDataJSON();
    bool parseAdvertisingDataJSON();

    KXEventLogger* eventLogger = nullptr;
    eng::Array* copyData = nullptr;
    // The text of each id of the copy data, from its first entry.
    std::unordered_map<std::string, std::string> copyTexts;
    eng::EventListenerCustom* currencyListener = nullptr;
    unsigned currency = 0;
    eng::EventListenerCustom* challengeListener = nullptr;
    unsigned maxChallenge = 0;
    bool firstHomeScreen = false;
    std::string savedScreenName;
    std::string lastScreenName;
    unsigned int gameStartTime = 0;
    game_ui_state gameUIState = GAME_UI_STATE_NONE;
    game_ui_state oldGameUIState = GAME_UI_STATE_NONE;
    bool preChallengeUpgradeDone = false;
    bool entryInterstitialShown = false;
    InterstitialType interstitialType = INTERSTITIAL_ENTRY;
    AdvertisingData* advertisingData = nullptr;
};
