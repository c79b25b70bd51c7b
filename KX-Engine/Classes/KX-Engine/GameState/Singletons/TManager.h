#pragma once
// The process-wide team manager of the match engine: both sides of the
// current match, the striker, the non-striker and the bowler, the hat-trick
// counter and the match's HUD. It applies every delivery to the figures,
// rotates the strike, brings in the next batsman and picks each over's bowler.
#include <cstddef>
#include <cstdint>

#include "KX-Common/DataModels/LevelEnums.h"
#include "engine/Ref.h"

namespace eng {
class Node;
}

class CTeamData;
class KXHUDInterface;
class PartialInningsData;
class Player;
class Team;

class TManager : public eng::Ref {
public:
    static TManager* getInstance();
    ~TManager() override;

    bool init() { return true; }

    // ---- Called by Match at a start and a restart ----
    void setBatBowlTeams(CTeamData* userTeam, CTeamData* oppositionTeam, bool partialInningsFollows);
    void setStatsFromPartialInnings(PartialInningsData* partialInnings);

    // ---- Called by the match scene and the game types ----
    // Builds the HUD of the level's HUD type on the two top panels.
    void displayHUD(eng::Node* battingPanel, eng::Node* bowlingPanel, hud_type type);
    // Releases the HUD.
    void matchEnded();
    // Releases both teams.
    void gamePlaySceneDestroyed();
    // One delivery: -1 for a wicket, else the runs.
    void updateTeamData(int result);
    // The start of every over, the first included.
    void overChanged();
    void setRandomBowlerForArcadeMode();
    // Undoes this side's part of a wicket that was taken back.
    void regainWicket();

    // ---- Read-outs ----
    Player* getOnStrikeBatsman() const;
    Player* getNonStrikerBatsman() const;
    Player* getCurrentBowler() const;
    // The bowler member as it stands (the name is spelled so).
    Player* getHudCurrentBolwer() const { return _currentBowler; }
    int32_t getOnStrikeBatsmanId() const { return _onStrikeBatsmanId; }
    int32_t getNonStrikerBatsmanId() const { return _nonStrikerBatsmanId; }
    int32_t getCurrentBowlerId() const { return _currentBowlerId; }
    uint32_t getHatrickCounterValue() const { return _hatrickCounterValue; }
    // Positions in the batting order and the bowlers list; the array's npos for null or a stranger.
    size_t getIndexForBatsman(Player* player) const;
    size_t getIndexForBowler(Player* player) const;
    KXHUDInterface* getHud() const { return _hud; }
    Team* getBattingTeam() const { return _battingTeam; }
    Team* getBowlingTeam() const { return _bowlingTeam; }

    // ---- Steps of the operations above ----
    void updateBowlerStats(int result);
    void updateBatsmanStats(int result);
    void checkFifty(unsigned int runs);
    void rotateStrike();
    void rotateBatsmenStrikeOnHUD();
    void selectNewBatsman();
    void selectNextBowler();
    void updateConfidenceMeter();
    void clearOverStatsLabel();

    // ---- Offered, not used by the match flow ----
    void destroyHUD();
    void resetBattingTeam();
    void resetBowlingTeam();
    void play63NotOutTribute();

private:
    TManager() = default;

    Player* batsmanAt(int32_t position) const;
    Player* bowlerAt(int32_t position) const;
    void forgetPlayers();

    int32_t _currentBowlerId = 0;
    int32_t _onStrikeBatsmanId = 0;
    int32_t _nonStrikerBatsmanId = 1;
    uint32_t _hatrickCounterValue = 0;
    KXHUDInterface* _hud = nullptr;
    Player* _onStrikeBatsman = nullptr;
    Player* _nonStrikerBatsman = nullptr;
    Player* _currentBowler = nullptr;
    Team* _battingTeam = nullptr;
    Team* _bowlingTeam = nullptr;
};
