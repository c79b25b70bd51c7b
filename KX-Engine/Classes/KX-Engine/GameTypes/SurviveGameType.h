#pragma once
// The standard game type of the survive levels: bat through the overs without losing the wicket.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class SurviveGameType : public StandardGameType {
public:
    SurviveGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
