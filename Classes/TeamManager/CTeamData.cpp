/*
 * Turns a team entry into live objects and back again. Reading fills the text fields from a key
 * table, builds one CPlayerData per readable player entry, shares each between the full list and a
 * batsmen or bowlers list, and attaches a CTeamStats. At match end the result goes first to the
 * team records and then to the players who batted. Writing uses the same key table and the full
 * list alone, since the two partial lists can be rebuilt from the players.
 */
#include "Classes/TeamManager/CTeamData.h"

#include <cstdint>
#include <cstdlib>

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamStats.h"
#include "KX-Common/DataModels/MatchEndData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "engine/Log.h"

namespace {

// The copy is shallow: a caller may reorder or empty its array without touching the team's, but
// the players in it are the team's own objects.
eng::Array* ownedCopy(eng::Array* source) {
    if (!source) return nullptr;
    eng::Array* copy = source->shallowCopy();
    copy->retain();  // the caller's reference; the pool takes the creation one
    return copy;
}

// Compares as numbers because the order is stored as text, where "10" would sort before "2". An
// empty text or an object of another type gives 0 and so goes to the front; "-1" wraps to
// 4294967295 and goes to the back.
uint32_t bowlingOrderOf(eng::Ref* object) {
    auto* player = dynamic_cast<CPlayerData*>(object);
    return player ? static_cast<uint32_t>(std::atoi(player->getBowlOrder().c_str())) : 0u;
}

}  // namespace

// Reading and writing both walk this table, so a text added here is loaded and saved under the
// same key. The array size is also stated in the header and has to grow with it.
const CTeamData::TextField CTeamData::kTextFields[13] = {
    {"cap", &CTeamData::_cap},
    {"pads", &CTeamData::_pads},
    {"pants", &CTeamData::_pants},
    {"pants_side", &CTeamData::_pantsSide},
    {"torso", &CTeamData::_torso},
    {"torso_top", &CTeamData::_torsoTop},
    {"torso_side", &CTeamData::_torsoSide},
    {"sleeves", &CTeamData::_sleeves},
    {"name", &CTeamData::_fullName},
    {"short", &CTeamData::_shortName},
    {"skin", &CTeamData::_skin},
    {"hair", &CTeamData::_hair},
    {"id", &CTeamData::_id},
};

CTeamData* CTeamData::create(eng::Dictionary* entry) {
    if (!entry) {
        eng::log("ERROR: Invalid input argument passed to CTeamData::create.\n");
        return nullptr;
    }
    // The clone cuts the tie to the caller's document: later edits to that document do not reach
    // the team.
    return createOwning(entry->clone());
}

CTeamData* CTeamData::createOwning(eng::Dictionary* entry) {
    if (!entry) {
        eng::log("ERROR: Invalid input argument passed to CTeamData::create.\n");
        return nullptr;
    }
    // A team that reads incompletely is still handed out: its caller counts it.
    return eng::create<CTeamData>([entry](CTeamData* team) {
        if (!team->initializeTeamData(entry)) ENG_ASSERT(false, "FATAL ERROR: Failed to initialize TeamData object.");
    });
}

CTeamData::~CTeamData() {
    eng::safeRelease(_players);
    eng::safeRelease(_bowlers);
    eng::safeRelease(_batsmen);
    eng::safeRelease(_teamStats);
}

