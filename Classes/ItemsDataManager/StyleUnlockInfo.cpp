/*
 * Turns the "unlock" dictionary of a style item into a rule made of a type, its raw text and a
 * threshold. One table serves both directions, searched from text to enum value and indexed from
 * enum value to text, so its order has to match style_unlock_type.
 */
#include "Classes/ItemsDataManager/StyleUnlockInfo.h"

#include <cstring>

#include "engine/Log.h"

namespace {

// Indexed by value; 0 ("unlocked") is looked up but has no way back.
const char* const kStyleUnlockTexts[] = {
    "unlocked",
    "tier1_stumps",
    "tier1_sixes",
    "tier1_runs",
    "tier1_balls",
    "tier1_perfect_overs",
    "tier1_boundaries",
    "tier2_stumps",
    "tier2_sixes",
    "tier2_runs",
    "tier2_balls",
    "tier2_perfect_overs",
    "tier2_boundaries",
    "total_stumps",
    "total_sixes",
    "total_boundaries",
    "total_runs",
    "total_balls",
    "total_perfect_overs",
    "time_played",
    "login",
    "friends",
};
constexpr int kStyleUnlockCount = sizeof kStyleUnlockTexts / sizeof kStyleUnlockTexts[0];

}  // namespace

style_unlock_type stringToStyleUnlockType(const char* text) {
    if (!text) {
        eng::log(
            "WARNING: Invalid input argument passed to stringToStyleUnlockType.\nUnlockType set to "
            "\"UNLOCK_TYPE_LOGIN\".\n");
        return STYLE_UNLOCK_TYPE_LOGIN;
    }
    // The index of the match is the enum value: "tier2_runs" is found at 9, which is
    // STYLE_UNLOCK_TYPE_TIER2_RUNS. The comparison is exact, case included.
    for (int value = 0; value < kStyleUnlockCount; ++value) {
        if (std::strcmp(text, kStyleUnlockTexts[value]) == 0) return static_cast<style_unlock_type>(value);
    }
    return STYLE_UNLOCK_TYPE_LOGIN;
}

std::string styleUnlockTypeToString(style_unlock_type type) {
    // These bounds keep the index inside the table. A value added after FRIENDS needs the upper
    // one moved as well as a new text.
    if (type >= STYLE_UNLOCK_TYPE_TIER1_STUMPS && type <= STYLE_UNLOCK_TYPE_FRIENDS) return kStyleUnlockTexts[type];
    eng::log("ERROR: Unknown value of StyleUnlockType passed to styleUnlockTypeToString.\n");
    return "";
}

StyleUnlockInfo* StyleUnlockInfo::create(eng::Dictionary* unlock) {
    if (!unlock) {
        eng::log("ERROR: Invalid input argument passed to StyleUnlockInfo::create.\n");
        return nullptr;
    }
    return eng::create<StyleUnlockInfo>(&StyleUnlockInfo::initializeItemUnlockInfo, unlock);
}

bool StyleUnlockInfo::initializeItemUnlockInfo(eng::Dictionary* unlock) {
    if (!unlock) {
        eng::log("ERROR: Invalid input argument passed to StyleUnlockInfo::initializeItemUnlockInfo.\n");
        return false;
    }
    auto* type = unlock->get<eng::String>("type");
    // The text is kept as read, so an unknown type can still be seen here although _unlockType has
    // become login. A missing type gives "" and, through the null pointer, the warning.
    _unlockTypeText = type ? type->getText() : "";
    _unlockType = stringToStyleUnlockType(type ? type->getCString() : nullptr);
    _threshold = eng::String::uintOf(unlock->textForKey("value"));
    return true;
}
