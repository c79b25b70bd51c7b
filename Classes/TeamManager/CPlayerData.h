/*
 * Keeps one player's saved data as a reference-counted object that moves between a document entry
 * and memory. A record is built from an entry, changed by upgrades and match results, and turned
 * back into a new entry by toDictionary. CTeamData holds the same object in its full list and in
 * its batsmen or bowlers list, so a change made through one list shows in the other. Text getters
 * return copies, while the unlocked shots are handed out as the object itself.
 */
#pragma once
// One cricketer of a team document: looks, hands and orders, confidence,
// bowling, the featured batsmen's attributes, kit, career figures and owned
// stylish shots.
#include <cstdint>
#include <string>

#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/DataTree.h"

class BattingStats;

class CPlayerData : public eng::Ref {
public:
    static constexpr uint32_t kNoKit = 4294967295u;
    // The largest int32_t, far above kMaxAttributeValue, so it cannot be mistaken for a level the
    // upgrade path accepts. Test for it before doing sums: adding anything positive overflows.
    static constexpr int32_t kNoAttribute = 2147483647;
    // Four attributes at 80 give 20 + 20 + 20 + 20 = 80 steps in KXAttributesController, which is
    // exactly its fourth and last shot level.
    static constexpr unsigned kMaxAttributeValue = 80;

    // CTeamData passes the result of a dynamic_cast, so the entry may be null; it skips a null
    // result and then reports the team as incomplete.
    static CPlayerData* create(eng::Dictionary* entry);
    ~CPlayerData() override;

    virtual uint32_t getFoursSubmittedForAchievement() const { return _foursSubmitted; }
    virtual void setFoursSubmittedForAchievement(uint32_t value) { _foursSubmitted = value; }
    virtual uint32_t getSixesSubmittedForAchievement() const { return _sixesSubmitted; }
    virtual void setSixesSubmittedForAchievement(uint32_t value) { _sixesSubmitted = value; }
    virtual uint32_t getRunsSubmittedForAchievement() const { return _runsSubmitted; }
    virtual void setRunsSubmittedForAchievement(uint32_t value) { _runsSubmitted = value; }
    virtual UserPlayerType getPlayerType() const { return _playerType; }
    virtual uint32_t getBatID() const { return _batId; }
    virtual uint32_t getGlovesID() const { return _glovesId; }
    virtual uint32_t getShoesID() const { return _shoesId; }
    // No reference added; may be null.
    virtual eng::Dictionary* getUnlockedShots() const { return _unlockedShots; }
    virtual int32_t getSpeedAttribute() const { return _speed; }
    virtual int32_t getPowerAttribute() const { return _power; }
    virtual int32_t getTimingAttribute() const { return _timing; }
    virtual int32_t getStyleAttribute() const { return _style; }
    virtual bool getIsAchievementUnlockPending() const { return _achievementUnlockPending; }
    virtual bool getIsPlayerUpgradedLast() const { return _upgradedLast; }
    virtual void setIsPlayerUpgradedLast(bool value) { _upgradedLast = value; }

    bool initializePlayerData(eng::Dictionary* entry);
    static UserPlayerType stringToUserPlayerType(const std::string& name);

    std::string getPlayerName() const { return _name; }
    std::string getFirstName() const { return _firstName; }
    std::string getLastName() const { return _lastName; }
    std::string getPlayerSkin() const { return _skin; }
    std::string getPlayerHair() const { return _hair; }
    std::string getBatHand() const { return _batHand; }
    std::string getBatOrder() const { return _batOrder; }
    std::string getBowlHand() const { return _bowlHand; }
    // Kept as text, but CTeamData sorts bowlers by its integer value, so a text that does not
    // start with a number counts as 0 and comes first.
    std::string getBowlOrder() const { return _bowlOrder; }
    // With strip, the run-up form: every "_TEST" and then every "_T20" removed.
    std::string getBowlStyle(bool strip) const;

    uint32_t getBattingConfidence() const { return _confidence; }
    uint32_t getBowlRating() const { return _bowlRating; }
    uint32_t getRuns() const { return _careerRuns; }
    uint32_t getBallsFaced() const { return _careerBallsFaced; }
    uint32_t getSixes() const { return _careerSixes; }
    uint32_t getFours() const { return _careerFours; }
    bool hasFlair() const { return _hasFlair; }
    // Read when the team is built to choose between the bowlers and the batsmen list.
    bool isBowler() const { return _isBowler; }

    int32_t getPlayerAttributeValue(AttributeType type) const;
    // The upgrade path: values above 80 are refused.
    void setPlayerAttributeValue(AttributeType type, unsigned value);
    void setSpeedAttribute(int32_t value);
    void setPowerAttribute(int32_t value);
    void setTimingAttribute(int32_t value);
    void setStyleAttribute(int32_t value);
    // The sum of the four attribute levels.
    int32_t getOverallAttributePoints() const;
    // Career runs per 100 balls, rounded down to two decimals.
    float getStrikeRate() const;

    void unlockStylishShot(const std::string& shotName);
    void achievementUnlockAnimationPlayed() { _achievementUnlockPending = false; }
    void updatePlayerStatsAtMatchEnd(BattingStats* stats);

    // New autoreleased player entry.
    eng::Dictionary* toDictionary() const;

private:
    friend struct eng::Construction;
    // Private, so that outside code gets its records from create and they live under reference
    // counting.
    CPlayerData() = default;

    uint32_t _foursSubmitted = 0;
    uint32_t _sixesSubmitted = 0;
    uint32_t _runsSubmitted = 0;
    bool _isBowler = false;
    bool _hasFlair = false;
    std::string _name;
    std::string _firstName;
    std::string _lastName;
    std::string _batOrder;
    std::string _batHand;
    std::string _bowlOrder;
    std::string _bowlHand;
    std::string _bowlStyle;
    std::string _skin;
    std::string _hair;
    uint32_t _bowlRating = 0;
    uint32_t _confidence = 0;
    uint32_t _careerRuns = 0;
    uint32_t _careerBallsFaced = 0;
    uint32_t _careerSixes = 0;
    uint32_t _careerFours = 0;
    UserPlayerType _playerType = USER_PLAYER_TYPE_OTHER;
    uint32_t _batId = 0;
    uint32_t _glovesId = 0;
    uint32_t _shoesId = 0;
    eng::Dictionary* _unlockedShots = nullptr;
    // The four levels must not be negative: KXAttributesController casts them to unsigned before
    // dividing, so -4 would count as 1073741823 steps.
    int32_t _speed = 0;
    int32_t _power = 0;
    int32_t _timing = 0;
    int32_t _style = 0;
    bool _achievementUnlockPending = false;
    bool _upgradedLast = false;
};
