#pragma once
// The record that starts a match: a copy of the level's configuration, the
// skill handicap, the equipped kit and the owned shots at the moment of the
// start, and the shell's objects and callbacks through which the match
// engine reaches the menu side. Counts the restarts it hears.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/DataTree.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
}  // namespace eng

class CLevelData;
class CTeamData;
class CUserData;
class PartialInningsData;
class UIOverlayStack;

// The screen identity of the shell (values 0 to 44), stored as a signed
// 32-bit integer; the enumerators live with the screen names.
enum ScreenName : int32_t;

// (currency HUD needed, reward button visible, screen, store button enabled)
using HandleHUDVisibilityFunc = std::function<void(bool, bool, ScreenName, bool)>;
// (event name, parameters or null, flag)
using FuncLogFlurryEvent = std::function<void(const std::string&, eng::Dictionary*, bool)>;
// (amount) -> whether the dollars were taken
using DeductUserCurrencyFunctor = std::function<bool(unsigned)>;

class MatchStartData : public eng::Ref {
public:
    // Autoreleased; null without a level (no log) or when initialising fails.
    static MatchStartData* create(CLevelData* level, float skillHandicap);
    ~MatchStartData() override;
    bool initializeMatchStartData(CLevelData* level, float skillHandicap);

    // ---- Set by the shell ----
    virtual unsigned getUnlockedChallenges() const { return _unlockedChallenges; }
    virtual void setUnlockedChallenges(unsigned count) { _unlockedChallenges = count; }
    // The shell's overlay stack (UIOverlaysManager), as the match uses it.
    virtual UIOverlayStack* getUIOverlaysManager() const { return _overlaysManager; }
    virtual void setUIOverlaysManager(UIOverlayStack* manager) { _overlaysManager = manager; }
    virtual HandleHUDVisibilityFunc getHandleHUDVisibilityFunc() const { return _handleHUDVisibility; }
    virtual void setHandleHUDVisibilityFunc(const HandleHUDVisibilityFunc& f) { _handleHUDVisibility = f; }
    virtual FuncLogFlurryEvent getFuncLogFlurryEvent() const { return _logFlurryEvent; }
    virtual void setFuncLogFlurryEvent(const FuncLogFlurryEvent& f) { _logFlurryEvent = f; }
    virtual DeductUserCurrencyFunctor getDeductUserCurrencyFunctor() const { return _deductUserCurrency; }
    virtual void setDeductUserCurrencyFunctor(const DeductUserCurrencyFunctor& f) { _deductUserCurrency = f; }
    virtual CUserData* getUserData() const { return _userData; }
    virtual void setUserData(CUserData* userData) { _userData = userData; }
    virtual eng::Array* getRegainCostArray() const { return _regainCosts; }
    virtual void setRegainCostArray(eng::Array* costs) { _regainCosts = costs; }
    virtual bool getIsTimingBarEnabledForInfiniteMode() const { return _endlessTimingBar; }
    virtual void setIsTimingBarEnabledForInfiniteMode(bool enabled) { _endlessTimingBar = enabled; }