bool CTeamData::initializeTeamData(eng::Dictionary* entry) {
    if (!entry) {
        eng::log("ERROR: Invalid input argument passed to CTeamData::initializeTeamData.\n");
        return false;
    }
    for (const TextField& text : kTextFields) this->*text.field = entry->textForKey(text.key);

    // Lets a second call replace the earlier contents instead of leaking them. Pointers taken from
    // getPlayersArray or getTeamStats before that call may no longer be valid after it.
    eng::safeRelease(_players);
    eng::safeRelease(_bowlers);
    eng::safeRelease(_batsmen);
    eng::safeRelease(_teamStats);
    _players = eng::Array::create();
    _players->retain();
    _bowlers = eng::Array::create();
    _bowlers->retain();
    _batsmen = eng::Array::create();
    _batsmen->retain();

    eng::Array* entries = entry->get<eng::Array>("players");
    // Counts every entry, readable or not, for the completeness check at the end.
    const size_t entryCount = entries ? entries->count() : 0;
    if (entries) {
        for (eng::Ref* object : *entries) {
            CPlayerData* player = CPlayerData::create(dynamic_cast<eng::Dictionary*>(object));
            // An entry that is no dictionary or does not build is left out while the rest of the
            // team still loads. With 11 entries and one unreadable, 10 players are kept and the
            // method returns false.
            if (!player) continue;
            _players->addObject(player);
            (player->isBowler() ? _bowlers : _batsmen)->addObject(player);
        }
    }
    // Only the bowlers are sorted; the full list and the batsmen keep the order of the document.
    sortBowlersArray();

    eng::Dictionary* statsEntry = entry->get<eng::Dictionary>("team_stats");
    // A team without saved records starts with fresh ones, all zero.
    _teamStats = statsEntry ? CTeamStats::create(statsEntry) : CTeamStats::create();
    eng::safeRetain(_teamStats);
    return _teamStats && _players->count() == entryCount;
}

eng::Array* CTeamData::getAllPlayers() const { return ownedCopy(_players); }

eng::Array* CTeamData::getBatsmen() const { return ownedCopy(_batsmen); }

eng::Array* CTeamData::getBowlers() const { return ownedCopy(_bowlers); }

void CTeamData::sortBowlersArray() {
    if (!_bowlers) return;
    const size_t count = _bowlers->count();
    // Bubble sort: only a strictly smaller later order moves, so ties keep document order.
    for (size_t pass = 0; pass < count; ++pass) {
        bool exchanged = false;
        for (size_t i = 0; i + 1 < count; ++i) {
            if (bowlingOrderOf(_bowlers->getObjectAtIndex(i + 1)) < bowlingOrderOf(_bowlers->getObjectAtIndex(i))) {
                _bowlers->exchangeObjectAtIndex(i, i + 1);
                exchanged = true;
            }
        }
        // A pass without an exchange means the list is sorted. Orders 3, 1, 2 become 1, 2, 3 in
        // the first pass, and the second ends the loop.
        if (!exchanged) break;
    }
}

void CTeamData::updateTeamStatsAtMatchEnd(MatchEndData* endData) {
    if (!endData) {
        eng::log("ERROR: Invalid input argument passed to CTeamData::updateTeamStatsAtMatchEnd");
        return;
    }
    if (_teamStats) _teamStats->updateTeamStatsAtMatchEnd(endData);
    eng::Array* batsmen = endData->getBatsmenList();
    if (!batsmen || !_players) return;
    for (eng::Ref* member : *_players) {
        // The static_cast relies on initializeTeamData adding nothing but CPlayerData; code that
        // adds through getPlayersArray must keep to that.
        auto* record = static_cast<CPlayerData*>(member);
        for (eng::Ref* object : *batsmen) {
            auto* player = dynamic_cast<Player*>(object);
            // The very record object, not an equal one.
            if (player && player->getPlayerData() == record)
                record->updatePlayerStatsAtMatchEnd(player->getBattingStats());
        }
    }
}

eng::Dictionary* CTeamData::toDictionary() const {
    eng::Dictionary* entry = eng::Dictionary::create();
    for (const TextField& text : kTextFields) entry->setObject(eng::String::create(this->*text.field), text.key);

    eng::Array* players = eng::Array::create();
    const size_t playerCount = _players ? _players->count() : 0;
    if (_players) {
        // The bowling sort is not written out: the entries follow the full list, and the next load
        // sorts the bowlers again.
        for (eng::Ref* object : *_players) {
            eng::Dictionary* player = static_cast<CPlayerData*>(object)->toDictionary();
            if (player) players->addObject(player);
        }
    }
    if (players->count() != playerCount)
        ENG_ASSERT(false, "FATAL ERROR : Failed to create players info dictionaries in CTeamData::toDictionary()");
    entry->setObject(players, "players");
    // Without records the key is left out, which initializeTeamData accepts.
    if (_teamStats) entry->setObject(_teamStats->toDictionary(), "team_stats");
    return entry;
}
