/*
 * Keeps one table of names per document and answers lookups from it in both directions. A value is
 * used directly as the row index after a range check, while a tag is found by walking the rows.
 * Unknown input gives an empty string or GAME_DATA_NONE, never a null pointer.
 */
#include "Classes/GameDataUtility/GameDataType.h"

namespace gamedata {

namespace {

struct Row {
    const char* tag;
    const char* localFile;
    const char* serverPath;
};

// Row order must match the enum, because the value is the index: ITEM_DATA is 9 and so reads the
// tenth row. A new document needs its row at the same position and kLastValue moved along.
const Row kRows[] = {
    {"copy_data", "copyData.json", "/db/bramlowtq_dorvex/copyData.json"},
    {"levels_data", "levelsData.json", "/db/bramlowtq_dorvex/levelsData.json"},
    {"reward_data", "rewardData.json", "/db/bramlowtq_dorvex/rewardData.json"},
    {"currency_data", "CurrencyData.json", "/db/bramlowtq_dorvex/currencyData.json"},
    {"team_data_male", "teamData.json", "/db/bramlowtq_dorvex/teamData.json"},
    {"attributes_data", "attributesData.json", "/db/bramlowtq_dorvex/attributesData.json"},
    {"advertising_data", "advertisingData.json", "/db/bramlowtq_dorvex/advertisingData.json"},
    {"endless_runner_data", "endlessPartnershipData.json", "/db/bramlowtq_dorvex/endlessPartnershipData.json"},
    {"endless_runner_level_data", "endlessRunnerLevelData.json", "/db/bramlowtq_dorvex/endlessRunnerLevelData.json"},
    {"item_data", "itemsData.json", "/db/bramlow2_v1.2.0/itemsData.json"},
    {"team_data_female", "", "/db/bramlow2_v1.2.0/teamDataFemale.json"},
    {"bundle_data", "bundleData.json", "/db/bramlow2_v1.2.0/bundleData.json"},
    {"rating_prompt", "ratings.json", "/db/bramlow2_v1.2.0/rating.json"},
    {"cross_promo", "promos.json", "/db/bramlow2_v1.2.0/promos/promos.json"},
    {"more_games", "moreGames.json", ""},
};

// Rejects negative values and GAME_DATA_NONE (15), which would index past the last row.
bool inRange(int value) { return value >= 0 && value <= kLastValue; }

}  // namespace

const char* tagOf(int value) { return inRange(value) ? kRows[value].tag : ""; }

game_data valueOfTag(const std::string& tag) {
    for (int value = 0; value <= kLastValue; ++value)
        if (tag == kRows[value].tag) return static_cast<game_data>(value);
    return GAME_DATA_NONE;
}

const char* localFileOf(int value) { return inRange(value) ? kRows[value].localFile : ""; }

const char* serverPathOf(int value) { return inRange(value) ? kRows[value].serverPath : ""; }

}  // namespace gamedata
