/*
 * Maps the level enumerations to their document texts through one bounds-checked lookup. Each
 * function owns a static table whose index is the enumeration value, so table order and
 * enumeration order must change together. The result is never null, and the pointers stay valid
 * for the whole run.
 */
#include "KX-Common/DataModels/LevelEnums.h"

#include <cstddef>

namespace {
// The table's length is deduced from the array, so adding a text widens the accepted range by
// itself. With the three scorecard texts, value 2 gives the last one and value 3 gives an empty
// text.
template <size_t N>
const char* textAt(const char* const (&table)[N], int value) {
    return value >= 0 && static_cast<size_t>(value) < N ? table[value] : "";
}
}  // namespace

const char* levelTypeText(level_type value) {
    // LEVEL_TYPE_TUTORIAL is 0 and has an empty text, so it looks the same as an out-of-range
    // value. Counting from there, LEVEL_TYPE_INDIVIDUAL_SLOG_BOTH, 14, lands on
    // individual_slog_both.
    static const char* const texts[] = {"",
                                        "infinite_partnership",
                                        "slog",
                                        "survive",
                                        "chase",
                                        "boundaries",
                                        "sixes",
                                        "consecutive_boundaries",
                                        "consecutive_sixes",
                                        "no_dots",
                                        "six_derby",
                                        "time_attack",
                                        "last_man_standing",
                                        "world_domination",
                                        "individual_slog_both",
                                        "individual_slog_quarne",
                                        "individual_slog_mentry",
                                        "individual_slog_either"};
    return textAt(texts, value);
}

const char* hudTypeText(hud_type value) {
    // The T2 texts repeat the T1 order six places later: HUD_T1_counter is at 2 and HUD_T2_counter
    // at 8. A new T1 entry in the middle would shift every T2 value.
    static const char* const texts[] = {"",
                                        "HUD_T1_standard",
                                        "HUD_T1_counter",
                                        "HUD_T1_standard_plus_counter",
                                        "HUD_T1_score_plus_timer",
                                        "HUD_T1_two_counters",
                                        "HUD_T1_leaderboard_lms",
                                        "HUD_T2_standard",
                                        "HUD_T2_counter",
                                        "HUD_T2_standard_plus_counter",
                                        "HUD_T2_score_plus_timer",
                                        "HUD_T2_two_counters",
                                        "HUD_T2_leaderboard_lms"};
    return textAt(texts, value);
}

const char* scorecardTypeText(ScorecardType value) {
    static const char* const texts[] = {"", "SCORECARD_T1_standard", "SCORECARD_T2_standard"};
    return textAt(texts, value);
}

const char* starThresholdUnitText(StarThresholdUnit value) {
    // Some words also occur among the level types, but at other positions: sixes is 4 here and 6
    // there. An index from one table must not be used in the other.
    static const char* const texts[] = {"",
                                        "runs",
                                        "balls",
                                        "hits",
                                        "sixes",
                                        "consecutive_sixes",
                                        "boundaries",
                                        "consecutive_boundaries",
                                        "wickets_remaining",
                                        "position"};
    return textAt(texts, value);
}
