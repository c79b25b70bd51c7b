/*
 * Holds the two shot lists taken from a parsed document and answers which shot a batsman gains at
 * a given level. create runs init, which finds and retains the lists; the lookups then read them
 * without changing them, and the destructor gives the references back. currentShotId stands apart:
 * it uses no object state and only translates stored ids.
 */
#include "Classes/TeamManager/StylishShotsData.h"

#include "engine/Log.h"

StylishShotsData* StylishShotsData::create(eng::Dictionary* document) {
    auto* shots = eng::create<StylishShotsData>(&StylishShotsData::init, document);
    if (!shots) eng::log("StylishShotsData.cpp: Failed to initiate class object");
    return shots;
}

StylishShotsData::~StylishShotsData() {
    eng::safeRelease(_orselShots);
    eng::safeRelease(_tavinShots);
}

bool StylishShotsData::init(eng::Dictionary* document) {
    if (!document) {
        eng::log("ERROR: Invalid input argument passed to StylishShotsData::init");
        return false;
    }
    eng::Array* orsel = document->get<eng::Array>("orsel");
    eng::Array* tavin = document->get<eng::Array>("tavin");
    if (!orsel) ENG_ASSERT(false, "FATAL ERROR: Failed to parse Orsel stylish shots");
    if (!tavin) ENG_ASSERT(false, "FATAL ERROR: Failed to parse Tavin stylish shots");
    // The new lists are retained before the old ones are released, so calling init again with the
    // same document cannot free a list that is about to be kept.
    eng::safeRetain(orsel);
    eng::safeRetain(tavin);
    eng::safeRelease(_orselShots);
    eng::safeRelease(_tavinShots);
    _orselShots = orsel;
    _tavinShots = tavin;
    return true;
}

eng::Array* StylishShotsData::getPlayerStylishShotsArray(UserPlayerType type) const {
    switch (type) {
        case USER_PLAYER_TYPE_ORSEL:
            return _orselShots;
        case USER_PLAYER_TYPE_TAVIN:
            return _tavinShots;
        case USER_PLAYER_TYPE_OTHER:
            break;
    }
    ENG_ASSERT(false, "FATAL ERROR: StylishShotsData::getPlayerStylishShotsArray Invalid Player type passed");
    return nullptr;
}

std::string StylishShotsData::getStylishShotAtLevel(unsigned level, UserPlayerType type) const {
    eng::Array* list = nullptr;
    switch (type) {
        case USER_PLAYER_TYPE_ORSEL:
            list = _orselShots;
            break;
        case USER_PLAYER_TYPE_TAVIN:
            list = _tavinShots;
            break;
        case USER_PLAYER_TYPE_OTHER:
            ENG_ASSERT(false, "FATAL ERROR: StylishShotsData::getStylishShotAtLevel Invalid Player type passed");
            return "";
    }
    // Levels count from 1 and the array from 0: with four shots, level 1 reads index 0, level 4
    // reads index 3 and level 5 gives "". Refusing 0 also keeps the unsigned level - 1 from
    // wrapping.
    if (!list || level < 1 || level > list->count()) return "";
    eng::String* name = list->at<eng::String>(level - 1);
    return name ? name->getText() : "";
}

std::string StylishShotsData::currentShotId(const std::string& storedId) {
    static const std::pair<const char*, const char*> kEarlierIds[] = {
        {"stylish_orsel_ramp", "bouncer_ramp"},         {"stylish_orsel_upper_cut", "the_hitman"},
        {"stylish_orsel_switch_hit", "switch_hit"},     {"stylish_orsel_scoop", "scoop"},
        {"stylish_tavin_lofted_drive", "helicopter"},   {"stylish_tavin_pull", "straight_pull"},
        {"stylish_tavin_reverse_sweep", "paddle_hook"}, {"stylish_tavin_slog_sweep", "pirouette"},
    };
    // Ids are compared whole and translated once: "stylish_orsel_scoop" becomes "scoop", and
    // "scoop" itself comes back unchanged, so a second call does no harm.
    for (const auto& entry : kEarlierIds)
        if (storedId == entry.first) return entry.second;
    return storedId;
}
