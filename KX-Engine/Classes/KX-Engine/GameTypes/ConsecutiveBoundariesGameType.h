#pragma once
// The standard game type of the consecutive-boundaries levels: the counter moves when the boundary streak grows.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class ConsecutiveBoundariesGameType : public StandardGameType {
public:
    ConsecutiveBoundariesGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
