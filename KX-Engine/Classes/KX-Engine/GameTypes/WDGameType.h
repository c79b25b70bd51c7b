#pragma once
// The game type of world domination: a chase whose target is drawn on the
// target wheel before the first ball; its end goes straight to the end
// scorecard.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class WDGameType : public StandardGameType {
public:
    WDGameType() : StandardGameType(profile()) {}

    void onEnter(eng::Node* scene) override;
    void updateStatesOnBowlCompletion(eng::Node* scene) override;

    static const StandardGameProfile& profile();
};
