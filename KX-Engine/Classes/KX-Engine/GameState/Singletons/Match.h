#pragma once
// The process-wide match-state singleton of the match engine: it starts a
// match from its start record, scores every delivery, answers the level
// type's end rule, builds the end record and owns what lives for the whole
// run (the hitting matrix, the shot-sound table). Created on first use and
// never destroyed, so that its listeners exist before the first match.
#include <cstdint>
#include <string>

#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/MatchEnums.h"
#include "engine/DataTree.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
}  // namespace eng

// The shell's screen identity (values 0 to 44).
enum ScreenName : int32_t;

class BowlingIndexManager;
class GameType;
class HittingMatrix;
class SpineSlotAttachments;
class SpineSlotColoring;
class MatchEndData;
class MatchStartData;

class Match : public eng::Ref {
public:
    static Match* getInstance();
    ~Match() override;

    virtual AdvertisementType getAdvertisementTypeToShow() const { return _advertisementTypeToShow; }
    virtual void setAdvertisementTypeToShow(AdvertisementType type) { _advertisementTypeToShow = type; }
    virtual bool getIsTutorialMode() const { return _isTutorialMode; }
    virtual void setIsTutorialMode(bool tutorialMode) { _isTutorialMode = tutorialMode; }
    virtual bool getIsReplayingTutorial() const { return _isReplayingTutorial; }
    virtual void setIsReplayingTutorial(bool replaying) { _isReplayingTutorial = replaying; }
    virtual bool getRegainWicketConsumed() const { return _regainWicketConsumed; }
    virtual void setRegainWicketConsumed(bool consumed) { _regainWicketConsumed = consumed; }
    virtual bool getRewardedVideoConsumed() const { return _rewardedVideoConsumed; }
    virtual void setRewardedVideoConsumed(bool consumed) { _rewardedVideoConsumed = consumed; }
    virtual bool getIsMatchRestarted() const { return _isMatchRestarted; }

    // ---- Life cycle ----
    // Adds the three listeners afresh (dropping any this instance still holds).
    void registerEventListeners();
    // clearMatchState, then drops the start record, both lists, the
    // last-man-standing table and the bowling-index manager.
    void resetMatchData();
    // Zeroes the per-match counters; keeps the start record and the lists.
    void clearMatchState();
    MatchStartData* getMatchStartData() const { return _startData; }

    // ---- Event handlers ----
    void setMatchStartData(eng::EventCustom* event);
    void restartMatchEventListener(eng::EventCustom* event);
    // "updateLMSDataBeforeRestart": the shell's fresh opponents for a restart of last man standing.
    void updateLMSDataBeforeMatchRestartEventListener(eng::EventCustom* event);

    // ---- Last man standing ----
    void makeLMSObjectsFromOpponents();
    // deliveryIndex is 0-based; result as for deliveryCompleted.
    void updateLMSObjectsAfterDelivery(unsigned int deliveryIndex, int result);
    void sortLMSArrayInDescendingOrder();
    unsigned getNonEliminatedPlayersCount() const;
    void eliminateLMSObject();
    bool isUserLastInLMS() const;
    void updateLMSObjectsForHUD();
    eng::Array* getLMSObjects() const { return _lmsObjects; }
    eng::Array* getLMSObjectsForHUD() const { return _lmsObjectsForHUD; }
    // 0-based position of the user's row; 0 without a table.
    unsigned getUsersLMSIndex() const;
    bool getIsUserEliminatedInLMS() const { return _isUserEliminatedInLMS; }

    // ---- Time attack ----
    void startTimeAttackCounter();
    void timeAttackLoop(float dt);
    void dispatchTimeAttackMatchEndEvent();

    // ---- Six derby ----
    void setupSixDerbyValues();
    uint32_t getLivesInDerby() const { return _livesInDerby; }
    uint32_t getPointsInDerby() const { return _pointsInDerby; }
    uint32_t getContestant1Score() const { return _contestant1Score; }
    uint32_t getContestant2Score() const { return _contestant2Score; }
    uint32_t getContestant3Score() const { return _contestant3Score; }
    std::string getContestant1Name() const { return _contestant1Name; }
    std::string getContestant2Name() const { return _contestant2Name; }
    std::string getContestant3Name() const { return _contestant3Name; }
    std::string getYourName() const { return _yourName; }

