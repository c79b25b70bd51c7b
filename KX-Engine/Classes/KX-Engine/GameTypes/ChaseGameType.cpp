/*
 * Supplies the standard game type with rules whose score counter is Never.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/ChaseGameType.h"

const StandardGameProfile& ChaseGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Never, true, false};
    return rules;
}
