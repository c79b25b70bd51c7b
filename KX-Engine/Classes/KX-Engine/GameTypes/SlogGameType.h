#pragma once
// The standard game type of the slog and individual-slog levels: a wicket or the level's last over ends them, the
// individual slogs also by the batsmen's runs against the target.
#include "KX-Engine/Classes/KX-Engine/GameTypes/StandardGameType.h"

class SlogGameType : public StandardGameType {
public:
    SlogGameType() : StandardGameType(profile()) {}

    static const StandardGameProfile& profile();
};
