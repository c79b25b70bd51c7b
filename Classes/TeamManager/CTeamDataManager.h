#pragma once
// Every team of the packaged teams document and the player's own team, which
// it writes back to the writable path.
#include <string>

#include "engine/DataTree.h"

class CTeamData;

class CTeamDataManager {
public:
    // Loads both documents and builds the teams; failures are logged.
    CTeamDataManager();
    CTeamDataManager(const CTeamDataManager&) = delete;
    CTeamDataManager& operator=(const CTeamDataManager&) = delete;
    virtual ~CTeamDataManager();

    // No reference added.
    virtual CTeamData* getUserTeamData() const { return _userTeam; }

    // Searches the document's teams only, never the user team. The flag is unused.
    CTeamData* getTeamById(const char* id, bool flag = false) const;
    CTeamData* getTeamById(const std::string& id, bool flag = false) const;
    CTeamData* getTeamByShortName(const char* shortName, bool flag = false) const;
    CTeamData* getTeamByShortName(const std::string& shortName, bool flag = false) const;
    unsigned getTotalNumberOfTeams(bool flag = false) const;
    CTeamData* getOpponentTeamForEndlessPartnership() const;

    // Writes the user team to "userTeamData.json" on the writable path.
    void saveUserTeam();

    // The "team" array of a packaged document; null when it cannot be read.
    eng::Array* parseTeamDataJSON(const char* name);
    bool initializeTeamManager(eng::Array* teams, eng::Dictionary* userTeamEntry);

private:
    // With `owning`, the teams take the entries themselves (documents read
    // for them alone) instead of deep copies.
    bool initializeTeams(eng::Array* teams, eng::Dictionary* userTeamEntry, bool owning);
    eng::Array* _allTeams = nullptr;
    CTeamData* _userTeam = nullptr;
};
