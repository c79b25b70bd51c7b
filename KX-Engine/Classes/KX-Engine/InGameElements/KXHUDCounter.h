#pragma once
// The counter HUD of the arcade modes: one number on the batting panel, the
// balls played as of the last scoring ball, pulsing as each score animation starts.
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"

namespace eng {
class Label;
class Node;
}  // namespace eng

class KXHUDCounter : public KXHUDInterface {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDCounter* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDCounter() override;

    void updateHUD(int result) override;
    void setBowler(Player*) override {}
    void updateBatIndicator() override {}
    void clearOverStatsLabel() override {}
    void updateConfidenceMeter(Player*) override {}

    void loadAssets();
    void playCounterAnimation();

    eng::Label* getCounterLabel() const { return _counterLabel; }

private:
    friend struct eng::Construction;
    KXHUDCounter() = default;
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);

    // Not retained: the match scene's pause-button menu owns them.
    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
    eng::Label* _counterLabel = nullptr;
};
