#pragma once
// The downloadable game-data documents. Each value has a tag (also the HTTP
// request tag and the key in "timeStamps.json"), a local file name on the
// writable path and a path on the static data server.
#include <string>

enum game_data {
    COPY_DATA = 0,
    LEVELS_DATA = 1,
    REWARD_DATA = 2,
    CURRENCY_DATA = 3,
    TEAM_DATA_MALE = 4,
    ATTRIBUTES_DATA = 5,
    ADVERTISING_DATA = 6,
    ENDLESS_RUNNER_DATA = 7,
    ENDLESS_RUNNER_LEVEL_DATA = 8,
    ITEM_DATA = 9,
    TEAM_DATA_FEMALE = 10,
    BUNDLE_DATA = 11,
    RATING_PROMPT = 12,
    CROSS_PROMO = 13,
    MORE_GAMES = 14,
    // What a string naming no document maps to.
    GAME_DATA_NONE = 15,
};

namespace gamedata {

constexpr int kLastValue = MORE_GAMES;

// The tag string; "" for a value outside 0 to 14.
const char* tagOf(int value);
// The value whose tag is exactly the text; GAME_DATA_NONE otherwise.
game_data valueOfTag(const std::string& tag);
// The local file name on the writable path; "" for tag 10 and values outside 0 to 14.
const char* localFileOf(int value);
// The server path (the more-games list: "" here, it depends on the platform).
const char* serverPathOf(int value);

}  // namespace gamedata
