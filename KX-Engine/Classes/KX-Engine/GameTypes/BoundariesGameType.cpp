/*
 * Builds the Boundaries rules once and hands them to the standard game type.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/BoundariesGameType.h"

const StandardGameProfile& BoundariesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Boundaries, true, false};
    return rules;
}
