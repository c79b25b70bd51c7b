/*
 * Gives the standard game type its SixStreak rules, built on first use.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/ConsecutiveSixesGameType.h"

const StandardGameProfile& ConsecutiveSixesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::SixStreak, false, false};
    return rules;
}
