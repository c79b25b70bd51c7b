#pragma once
// One team member in a match: his record, his figures as batsman and bowler,
// his live confidence and the bowler rating of the level.
#include <cstdint>

#include "engine/Ref.h"

class CPlayerData;
class BattingStats;
class BowlingStats;

class Player : public eng::Ref {
public:
    static Player* create(CPlayerData* playerData, unsigned levelNumber);
    ~Player() override;

    // Borrowed: the side record owns it.
    virtual CPlayerData* getPlayerData() const { return _playerData; }
    virtual BattingStats* getBattingStats() const { return _battingStats; }
    virtual BowlingStats* getBowlingStats() const { return _bowlingStats; }
    virtual int32_t getBatsmanConfidence() const { return _batsmanConfidence; }
    virtual float getBowlerRating() const { return _bowlerRating; }
    virtual int32_t getPlayerKind() const { return _playerKind; }
    virtual int32_t getPlayerType() const { return _playerType; }
    virtual int32_t getPlayerRating() const { return _playerRating; }

    // No bounds: confidence may leave any range during a match.
    void changeConfidenceBy(int32_t amount) { _batsmanConfidence += amount; }
    int32_t* getBatsmanConfidenceByReference() { return &_batsmanConfidence; }
    void replaceBatsmanStatsForPartialInnings(BattingStats* stats);
    void replaceBowlerStatsForPartialInnings(BowlingStats* stats);

    bool init(CPlayerData* playerData, unsigned levelNumber);

private:
    friend struct eng::Construction;
    Player() = default;

    CPlayerData* _playerData = nullptr;
    BattingStats* _battingStats = nullptr;
    BowlingStats* _bowlingStats = nullptr;
    int32_t _batsmanConfidence = 0;
    float _bowlerRating = 0.0f;
    int32_t _playerKind = 3;
    int32_t _playerType = 0;
    int32_t _playerRating = 0;
};
