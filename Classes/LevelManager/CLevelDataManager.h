#pragma once
// The level catalogue: the challenges (ids "1" to "N"), the endless level
// ("INFINITE"), the tutorial level ("TUTORIAL"), looping copies appended
// behind the last challenge, the selected and last unlocked challenge, and the
// reward and endless-partnership models of the same document family.
#include <string>

#include "engine/DataTree.h"

class CLevelData;
class CRewardsData;
class EndlessPartnershipData;

class CLevelDataManager {
public:
    // Reads the packaged documents and builds everything.
    CLevelDataManager();
    virtual ~CLevelDataManager();
    CLevelDataManager(const CLevelDataManager&) = delete;
    CLevelDataManager& operator=(const CLevelDataManager&) = delete;

    virtual EndlessPartnershipData* getEndlessPartnershipData() const { return _endlessPartnershipData; }
    virtual CRewardsData* getRewardsData() const { return _rewardsData; }
    virtual CLevelData* getSelectedChallengeModel() const { return _selectedChallenge; }
    virtual CLevelData* getUnlockedChallengeModel() const { return _unlockedChallenge; }

    bool initializeLevelManager(eng::Array* levels, eng::Dictionary* endlessEntry, eng::Dictionary* tutorialEntry,
                                eng::Array* loopingLevels);

    unsigned getTotalLevels() const;
    unsigned getLevelsPerPage() const { return 10; }
    CLevelData* getInfiniteLevelDataInfo() const { return _endlessLevel; }
    CLevelData* getLevelDataInfo(const std::string& levelId) const;
    void setSelectedChallenge(const std::string& levelId);
    void clearUnlockedChallenge() { _unlockedChallenge = nullptr; }

    void addLevelsToLevelDataMap(CLevelData* level);
    bool updateLoopingLevels(unsigned unlockedCount);
    bool updateUnlockedFlagForLevels(unsigned count);
    bool updateLevelStats(const std::string& levelId, unsigned best, unsigned stars, unsigned previousStars,
                          unsigned playedCount);
    bool updateCrownHolderInfoForLevel(const std::string& levelId, eng::Dictionary* crownHolder);
    bool calculateNextUnlockedChallenge();
    CLevelData* getNextChallengeToUnlock(unsigned levelValue) const;
    // One looping pass; gives how many copies it appended.
    unsigned addInfiniteLoopToLevelDataMap();

    bool isTutorial() const;
    bool isTutorial(const std::string& levelId) const;
    bool getIsTimingBarEnabledForInfiniteMode() const;

private:
    CLevelData* _endlessLevel = nullptr;
    eng::Dictionary* _levelMap = nullptr;
    CLevelData* _tutorialLevel = nullptr;
    eng::Array* _loopingLevels = nullptr;
    EndlessPartnershipData* _endlessPartnershipData = nullptr;
    CRewardsData* _rewardsData = nullptr;
    CLevelData* _selectedChallenge = nullptr;
    CLevelData* _unlockedChallenge = nullptr;
};
