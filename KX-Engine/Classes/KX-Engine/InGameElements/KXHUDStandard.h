#pragma once
// The HUD of the standard level types: the scoreboard, whose target follows
// the world-domination wheel.
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDScoreboard.h"

class KXHUDStandard : public KXHUDScoreboard {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDStandard* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDStandard() override;

    void updateLevelTargetForWDMode();

private:
    friend struct eng::Construction;
    KXHUDStandard() : KXHUDScoreboard(Rules::Standard) {}
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);
};