    // ---- Regain of a fallen wicket ----
    bool offerRegainWicketForChallengeMatch();
    bool offerRegainWicketForChaseChallenge(unsigned int overs, unsigned int target, unsigned int runs);
    bool offerRegainWicketForIndividualSlogChallenge(level_type type, unsigned int overs, unsigned int typeZeroRuns,
                                                     unsigned int otherRuns, unsigned int target);
    uint32_t getRegainWicketAdCount() const { return _regainWicketAdCount; }
    uint32_t getRegainWicketDollarsCount() const { return _regainWicketDollarsCount; }
    // Takes the last delivery, a wicket, back; paidByVideo books it as an ad regain.
    void regainWicket(bool paidByVideo);

    // ---- Per delivery and end of match ----
    // result: -1 for a wicket, else the runs 0, 1, 2, 3, 4 or 6.
    void deliveryCompleted(int result);
    bool didMatchEnd();
    // A new autoreleased end record.
    MatchEndData* getMatchEndData();
    void dispatchMatchEndEvent();
    void dispatchMatchForfeitEvent();
    HighScoreScreenType anyHighScorePopupToShow();
    void highScorePopupShown(HighScoreScreenType type);
    void incrementTimePlayedInSeconds() { ++_timePlayedInSeconds; }

    // ---- Read-outs ----
    uint32_t getSixesHit() const { return _sixesHit; }
    uint32_t getFoursHit() const { return _foursHit; }
    uint32_t getBoundariesHit() const { return _boundariesHit; }
    uint32_t getThreesTaken() const { return _threesTaken; }
    uint32_t getDoublesTaken() const { return _doublesTaken; }
    uint32_t getSinglesTaken() const { return _singlesTaken; }
    uint32_t getDotBalls() const { return _dotBalls; }
    uint32_t getConsecutiveSixesStreak() const { return _consecutiveSixesStreak; }
    uint32_t getConsecutiveBoundariesStreak() const { return _consecutiveBoundariesStreak; }
    uint32_t getPerfectOversCount() const { return _perfectOversCount; }
    uint32_t getBallsPlayed() const { return _ballsPlayed; }
    uint32_t getOversCompleted() const { return _oversCompleted; }
    uint32_t getMatchScore() const { return _matchScore; }
    uint32_t getWicketsFallen() const { return _wicketsFallen; }
    uint32_t getTimePlayedInSeconds() const { return _timePlayedInSeconds; }
    int32_t getTimeAttackSeconds() const { return _timeAttackSeconds; }
    uint32_t getRegainWicketCount() const { return _regainWicketAdCount + _regainWicketDollarsCount; }
    bool didConsecBoundariesStreakIncrease() const { return _consecBoundariesStreakIncreased; }
    bool didConsecSixesStreakIncrease() const { return _consecSixesStreakIncreased; }
    eng::Dictionary* getShotSoundsInfo() const { return _shotSoundsInfo; }
    eng::Array* getBallByBallCurrentOverData() const { return _ballByBallCurrentOverData; }
    eng::Array* getBallByBallSlogData() const { return _ballByBallSlogData; }
    // 0 right after an over.
    uint32_t getBallNumber() const { return _ballsPlayed % 6; }
    // The 1-based bowler position of a 0-based over, from the bowling-index manager.
    unsigned getBowlerIndex(unsigned int over) const;
    unsigned getRandomBowlerIndex() const;
    std::string getBowlerType() const;
    BowlingIndexManager* getBowlingIndexManager() const { return _bowlingIndexManager; }
    // Owned; read directly by the delivery and the game types.
    HittingMatrix* getHittingMatrix() const { return _hittingMatrix; }
    // Owned kit tables; the characters tint their kit through the colouring table.
    SpineSlotColoring* getSpineSlotColoring() const { return _spineSlotColoring; }
    SpineSlotAttachments* getSpineSlotAttachments() const { return _spineSlotAttachments; }

    // ---- Sound loops ----
    void startHeartbeat();
    void stopHeartbeat();
    void startClocktick();
    void stopClocktick();

