/*
 * Gives the standard game type its BoundaryStreak rules, one record shared by all instances.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/ConsecutiveBoundariesGameType.h"

const StandardGameProfile& ConsecutiveBoundariesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::BoundaryStreak, false, false};
    return rules;
}
