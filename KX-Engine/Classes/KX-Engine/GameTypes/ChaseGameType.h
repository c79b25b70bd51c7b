#pragma once
// The standard game type of the chase levels: pass the target before the overs run out or the wicket falls.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class ChaseGameType : public StandardGameType {
public:
    ChaseGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
