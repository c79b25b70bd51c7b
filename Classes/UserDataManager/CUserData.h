#pragma once
// The player's save as the game holds it: account identity, dollars, unlocked
// challenges, partnerships played, avatar and ads choices, the popups already
// seen, one record per level played and one per owned item. Built from the
// save tree, it pushes the level records into the level catalogue and the
// item records into the item catalogue; it writes itself back as a tree.
#include <string>
#include <vector>

#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/DataTree.h"

class CLevelInfo;
class CItemInfo;

class CUserData : public eng::Ref {
public:
    // Autoreleased; null for a null save, and null (with the assertion line)
    // for one whose initialisation fails, so the caller keeps what it has.
    static CUserData* create(eng::Dictionary* save);
    ~CUserData() override;
    bool initializeUserData(eng::Dictionary* save);
    // New autoreleased save tree with all 28 keys; null without both record arrays.
    eng::Dictionary* toUserDataDictionary() const;
    // The save's "levels" when it is a list of level objects only; null when
    // it is absent, not a list, or holds anything else. Read past such an
    // entry, a save would lose the levels it names at its next write, so a
    // save or an account record without it is refused whole.
    static eng::Array* levelListOf(eng::Dictionary* save);

    virtual unsigned getUserDollarAmount() const { return _dollars; }
    virtual void setUserDollarAmount(unsigned amount) { _dollars = amount; }

    // ---- Scalars ----
    unsigned getUserId() const { return _userId; }
    std::string getDisplayName() const { return _displayName; }
    std::string getVersionStore() const { return _versionStore; }
    void updateDisplayNameAndUserId(const std::string& name, unsigned userId);
    unsigned getUnlockedChallengesCount() const { return _unlockedChallenges; }
    void incrementUnlockedChallengesCount();
    unsigned getPartnershipsPlayed() const { return _partnershipsPlayed; }
    void incrementPartnershipsPlayed() { ++_partnershipsPlayed; }
    bool isMaleAvatar() const { return _maleAvatar; }
    void toggleAvatarGender() { _maleAvatar = !_maleAvatar; }
    bool isShowAdsEnabled() const { return _showAds; }
    void disableAdsForUser() { _showAds = false; }
    // Only the eleven level types with a narrative have a flag.
    bool isLevelTypePlayed(level_type type) const;
    void markLevelTypeAsPlayed(level_type type);
    bool isBowlerRatingPopupViewed() const { return _bowlerRatingViewed; }
    void markBowlerRatingPopupAsViewed() { _bowlerRatingViewed = true; }
    bool isBatsmanFlairPopupViewed() const { return _flairViewed; }
    void markBatsmanFlairPopupAsViewed() { _flairViewed = true; }
    bool isBatsmanConfidencePopupViewed() const { return _confidenceViewed; }
    void markBatsmanConfidencePopupAsViewed() { _confidenceViewed = true; }
    bool isPowerSkillViewed() const { return _powerViewed; }
    bool isSpeedSkillViewed() const { return _speedViewed; }
    bool isTimingSkillViewed() const { return _timingViewed; }
    void markPowerSkillAsViewed() { _powerViewed = true; }
    void markSpeedSkillAsViewed() { _speedViewed = true; }
    void markTimingSkillAsViewed() { _timingViewed = true; }
    int getUpsellShownCount() const { return _bundleUpsellShownCount; }
    void incrementUpsellShownCount() { ++_bundleUpsellShownCount; }

    // ---- Level records ----
    unsigned getNumberOfLevelsPlayed() const;
    CLevelInfo* getLevelInfoObject(unsigned index) const;
    // The first record with that id.
    CLevelInfo* getLevelInfoObject(const char* levelId) const;
    void addLevelInfoObjectToUserData(CLevelInfo* record);
    void updateLevelStatsInUserData(CLevelInfo* record, unsigned stars, unsigned score, bool newBest);
    bool isPlayedFirstTime(const std::string& levelId) const;
    // Zeroes the failed count of every record; answers the number of records.
    unsigned resetLevelFailedCountFromLevelInfo();
    void resetLevelsInfoArray();

    // ---- Item records ----
    unsigned getNumberOfItemsAvailable() const;
    CItemInfo* getItemInfoObject(unsigned index) const;
    // The last record with that id.
    CItemInfo* getItemInfoObject(const std::string& itemId) const;
    void addItemInfoObjectToUserData(CItemInfo* record);

    bool initializeSyncData(eng::Dictionary* data);

private:
    friend struct eng::Construction;
    CUserData() = default;
    bool readLevels(eng::Dictionary* save);
    void readItems(eng::Dictionary* save);
    bool* flagOfLevelType(level_type type);
    struct FlagSlot {
        const char* key;
        bool* flag;
    };
    // The seventeen played and viewed flags with their save keys, in file order.
    std::vector<FlagSlot> flagSlots();

    bool _showAds = true;
    bool _maleAvatar = true;
    std::string _displayName;
    std::string _versionStore;
    unsigned _userId = 0;
    int _bundleUpsellShownCount = 0;
    bool _slogPlayed = false;
    bool _chasePlayed = false;
    bool _survivePlayed = false;
    bool _sixesPlayed = false;
    bool _boundariesPlayed = false;
    bool _noDotsPlayed = false;
    bool _sixDerbyPlayed = false;
    bool _timeAttackPlayed = false;
    bool _consecutiveSixesPlayed = false;
    bool _consecutiveBoundariesPlayed = false;
    bool _lastManStandingPlayed = false;
    bool _bowlerRatingViewed = false;
    bool _flairViewed = false;
    bool _confidenceViewed = false;
    bool _powerViewed = false;
    bool _speedViewed = false;
    bool _timingViewed = false;
    eng::Array* _levels = nullptr;
    eng::Array* _items = nullptr;
    bool _recordChanged = false;
    unsigned _unlockedChallenges = 0;
    unsigned _partnershipsPlayed = 0;
    unsigned _dollars = 0;
};
