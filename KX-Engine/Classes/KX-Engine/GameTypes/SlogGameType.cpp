/*
 * Builds one shared rule set: no score event, but challenge analytics and the scorecard log.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/SlogGameType.h"

const StandardGameProfile& SlogGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, true, true};
    return rules;
}
