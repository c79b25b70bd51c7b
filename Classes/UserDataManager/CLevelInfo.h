#pragma once
// The save's record of one level the player has played: best, stars, play
// counts and the equipment strength of the last booked match. The failed
// count lives in the settings store under the level id itself.
#include <string>

#include "engine/DataTree.h"

class CLevelInfo : public eng::Ref {
public:
    // Autoreleased record read from a copy of the level object; null for null.
    static CLevelInfo* create(eng::Dictionary* levelObject);
    ~CLevelInfo() override;
    bool initializeLevelInfo(eng::Dictionary* levelObject);
    // New autoreleased level object; "crown" only when one is held.
    eng::Dictionary* toDictionary() const;

    // The failed count is kept only for ids the level catalogue knows, so
    // that a save naming a settings key cannot overwrite that setting.
    static bool hasFailedCountSetting(const std::string& levelId);

    std::string getLevelId() const { return _levelId; }
    std::string getMetric() const { return _metric; }
    unsigned getPersonalBest() const { return _best; }
    unsigned getStarsEarned() const { return _stars; }
    unsigned getPreviousStarsEarned() const { return _previousStars; }
    unsigned getPlayedCount() const { return _playedCount; }
    unsigned getFreeRegainsUsedCount() const { return _freeRegainsUsed; }
    int getFailedCount() const { return _failedCount; }
    unsigned getPowerSkillLevel() const { return _power; }
    unsigned getSpeedSkillLevel() const { return _speed; }
    unsigned getTimingSkillLevel() const { return _timing; }
    eng::Dictionary* getCrownHolderForLevel() const { return _crown; }

    void setPersonalBest(unsigned best) { _best = best; }
    // Sets the previous stars to the same value.
    void setStarsEarned(unsigned stars);
    void setPowerSkillLevel(unsigned value) { _power = value; }
    void setSpeedSkillLevel(unsigned value) { _speed = value; }
    void setTimingSkillLevel(unsigned value) { _timing = value; }
    void incrementPlayedCount() { ++_playedCount; }
    void incrementFreeRegainsUsedCount() { ++_freeRegainsUsed; }
    // Stored in the settings store at once.
    void incrementFailedCount();
    void setLevelId(const char* levelId) { _levelId = levelId ? levelId : ""; }

private:
    friend struct eng::Construction;
    CLevelInfo() = default;

    std::string _levelId;
    std::string _metric;
    unsigned _best = 0;
    unsigned _stars = 0;
    unsigned _previousStars = 0;
    unsigned _playedCount = 0;
    unsigned _freeRegainsUsed = 0;
    int _failedCount = 0;
    unsigned _power = 0;
    unsigned _speed = 0;
    unsigned _timing = 0;
    eng::Dictionary* _crown = nullptr;
};
