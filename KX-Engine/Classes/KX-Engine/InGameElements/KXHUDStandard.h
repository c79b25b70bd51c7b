#pragma once
// The scoreboard HUD: on the batting panel the score, the target, a run-rate
// read-out that alternates between two readings and the two batsmen (the
// striker on the lower line); on the bowling panel the overs, the current over
// ball by ball, the bowler, his style and the glow of a highly rated bowler.
#include <array>

#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

class KXHUDStandard : public KXHUDInterface {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDStandard* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDStandard() override;

    void updateHUD(int result) override;
    void setBowler(Player* bowler) override;
    void updateBatIndicator() override;
    void clearOverStatsLabel() override;
    void updateConfidenceMeter(Player* striker) override;
    void populateHUDfromOverData(eng::Array* overData) override;

    void loadAssets();
    // One reading per call, alternating between the current rate and the
    // required rate (or the projected score when there is no target).
    void updateRunRate();
    void updateBatsmen();
    void updateLevelTargetForWDMode();

    eng::Label* getScoreLabel() const { return _scoreLabel; }
    eng::Label* getTargetLabel() const { return _targetLabel; }
    eng::Label* getRateCaptionLabel() const { return _rateCaptionLabel; }
    eng::Label* getRateValueLabel() const { return _rateValueLabel; }
    eng::Label* getStrikerNameLabel() const { return _strikerNameLabel; }
    eng::Label* getStrikerRunsLabel() const { return _strikerRunsLabel; }
    eng::Label* getNonStrikerNameLabel() const { return _nonStrikerNameLabel; }
    eng::Label* getNonStrikerRunsLabel() const { return _nonStrikerRunsLabel; }
    eng::Label* getOversLabel() const { return _oversLabel; }
    eng::Label* getBowlerNameLabel() const { return _bowlerNameLabel; }
    eng::Label* getBowlStyleLabel() const { return _bowlStyleLabel; }
    // Ball 1 to 6 of the current over.
    eng::Label* getBallLabel(int ball) const;
    eng::Sprite* getBowlerRatingSprite() const { return _bowlerRating; }
    eng::Sprite* getConfidenceMeterSprite() const { return _confidenceMeter; }

private:
    friend struct eng::Construction;
    KXHUDStandard() = default;
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);

    void refreshScore();
    void refreshOvers();
    void showRatingFor(const Player* bowler);

    eng::Sprite* _bowlerRating = nullptr;
    eng::Sprite* _confidenceMeter = nullptr;
    eng::Label* _scoreLabel = nullptr;
    eng::Label* _targetLabel = nullptr;
    eng::Label* _rateCaptionLabel = nullptr;
    eng::Label* _rateValueLabel = nullptr;
    eng::Label* _strikerNameLabel = nullptr;
    eng::Label* _strikerRunsLabel = nullptr;
    eng::Label* _nonStrikerNameLabel = nullptr;
    eng::Label* _nonStrikerRunsLabel = nullptr;
    eng::Label* _oversLabel = nullptr;
    eng::Label* _bowlerNameLabel = nullptr;
    eng::Label* _bowlStyleLabel = nullptr;
    std::array<eng::Label*, 6> _ballLabels{};
    // Not retained: the match scene's pause-button menu owns them.
    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
    bool _showCurrentRate = true;
    bool _bowlerRatingEnabled = false;
    bool _confidenceEnabled = false;
    int _confidenceLevel = 0;
};
