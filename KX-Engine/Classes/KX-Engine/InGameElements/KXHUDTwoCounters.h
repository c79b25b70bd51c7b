#pragma once
// The six-derby HUD: on the batting panel the lives left as a picture and a
// four-row table of three contestants and the player, whose row climbs past a
// contestant once the player's points pass that contestant's score.
#include <array>

#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class KXHUDTwoCounters : public KXHUDInterface {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDTwoCounters* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDTwoCounters() override;

    void updateHUD(int result) override;
    void setBowler(Player*) override {}
    void updateBatIndicator() override {}
    void clearOverStatsLabel() override {}
    void updateConfidenceMeter(Player*) override {}

    void loadAssets();
    // After a ball's banner: the player's row changes places with the first contestant he passed.
    void playLeaderboardAnimation();

    // Contestant 1 to 3.
    eng::Label* getContestantNameLabel(int contestant) const;
    eng::Label* getContestantScoreLabel(int contestant) const;
    eng::Label* getPlayerNameLabel() const { return _playerName; }
    eng::Label* getPlayerPointsLabel() const { return _playerPoints; }
    eng::Sprite* getLivesSprite() const { return _lives; }

private:
    friend struct eng::Construction;
    KXHUDTwoCounters() = default;
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);
    bool swapWithContestant(int contestant, bool swapColours);

    std::array<eng::Label*, 3> _contestantNames{};
    eng::Label* _playerName = nullptr;
    std::array<eng::Label*, 3> _contestantScores{};
    eng::Label* _playerPoints = nullptr;
    eng::Sprite* _lives = nullptr;
    std::array<int, 4> _rowHeights{};
    // Not retained: the match scene's pause-button menu owns them.
    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
};
