/*
 * Keeps the one rule set that each SurviveGameType is constructed with.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/SurviveGameType.h"

const StandardGameProfile& SurviveGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, false, true};
    return rules;
}
