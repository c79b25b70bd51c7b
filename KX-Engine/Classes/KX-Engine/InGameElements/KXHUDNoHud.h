#pragma once
// The HUD of the levels that show none: it keeps its panels and ignores every call.
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDInterface.h"

namespace eng {
class Node;
}

class KXHUDNoHud : public KXHUDInterface {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDNoHud* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDNoHud() override;

    void updateHUD(int) override {}
    void setBowler(Player*) override {}
    void updateBatIndicator() override {}
    void clearOverStatsLabel() override {}
    void updateConfidenceMeter(Player*) override {}

    eng::Node* getBattingPanel() const { return _battingPanel; }
    eng::Node* getBowlingPanel() const { return _bowlingPanel; }

private:
    friend struct eng::Construction;
    KXHUDNoHud() = default;

    // Not retained: the match scene's pause-button menu owns them.
    eng::Node* _battingPanel = nullptr;
    eng::Node* _bowlingPanel = nullptr;
};
