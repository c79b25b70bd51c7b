#pragma once
// The standard game type of the sixes levels: the counter moves for every six.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class SixesGameType : public StandardGameType {
public:
    SixesGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
