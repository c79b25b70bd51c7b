#pragma once
// The heads-up display of a match as the team manager drives it. A HUD draws
// on the two top panels it is given; the layer itself shows nothing.
#include "engine/Array.h"
#include "engine/Layer.h"

class Player;

class KXHUDInterface : public eng::Layer {
public:
    ~KXHUDInterface() override = default;

    // One delivery has been scored: -1 for a wicket, else the runs.
    virtual void updateHUD(int result) = 0;
    // A new over starts with this bowler.
    virtual void setBowler(Player* bowler) = 0;
    // The strike has changed between the two batsmen.
    virtual void updateBatIndicator() = 0;
    // A new over starts: clear the current-over read-out.
    virtual void clearOverStatsLabel() = 0;
    virtual void updateConfidenceMeter(Player* striker) = 0;
    // Fills the current-over read-out from the deliveries of this over so far.
    virtual void populateHUDfromOverData(eng::Array* overData) { (void)overData; }

protected:
    KXHUDInterface() = default;
};
