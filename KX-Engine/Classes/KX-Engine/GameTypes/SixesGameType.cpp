/*
 * Builds one shared rule set in which only a result of 6 posts the score event.
 */
#include "KX-Engine/Classes/KX-Engine/GameTypes/SixesGameType.h"

const StandardGameProfile& SixesGameType::profile() {
    static const StandardGameProfile rules{StandardGameProfile::ScoreCounter::Sixes, false, true};
    return rules;
}
