/*
 * Loads the user team and the packaged teams at construction, serves lookups among the packaged
 * ones, and saves the user team on request. The constructor picks the user document, falls back to
 * the packaged one if the saved copy is damaged, and passes both documents to initializeTeams,
 * which replaces whatever was held before. The manager keeps one reference to the user team and
 * one to the team array; the pointers it returns carry none, so they are good only while the
 * manager keeps those teams.
 */
#include "Classes/TeamManager/CTeamDataManager.h"

#include "Classes/TeamManager/CTeamData.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Log.h"

namespace {
const char* const kUserTeamFile = "userTeamData.json";
const char* const kTeamsFile = "teamData.json";
}  // namespace

CTeamDataManager::CTeamDataManager() {
    // The user team's saved copy wins over the packaged default.
    eng::Dictionary* userTeamEntry = parseJSONFileAsDict(kUserTeamFile, kUserTeamFile);
    // Only a saved file can count as damaged; if the packaged team fails to read, the assert below
    // reports it. A saved file that parses but has no "players" array is treated as damaged too.
    if (doesFileExist(kUserTeamFile, true) && (!userTeamEntry || !userTeamEntry->get<eng::Array>("players"))) {
        // A saved team that does not read would leave no team and no match on
        // every start: its bytes are kept aside and the packaged team used.
        const std::string sideName = keepDamagedFileAside(kUserTeamFile);
        // With an empty name the packaged team is not loaded and the entry stays as it was read;
        // if that was null, the assert below reports it.
        if (!sideName.empty()) {
            eng::log(
                "ERROR: CTeamDataManager: the saved \"%s\" could not be read. It is kept as \"%s\" and the packaged "
                "team is used.\n",
                kUserTeamFile, sideName.c_str());
            userTeamEntry = parseJSONFileAsDict(kUserTeamFile, "");
        }
    }
    eng::Array* teams = parseTeamDataJSON(kTeamsFile);
    if (!userTeamEntry || !teams) ENG_ASSERT(false, "FATAL ERROR: Failed to parse teamData.json or userTeamData.json.");
    // The documents were read for the teams alone: they own them without copies.
    if (!initializeTeams(teams, userTeamEntry, true))
        ENG_ASSERT(false, "FATAL ERROR: Failed to initialize TeamManager.");
}

CTeamDataManager::~CTeamDataManager() {
    eng::safeRelease(_allTeams);
    eng::safeRelease(_userTeam);
}

eng::Array* CTeamDataManager::parseTeamDataJSON(const char* name) {
    if (!name) {
        eng::log("ERROR: Invalid input argument passed to CTeamDataManager::parseTeamDataJSON.\n");
        return nullptr;
    }
    // Packaged only: a downloaded copy of the teams is never used.
    eng::Dictionary* document = parseJSONFileAsDict(name, "");
    if (!document) {
        ENG_ASSERT(false, "FATAL ERROR: Failed to parse teamData.json");
        return nullptr;
    }
    // No reference is added to the array, so a caller that wants to keep it has to retain it.
    return document->get<eng::Array>("team");
}

// Deep copies are made here because the caller may go on using or changing its documents.
bool CTeamDataManager::initializeTeamManager(eng::Array* teams, eng::Dictionary* userTeamEntry) {
    return initializeTeams(teams, userTeamEntry, false);
}

