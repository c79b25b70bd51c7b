#pragma once
// One playable level: a challenge of the levels document, the endless
// partnership level, the tutorial level or a looping copy of a challenge.
// Holds the level's configuration, the player's progress on it and the data
// the shell attaches before a match.
#include <cstdint>
#include <string>

#include "Classes/TeamManager/CStadium.h"
#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/DataTree.h"

class CTeamData;
class CStadiumEx;
class PartialInningsData;

class CLevelData : public eng::Ref {
public:
    // A new autoreleased record read from one level entry, or null when the
    // entry cannot be read.
    static CLevelData* create(eng::Dictionary* entry);
    ~CLevelData() override;

    bool initializeLevelData(eng::Dictionary* entry);
    bool parseStarsInfoNode(eng::Dictionary* stars);
    // Appends every comma-separated piece to the array in the slot, creating
    // (and keeping) the array when the slot is empty.
    void createBowlingIndicesArray(const std::string& csv, eng::Array*& slot);
    // A new stadium record owned by the caller; null without a dictionary.
    CStadiumEx* createStadiumModel(eng::Dictionary* stadium);

    // Exact, case-sensitive texts of the level documents; 0 for any other
    // text. A null text logs a warning and gives the default it names.
    static level_type stringToLevelType(const char* text);
    static hud_type stringToHudType(const char* text);
    static ScorecardType stringToScorecardType(const char* text);
    static StarThresholdUnit stringToStarThresholdUnit(const char* text);
    // The explanations a level asks to show before its match, from the
    // entry's "narratives" (comma-separated "level_objective",
    // "bowler_rating", "batsman_flair", "batsman_confidence") as the bits 1,
    // 2, 4 and 8. An unknown name logs a warning and adds nothing.
    static uint8_t narrativeMaskFromText(const std::string& csv);

    // ---- Configuration ----
    std::string getLevelId() const { return _levelId; }
    std::string getLevelName() const { return _levelName; }
    std::string getLevelDescription() const { return _description; }
    std::string getShortDescription() const { return _shortDescription; }
    std::string getButtonForLevel() const { return _buttonSet; }
    std::string getBowlingTeamID() const { return _bowlingTeamId; }
    unsigned getLevelNumber() const { return _levelNumber; }
    unsigned getTargetForLevel() const { return _target; }
    int getNumOversInLevel() const { return _overs; }
    unsigned getStar1ThresholdValue() const { return _star1; }
    unsigned getStar2ThresholdValue() const { return _star2; }
    unsigned getStar3ThresholdValue() const { return _star3; }
    unsigned getFreeRegains() const { return _freeRegains; }
    hud_type getLevelHudType() const { return _hudType; }
    level_type getLevelType() const { return _levelType; }
    ScorecardType getScorecardType() const { return _scorecardType; }
    StarThresholdUnit getStarThresholdUnitForLevel() const { return _starUnit; }
    bool isFlairShotEnabled() const { return _flairShotEnabled; }
    bool isBowlerRatingEnabled() const { return _bowlerRatingEnabled; }
    bool isBatsmanConfidenceEnabled() const { return _batsmanConfidenceEnabled; }
    bool isTimingBarEnabled() const { return _timingBarEnabled; }
    uint8_t getNarrativeMask() const { return _narrativeMask; }
    eng::Array* getBowlingIndices() const { return _bowlingIndices; }
    eng::Array* getBowlingIndicesForEndlessLoop() const { return _endlessBowlingIndices; }
    CTeamData* getBattingTeam() const { return _battingTeam; }
    CTeamData* getBowlingTeam() const { return _bowlingTeam; }
    CStadium getStadiumVisualDetails() const;
    PartialInningsData* getPartialScorecard() const { return _partialScorecard; }

    // The 1-based bowler position of an over (counted from 0): the bowling
    // order cycles, except that once an endless order exists and the overs
    // have run through the first order, the endless order cycles instead.
    // An empty or missing order gives the first bowler, with a log line.
    unsigned getBowlerPositionForOver(unsigned over) const;
    static unsigned bowlerPositionForOver(const eng::Array* order, const eng::Array* endlessOrder, unsigned over);

    // ---- Progress ----
    unsigned getPersonalBest() const { return _personalBest; }
    unsigned getStarsEarned() const { return _starsEarned; }
    unsigned getPreviousStarsEarned() const { return _previousStarsEarned; }
    unsigned getPlayedCount() const { return _playedCount; }
    bool isLevelUnlocked() const { return _unlocked; }
    void updateBestPerformance(unsigned best) { _personalBest = best; }
    void updateStarsEarned(unsigned stars);
    void updateStarsPreviousEarned(unsigned stars);
    void updatePlayedCount(unsigned count) { _playedCount = count; }
    void setUnlockFlagOfLevel() { _unlocked = true; }

    // ---- Run-time data ----
    void setBattingAndBowlingTeamObjects(bool maleAvatar);
    void setLastManStandingOpponentScores(eng::Dictionary* answer);
    eng::Dictionary* getLastManStandingOpponentScores() const { return _lmsOpponents; }
    void setLevelLeaderboards(eng::Array* leaderboards);
    eng::Array* getLevelLeaderboardsList() const { return _leaderboards; }
    void setCrownHolderInfo(eng::Dictionary* crownHolder);
    eng::Dictionary* getCrownHolderInfo() const { return _crownHolder; }
    void modifyLevelForInfiniteLoop(unsigned offset);
    void printObjectValue() const {}

private:
    friend struct eng::Construction;
    CLevelData() = default;

    bool _flairShotEnabled = false;
    bool _bowlerRatingEnabled = false;
    bool _batsmanConfidenceEnabled = false;
    bool _timingBarEnabled = false;
    std::string _levelId;
    std::string _levelName;
    std::string _description;
    std::string _shortDescription;
    std::string _buttonSet;
    std::string _bowlingTeamId;
    eng::Array* _bowlingIndices = nullptr;
    eng::Array* _endlessBowlingIndices = nullptr;
    CTeamData* _battingTeam = nullptr;
    CTeamData* _bowlingTeam = nullptr;
    CStadiumEx* _stadium = nullptr;
    hud_type _hudType = HUD_TYPE_NONE;
    ScorecardType _scorecardType = SCORECARD_NONE;
    level_type _levelType = LEVEL_TYPE_TUTORIAL;
    StarThresholdUnit _starUnit = STAR_UNIT_NONE;
    int _overs = -1;
    unsigned _levelNumber = 0;
    unsigned _target = 0;
    unsigned _star1 = 0;
    unsigned _star2 = 0;
    unsigned _star3 = 0;
    unsigned _freeRegains = 0;
    uint8_t _narrativeMask = 0;
    PartialInningsData* _partialScorecard = nullptr;
    eng::Dictionary* _lmsOpponents = nullptr;
    eng::Array* _leaderboards = nullptr;
    eng::Dictionary* _crownHolder = nullptr;
    unsigned _personalBest = 0;
    unsigned _starsEarned = 0;
    unsigned _previousStarsEarned = 0;
    unsigned _playedCount = 0;
    bool _unlocked = false;
};
