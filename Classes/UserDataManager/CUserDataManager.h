#pragma once
// Owner of the player's save: the save model with its level and item records,
// and the save file "userData.json" on the writable path. Loads the save at
// construction, books match results, answers item and equipment questions,
// moves the dollars and writes the file. One instance, owned by the shell.
// The payouts that must survive a kill are in CUserDataManagerPayments.cpp.
#include <functional>
#include <string>

#include "Classes/ItemsDataManager/ItemsDataManager.h"
#include "Classes/UserDataManager/OwedRewards.h"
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
    // Asks the writer thread for the save as the model holds it now: a copy of
    // the tree is taken here, its text is made and put on disk there. False,
    // with nothing asked, when there is no model; a write that then fails is
    // logged on the main thread. done, when given, hears there whether the
    // file was replaced.
    bool writeToUserDataJSON(std::function<void(bool written)> done = nullptr);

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
    // Each change of the balance below is made at once and written; the
    // balance is announced ("currency_updated") once the file holds it. When
    // the write fails the change is taken back, with the log line "ERROR:
    // CUserDataManager: the save could not be written; the balance stays N.",
    // and the save is asked for again as it then is. settled, when given,
    // hears on the main thread whether the change stands. False (and nothing
    // asked) only when there is no save data, or a deduction beyond the balance.
    // Saturates at the largest balance instead of wrapping.
    bool addCurrency(unsigned amount, std::function<void(bool stands)> settled = nullptr);
    bool deductCurrency(unsigned amount, std::function<void(bool stands)> settled = nullptr);

    // ---- Payouts that a kill or an exit must not cut in two ----
    // The daily bonus's collection time stamps as the save keeps them beside
    // the credit ("" when no bonus was ever collected). The save is not
    // uploaded, so they stay this device's, as the settings' copies are.
    struct BonusCollection {
        std::string lastCollected;
        std::string nextBonus;
    };
    static constexpr const char* kBonusCollectionKey = "dailyBonusCollected";
    // Credits the daily bonus and records its collection in one write of the
    // save (a change of the balance as addCurrency's).
    bool creditDailyBonus(unsigned amount, const BonusCollection& collection,
                          std::function<void(bool stands)> settled = nullptr);
    const BonusCollection& getBonusCollection() const { return _bonusCollection; }
    // What the booked match's result screen is to pay, added to what is owed
    // already; it reaches the file with the next write of the save (the booking's).
    void oweRewards(const OwedRewards& rewards);
    const OwedRewards& getOwedRewards() const { return _owed; }
    // Adds a reward to the balance and takes it off what is owed, in one
    // write (a change of the balance as addCurrency's). A payment of 0
    // changes nothing, writes nothing and stands at once.
    bool payReward(OwedRewards::Kind kind, unsigned amount, std::function<void(bool stands)> settled = nullptr);
    // A watched video has raised a reward that is still to be paid.
    bool addToOwedReward(OwedRewards::Kind kind, unsigned amount);
    // At launch: pays what a payout cut short left owed, with a log line;
    // the amount paid (0 when nothing was owed).
    unsigned payLeftOverRewards();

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
    // Writes the change just made; when the write fails, takeBack undoes it
    // (whatever was changed since) and the save is asked for again.
    void writeChange(std::function<void()> takeBack, std::function<void(bool)> settled);
    // The balance raised by amount, saturating; answers what was added.
    unsigned raiseBalance(unsigned amount);
    void lowerBalance(unsigned amount);
    void readPayments(eng::Dictionary* save);
    void addPaymentsTo(eng::Dictionary* tree) const;

    CUserData* _userData = nullptr;
    OwedRewards _owed;
    BonusCollection _bonusCollection;
};