bool CTeamDataManager::initializeTeams(eng::Array* teams, eng::Dictionary* userTeamEntry, bool owning) {
    if (!teams || !userTeamEntry) {
        eng::log("ERROR: Invalid input argument(s) passed to CTeamDataManager::initializeTeamManager\n");
        return false;
    }
    // Both kinds of build return null for a null entry, which is what the dynamic_cast below
    // yields for an element that is no dictionary.
    auto build = [owning](eng::Dictionary* entry) {
        return owning ? CTeamData::createOwning(entry) : CTeamData::create(entry);
    };
    // Built before anything is released, so a failure here leaves the previous user team and team
    // list in place.
    CTeamData* userTeam = build(userTeamEntry);
    if (!userTeam) {
        eng::log("ERROR: CTeamDataManager::initializeTeamManager failed to initialize the user TeamData object.\n");
        return false;
    }
    userTeam->retain();
    eng::safeRelease(_userTeam);
    _userTeam = userTeam;

    eng::safeRelease(_allTeams);
    _allTeams = eng::Array::create();
    _allTeams->retain();
    for (eng::Ref* object : *teams) {
        CTeamData* team = build(dynamic_cast<eng::Dictionary*>(object));
        if (team) _allTeams->addObject(team);
    }
    // A false result does not undo the load. If one of three entries is no dictionary, the user
    // team and the two good teams stay in use, and only the count of 2 against 3 reports the loss.
    if (_allTeams->count() != teams->count()) {
        eng::log(
            "ERROR: CTeamDataManager::initializeTeamManager failed to initialize the arrays of TeamData objects.\n");
        return false;
    }
    return true;
}

CTeamData* CTeamDataManager::getTeamById(const char* id, bool) const {
    // Checked first because comparing a std::string with a null pointer is undefined.
    if (!id) {
        eng::log("ERROR: Invalid input argument passed to CTeamDataManager::getTeamById.\n");
        return nullptr;
    }
    if (!_allTeams) return nullptr;
    for (eng::Ref* object : *_allTeams) {
        auto* team = static_cast<CTeamData*>(object);
        // The match is exact and case-sensitive, and with duplicate ids the first team in document
        // order wins.
        if (team->getTeamId() == id) return team;
    }
    return nullptr;
}

CTeamData* CTeamDataManager::getTeamById(const std::string& id, bool flag) const {
    return getTeamById(id.c_str(), flag);
}

CTeamData* CTeamDataManager::getTeamByShortName(const char* shortName, bool) const {
    if (!shortName) {
        eng::log("ERROR: Invalid input argument passed to CTeamDataManager::getTeamByShortName.\n");
        return nullptr;
    }
    if (!_allTeams) return nullptr;
    for (eng::Ref* object : *_allTeams) {
        auto* team = static_cast<CTeamData*>(object);
        // Short names are not checked for uniqueness on loading; as with ids, the first match is
        // returned.
        if (team->getShortName() == shortName) return team;
    }
    return nullptr;
}

CTeamData* CTeamDataManager::getTeamByShortName(const std::string& shortName, bool flag) const {
    return getTeamByShortName(shortName.c_str(), flag);
}

// Counts the teams that were built, without the user team and without entries that were skipped.
unsigned CTeamDataManager::getTotalNumberOfTeams(bool) const {
    return _allTeams ? static_cast<unsigned>(_allTeams->count()) : 0u;
}

CTeamData* CTeamDataManager::getOpponentTeamForEndlessPartnership() const {
    // Chosen by position alone: reordering the "team" array of the document changes the opponent.
    return _allTeams ? static_cast<CTeamData*>(_allTeams->getFirstObject()) : nullptr;
}

void CTeamDataManager::saveUserTeam() {
    if (!_userTeam) {
        eng::log("ERROR: Can't save user team data because user team object is not present at the moment.");
        return;
    }
    // The entry is built now, on the calling side, so the write that follows later works from the
    // team as it stood at this call.
    eng::Dictionary* entry = _userTeam->toDictionary();
    if (!entry) {
        eng::log(
            "ERROR: CTeamDataManager::saveUserTeam failed to convert the user team model object into a dictionary");
        return;
    }
    // Asked of the writer thread, in order with the save: an upgrade's step
    // still reaches its file before the charge reaches the save.
    writeDataToJSONFileLater(entry, kUserTeamFile, "writeDataToJSONFile", [](bool written, int) {
        // The method has returned by the time the outcome is known, so a failed write shows up
        // only in the log. The callback captures nothing and does not depend on the manager still
        // existing.
        if (!written) eng::log("ERROR: CTeamDataManager::saveUserTeam failed to save the user team to the json file.");
    });
}
