#pragma once
// The standard game type of the consecutive-sixes levels: the counter moves when the six streak grows.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class ConsecutiveSixesGameType : public StandardGameType {
public:
    ConsecutiveSixesGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