    // ---- Copied from the level and the player's state ----
    float getSkillHandicapValue() const { return _skillHandicap; }
    bool isFlairShotEnabled() const { return _flairShotEnabled; }
    bool isBowlerRatingEnabled() const { return _bowlerRatingEnabled; }
    bool isBatsmanConfidenceEnabled() const { return _batsmanConfidenceEnabled; }
    std::string getLevelId() const { return _levelId; }
    std::string getButtonForLevel() const { return _buttonSet; }
    CTeamData* getUserTeam() const { return _userTeam; }
    CTeamData* getOppositionTeam() const { return _oppositionTeam; }
    eng::Array* getBowlingIndices() const { return _bowlingIndices; }
    // Only for the endless partnership (level type 1).
    eng::Array* getBowlingIndicesForEndlessLoop() const { return _endlessBowlingIndices; }
    CStadium getStadiumVisualDetails() const { return _stadium; }
    hud_type getLevelHudType() const { return _hudType; }
    ScorecardType getScorecardType() const { return _scorecardType; }
    level_type getLevelType() const { return _levelType; }
    CLevelData* getLevelData() const { return _level; }
    // 0 when the level has none.
    uint32_t getTargetForLevel() const { return _target; }
    // The level's own target, whatever setLevelTarget did.
    uint32_t getLevelTargetForWD() const { return _startingTarget; }
    int32_t getNumOversInLevel() const { return _overs; }
    PartialInningsData* getPartialInningsData() const { return _partialInnings; }
    StarThresholdUnit getStarThresholdUnitForLevel() const { return _starUnit; }
    uint32_t getOneStarValue() const { return _oneStar; }
    uint32_t getTwoStarValue() const { return _twoStar; }
    uint32_t getThreeStarValue() const { return _threeStar; }
    uint32_t getPlayedCount() const { return _playedCount; }
    // Stylish shot name to "true"/"false"; null when the player owns none.
    eng::Dictionary* getUnlockedShots() const { return _unlockedShots; }
    eng::Dictionary* getLastManStandingOpponentScores() const { return _lmsOpponents; }
    uint32_t getSelectedBatId() const { return _batId; }
    uint32_t getSelectedGlovesId() const { return _glovesId; }
    uint32_t getSelectedShoesId() const { return _shoesId; }
    uint32_t getSelectedHeadWearId() const { return _headWearId; }
    uint32_t getSelectedKitOutfitId() const { return _outfitId; }
    // Each 0 unless it lies within -100 to 100.
    int32_t getBatsmanSpeed() const;
    int32_t getBatsmanPower() const;
    int32_t getBatsmanTiming() const;

    // ---- Changed during the match ----
    void setLevelTarget(int32_t target) { _target = static_cast<uint32_t>(target); }
    // Null changes nothing; otherwise a new dictionary with the same entries.
    void updateUnlockedShots(eng::Dictionary* shots);
    void updateLastManStandingOpponentsScores(eng::Dictionary* opponents);
    void refreshPartialInningsDataOnRestart();
    void matchRestartEventListener(eng::EventCustom* event);

private:
    friend struct eng::Construction;
    MatchStartData() = default;

    float _skillHandicap = 1.0f;
    bool _flairShotEnabled = false;
    bool _bowlerRatingEnabled = false;
    bool _batsmanConfidenceEnabled = false;
    std::string _levelId;
    std::string _buttonSet;
    CTeamData* _userTeam = nullptr;
    CTeamData* _oppositionTeam = nullptr;
    eng::Array* _bowlingIndices = nullptr;
    eng::Array* _endlessBowlingIndices = nullptr;
    CStadium _stadium;
    hud_type _hudType = HUD_TYPE_NONE;
    ScorecardType _scorecardType = SCORECARD_NONE;
    level_type _levelType = LEVEL_TYPE_TUTORIAL;
    CLevelData* _level = nullptr;
    uint32_t _target = 0;
    uint32_t _startingTarget = 0;
    int32_t _overs = 0;
    PartialInningsData* _partialInnings = nullptr;
    StarThresholdUnit _starUnit = STAR_UNIT_NONE;
    int32_t _batsmanSpeed = 0;
    int32_t _batsmanPower = 0;
    int32_t _batsmanTiming = 0;
    uint32_t _batId = 0;
    uint32_t _glovesId = 0;
    uint32_t _shoesId = 0;
    uint32_t _headWearId = 0;
    uint32_t _outfitId = 0;
    uint32_t _oneStar = 0;
    uint32_t _twoStar = 0;
    uint32_t _threeStar = 0;
    uint32_t _playedCount = 0;
    eng::Dictionary* _unlockedShots = nullptr;
    eng::Dictionary* _lmsOpponents = nullptr;
    eng::EventListenerCustom* _restartListener = nullptr;
    unsigned _unlockedChallenges = 0;
    UIOverlayStack* _overlaysManager = nullptr;
    HandleHUDVisibilityFunc _handleHUDVisibility;
    FuncLogFlurryEvent _logFlurryEvent;
    DeductUserCurrencyFunctor _deductUserCurrency;
    CUserData* _userData = nullptr;
    eng::Array* _regainCosts = nullptr;
    bool _endlessTimingBar = false;
};
