#pragma once
// Small inline documents for the player, team and attribute tests.
#include <string>

#include "KX-Common/Utilities/support.h"
#include "engine/DataTree.h"

namespace peoplefx {

inline eng::Dictionary* dict(const std::string& json) { return convertJsonStringToDictionary(json); }

// A player entry with the given name and extra members (JSON text after a comma).
inline std::string playerJson(const std::string& name, const std::string& extra = "") {
    return "{\"name\":\"" + name + "\",\"batHand\":\"right\"" + (extra.empty() ? "" : "," + extra) + "}";
}

inline std::string attributesJson(int timing, int power, int speed, int style) {
    return "\"timing\":" + std::to_string(timing) + ",\"power\":" + std::to_string(power) +
           ",\"speed\":" + std::to_string(speed) + ",\"style\":" + std::to_string(style);
}

inline std::string bowlerJson(const std::string& name, const std::string& order, const std::string& style = "Medium",
                              int rating = 50) {
    return playerJson(name, "\"bowlOrder\":\"" + order + "\",\"bowlHand\":\"right\",\"bowlStyle\":\"" + style +
                                "\",\"bowlRating\":" + std::to_string(rating));
}

// A team entry with the given id and player entries (a JSON array's members).
inline std::string teamJson(const std::string& id, const std::string& players, const std::string& extra = "") {
    return "{\"id\":\"" + id + "\",\"short\":\"" + id + "\",\"name\":\"Team " + id + "\",\"torso\":\"112233\"," +
           "\"players\":[" + players + "]" + (extra.empty() ? "" : "," + extra) + "}";
}

}  // namespace peoplefx
