#pragma once
// The HUD of the counting level types (boundaries, sixes and their streaks):
// the scoreboard plus a counter picture on the batting panel whose number is
// the quantity the level counts and pulses as a counted hit's animation starts.
#include <string>

#include "KX-Common/DataModels/LevelEnums.h"
#include "KX-Engine/Classes/KX-Engine/InGameElements/KXHUDScoreboard.h"

class KXHUDStandardPlusCounter : public KXHUDScoreboard {
public:
    // Null, with a log line, when either panel is missing.
    static KXHUDStandardPlusCounter* create(eng::Node* battingPanel, eng::Node* bowlingPanel);
    ~KXHUDStandardPlusCounter() override;

    void updateHUD(int result) override;
    void populateHUDfromOverData(eng::Array* overData) override;

    void playCounterAnimation();

    // The counter picture of the level, or "" for a level type that counts nothing.
    static std::string counterPicture(level_type type, hud_type hud, bool timingBar);

    eng::Sprite* getCounterSprite() const { return _counterSprite; }
    eng::Label* getCounterLabel() const { return _counterLabel; }

private:
    friend struct eng::Construction;
    KXHUDStandardPlusCounter() : KXHUDScoreboard(Rules::PlusCounter) {}
    void initWithPanels(eng::Node* battingPanel, eng::Node* bowlingPanel);
    void addCounter(eng::Node* battingPanel);
    void refreshCounter();

    eng::Sprite* _counterSprite = nullptr;
    eng::Label* _counterLabel = nullptr;
};
