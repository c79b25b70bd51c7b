/*
 * Builds the two player lists of a side from its team record and accepts the team only if every
 * record became a Player. The lists are retained here and released in the destructor, while the
 * team record is only borrowed and must outlive the team.
 */
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Team.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "KX-Engine/Classes/KX-Engine/EngineEntities/Player.h"
#include "engine/Log.h"

namespace {
// Appends one Player per record; returns how many records there were.
size_t addPlayers(eng::Array* records, eng::Array* target, unsigned levelNumber) {
    // A missing list counts as zero records, which matches an empty target, so it does not fail
    // the team.
    if (!records) return 0;
    for (eng::Ref* object : *records) {
        Player* player = Player::create(dynamic_cast<CPlayerData*>(object), levelNumber);
        if (player) target->addObject(player);
    }
    return records->count();
}
}  // namespace

Team* Team::create(CTeamData* teamData, unsigned levelNumber) {
    return eng::create<Team>(&Team::initialize, teamData, levelNumber);
}

Team::~Team() {
    eng::safeRelease(_batsmenList);
    eng::safeRelease(_bowlersList);
    eng::log("DESTRUCTOR FINISH: Team");
}

bool Team::initialize(CTeamData* teamData, unsigned levelNumber) {
    if (!teamData) {
        eng::log("Invalid input argument passed to Team::initialize");
        return false;
    }
    _teamDataModel = teamData;
    _batsmenList = eng::Array::create();
    _batsmenList->retain();
    _bowlersList = eng::Array::create();
    _bowlersList->retain();

    eng::Array* members = teamData->getAllPlayers();
    eng::Array* bowlers = teamData->getBowlers();
    const size_t memberCount = addPlayers(members, _batsmenList, levelNumber);
    const size_t bowlerCount = addPlayers(bowlers, _bowlersList, levelNumber);
    // The two record arrays are released here once the players are built, so they must not be used
    // below.
    eng::safeRelease(members);
    eng::safeRelease(bowlers);
    // The counts are of records, not of players made: 11 records that yield 10 players make this
    // false.
    return _batsmenList->count() == memberCount && _bowlersList->count() == bowlerCount;
}
