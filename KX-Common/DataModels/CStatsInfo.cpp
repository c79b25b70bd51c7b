/*
 * Converts batting figures between a dictionary of texts and unsigned integers. Reading and
 * writing each walk a table of key and figure pairs, and the two tables must use the same keys for
 * a saved record to load again.
 */
#include "KX-Common/DataModels/CStatsInfo.h"

#include <utility>

#include "engine/Log.h"

CStatsInfo* CStatsInfo::create(eng::Dictionary* dictionary) {
    if (!dictionary) {
        eng::log("ERROR: Invalid input argument passed to CStatsInfo::create.\n");
        return nullptr;
    }
    // The clone is needed only while reading: the figures are copied out as numbers and the
    // dictionary is not kept.
    return eng::create<CStatsInfo>(&CStatsInfo::initializeStatsInfo, dictionary->clone());
}

bool CStatsInfo::initializeStatsInfo(eng::Dictionary* dictionary) {
    if (!dictionary) return false;
    // Each key is paired with the address of its field, so one loop can fill them all. A key
    // missing from the dictionary sets its field to 0, and a negative text wraps: -1 becomes
    // 4294967295.
    const std::pair<const char*, uint32_t*> figures[] = {
        {"tier", &_tierNumber},   {"timePlayed", &_timePlayed}, {"runs", &_runsScored},
        {"balls", &_ballsPlayed}, {"wickets", &_fallenWickets}, {"perfectOvers", &_perfectOvers},
        {"sixes", &_sixesHit},    {"fours", &_foursHit},        {"threes", &_threesTaken},
        {"twos", &_doublesTaken}, {"ones", &_singlesTaken},     {"dots", &_dotBalls},
    };
    for (const auto& figure : figures) {
        eng::String* text = dictionary->get<eng::String>(figure.first);
        *figure.second = text ? static_cast<uint32_t>(text->intValue()) : 0u;
    }
    return true;
}

eng::Dictionary* CStatsInfo::toDictionary() const {
    eng::Dictionary* dictionary = eng::Dictionary::create();
    const std::pair<const char*, uint32_t> figures[] = {
        {"tier", _tierNumber},       {"timePlayed", _timePlayed},     {"runs", _runsScored},   {"balls", _ballsPlayed},
        {"wickets", _fallenWickets}, {"perfectOvers", _perfectOvers}, {"sixes", _sixesHit},    {"fours", _foursHit},
        {"threes", _threesTaken},    {"twos", _doublesTaken},         {"ones", _singlesTaken}, {"dots", _dotBalls},
    };
    for (const auto& figure : figures)
        dictionary->setObject(eng::String::createWithFormat("%u", figure.second), figure.first);
    return dictionary;
}
