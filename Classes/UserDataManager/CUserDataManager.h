#pragma once
// Owner of the player's save: the save model with its level and item records,
// and the save file "userData.json" on the writable path. Loads the save at
// construction, books match results, answers item and equipment questions,
// moves the dollars and writes the file. One instance, owned by the shell.
#include <string>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "engine/DataTree.h"

class CUserData;
class CItemInfo;

class CUserDataManager {
public:
    static constexpr const char* kSaveFileName = "userData.json";

    // Reads the save file (writable copy first, else the packaged new-player
    // save) and builds the model.
    CUserDataManager();
    ~CUserDataManager();
    CUserDataManager(const CUserDataManager&) = delete;
    CUserDataManager& operator=(const CUserDataManager&) = delete;

    // ---- Load, replace and write ----
    bool initializeUserDataManager(eng::Dictionary* save);
    // Repairs the service copy's "items" (the caller's dictionary changes) and
    // swaps in a model built from it; the current model stays on failure.
    bool recreateUserData(eng::Dictionary* save);
    // New autoreleased array of item dictionaries, or null for a null list.
    eng::Array* validateUserItemsList(eng::Array* items);
    CItemInfo* createDefaultItem(item_type kind);
    void addDefaultItem(eng::Array* records, item_type kind);
    // Bat, shoes, gloves, outfit and headwear, in that order.
    void addDefaultItems(eng::Array* records);
    void setUnlockedFlagOfUnlockedLevels() {}
    CUserData* getUserData() const { return _userData; }
    // False when there is no model, no save text, or the file was not written.
    bool writeToUserDataJSON();

    // ---- Levels ----
    bool updateUserStats(eng::Dictionary* matchStats, unsigned score, bool newBest);
    bool updateStateOfLevelData(const std::string& levelId, unsigned stars, unsigned score, bool newBest);
    bool updateLevelInfoInUserData(const std::string& levelId, unsigned stars, unsigned score, bool newBest);
    std::string getStarsMetricForLevel(const std::string& levelId);
    unsigned getPlayedCountForLevel(const char* levelId);
    bool incrementPlayedCountForLevel(const char* levelId);
    bool incrementFailedCountForLevel(const char* levelId);
    void resetLevelFailedCountFromLevelInfo();
    unsigned getTotalStarsEarned() const;
    unsigned getTotalTimePlayed() const { return 0; }

    // ---- Items, avatar and skills ----
    bool isItemAvailable(const std::string& itemId);
    bool isItemEquipped(const std::string& itemId);
    void toggleItemState(const std::string& itemId);
    void toggleNewFlagOfItem(const std::string& itemId);
    // New autoreleased dictionary of shot style name to "true"/"false"
    // (unused), or null when the save holds no shot.
    eng::Dictionary* getUnlockedShots();
    unsigned getUserPowerSkillValue() const;
    unsigned getUserSpeedSkillValue() const;
    unsigned getUserTimingSkillValue() const;
    bool isMaleAvatar() const;

    // ---- Currency ----
    // Saturates at the largest balance instead of wrapping.
    bool addCurrency(unsigned amount);
    bool deductCurrency(unsigned amount);

    // ---- Rarely used ----
    bool isDummyUser() const;
    unsigned getFailedCountForLevel(const char* levelId);
    void resetUserStats();
    unsigned getTotalRunsScored() const { return 0; }
    unsigned getTotalFallenWickets() const { return 0; }
    unsigned getTotalBallsPlayed() const { return 0; }
    unsigned getTotalPerfectOvers() const { return 0; }
    unsigned getTotalSixesHit() const { return 0; }
    unsigned getTotalFoursHit() const { return 0; }
    unsigned getTotalThreesTaken() const { return 0; }
    unsigned getTotalDoublesTaken() const { return 0; }
    unsigned getTotalSinglesTaken() const { return 0; }
    unsigned getTotalDotBalls() const { return 0; }
    void addBallByBallScoresToSyncLMSData(eng::Array*, unsigned) {}
    bool isNewItemUnlocked(item_type kind) const;
    void markItemAsUsed(const std::string& itemId);
    void toggleAvatarGender();
    unsigned getTotalModifierValuesOfAvailableItems();

private:
    void loadSaveFile();
    void announceBalance() const;
    bool keepBalanceOnlyIfWritten(unsigned previous);

    CUserData* _userData = nullptr;
};
