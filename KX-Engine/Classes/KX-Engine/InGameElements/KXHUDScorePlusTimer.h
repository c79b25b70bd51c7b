#pragma once
// The time-attack HUD: the score and the time left on the match clock, both on
// the batting panel. It follows every tick of the clock while it is on the stage.
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"

namespace eng {
class EventCustom;
class EventListenerCustom;
class Label;
class Node;
}  // namespace eng

class KXHUDScorePlusTimer : public KXHUDInterface {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDScorePlusTimer* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDScorePlusTimer() override;

    void updateHUD(int result) override;
    void setBowler(Player*) override {}
    void updateBatIndicator() override {}
    void clearOverStatsLabel() override {}
    void updateConfidenceMeter(Player*) override {}
    void onExit() override;

    void loadAssets();
    // A tick of the match clock.
    void shouldUpdateHUD(eng::EventCustom* event);
    void playCounterAnimation();

    eng::Label* getScoreLabel() const { return _scoreLabel; }
    eng::Label* getTimerLabel() const { return _timerLabel; }

private:
    friend struct eng::Construction;
    KXHUDScorePlusTimer() = default;
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);
    void refresh();
    void removeClockListener();

    // Registered with a fixed priority, so not bound to the node: removed when the HUD leaves the stage.
    eng::EventListenerCustom* _clockListener = nullptr;
    eng::Label* _scoreLabel = nullptr;
    eng::Label* _timerLabel = nullptr;
    // Not retained: the match scene's pause-button menu owns them.
    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
};
