#pragma once
// The standard game type of the boundaries levels: the counter moves for every four and six.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class BoundariesGameType : public StandardGameType {
public:
    BoundariesGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