    // ---- Shell ----
    // Forwards to the start record's HUD-visibility callback when it has one.
    void toggleCurrencyHUDVisibility(bool currencyHudNeeded, bool rewardButtonVisible, ScreenName screen,
                                     bool storeButtonEnabled);
    // Moves the shell's overlay stack onto the running scene.
    void addUIOverlaysManagerInGamePlayScene(float dt);

    // The game type that plays a level type, or null for one this system does not play.
    static GameType* createGameTypeForLevelType(level_type type);
    // Slog and the four individual slogs: the level types with a slog list.
    static bool isSlogLevelType(level_type type);

protected:
    Match() = default;
    bool init();

private:
    void removeEventListeners();
    void buildShotSoundsInfo();
    void applyBoundaryStreakRule();
    void applySixStreakRule();
    void unscheduleTimeAttackTick();
    void setTeamsFromStartData();
    void applyPartialInnings();
    void lmsDeliveryCompleted(bool overChanged, int result);
    int lmsOpponentResult(eng::Dictionary* row, unsigned int deliveryIndex) const;

    eng::EventListenerCustom* _startListener = nullptr;
    eng::EventListenerCustom* _restartListener = nullptr;
    eng::EventListenerCustom* _lmsUpdateListener = nullptr;
    eng::Dictionary* _shotSoundsInfo = nullptr;
    BowlingIndexManager* _bowlingIndexManager = nullptr;
    MatchStartData* _startData = nullptr;
    uint32_t _matchScore = 0;
    uint32_t _wicketsFallen = 0;
    uint32_t _ballsPlayed = 0;
    uint32_t _oversCompleted = 0;
    uint32_t _sixesHit = 0;
    uint32_t _foursHit = 0;
    uint32_t _boundariesHit = 0;
    uint32_t _threesTaken = 0;
    uint32_t _doublesTaken = 0;
    uint32_t _singlesTaken = 0;
    uint32_t _dotBalls = 0;
    uint32_t _regainWicketAdCount = 0;
    uint32_t _regainWicketDollarsCount = 0;
    uint32_t _endlessAdFirstTrigger = 0;
    uint32_t _endlessAdLoopInterval = 0;
    uint32_t _nextEndlessAdOver = 0;
    bool _weeklyHighScorePopupShown = false;
    bool _allTimeHighScorePopupShown = false;
    uint32_t _livesInDerby = 0;
    uint32_t _pointsInDerby = 0;
    std::string _contestant1Name;
    std::string _contestant2Name;
    std::string _contestant3Name;
    uint32_t _contestant1Score = 0;
    uint32_t _contestant2Score = 0;
    uint32_t _contestant3Score = 0;
    std::string _yourName;
    bool _isUserEliminatedInLMS = false;
    eng::Array* _lmsObjects = nullptr;
    eng::Array* _lmsObjectsForHUD = nullptr;
    // The user's own row (held by the table): an opponent may also be named "YOU".
    eng::Dictionary* _lmsUserRow = nullptr;
    bool _isHeartbeatPlaying = false;
    bool _isClocktickPlaying = false;
    unsigned _heartbeatEffectId = 0;
    unsigned _clocktickEffectId = 0;
    eng::Array* _ballByBallSlogData = nullptr;
    eng::Array* _ballByBallCurrentOverData = nullptr;
    uint32_t _consecutiveSixesStreak = 0;
    uint32_t _consecutiveBoundariesStreak = 0;
    int32_t _timeAttackSeconds = 0;
    uint32_t _timeAttackStepSeconds = 0;
    uint32_t _timePlayedInSeconds = 0;
    uint32_t _consecutiveSixesRun = 0;
    uint32_t _perfectOverSixRun = 0;
    uint32_t _consecutiveBoundariesRun = 0;
    bool _consecSixesStreakIncreased = false;
    bool _consecBoundariesStreakIncreased = false;
    uint32_t _perfectOversCount = 0;
    AdvertisementType _advertisementTypeToShow = ADVERTISEMENT_TYPE_NONE;
    bool _isTutorialMode = false;
    bool _isReplayingTutorial = false;
    bool _regainWicketConsumed = false;
    bool _rewardedVideoConsumed = false;
    HittingMatrix* _hittingMatrix = nullptr;
    SpineSlotAttachments* _spineSlotAttachments = nullptr;
    SpineSlotColoring* _spineSlotColoring = nullptr;
    bool _isMatchRestarted = false;
};
