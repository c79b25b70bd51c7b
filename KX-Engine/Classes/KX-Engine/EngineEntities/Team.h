#pragma once
// One side of a match: a Player for every member in batting order, and a
// further Player for every bowler in bowling order.
#include "engine/DataTree.h"

class CTeamData;

class Team : public eng::Ref {
public:
    static Team* create(CTeamData* teamData, unsigned levelNumber);
    ~Team() override;

    eng::Array* getBatsmenList() const { return _batsmenList; }
    eng::Array* getBowlersList() const { return _bowlersList; }
    // Borrowed.
    CTeamData* getTeamDataModel() const { return _teamDataModel; }

    bool initialize(CTeamData* teamData, unsigned levelNumber);

private:
    friend struct eng::Construction;
    Team() = default;

    eng::Array* _batsmenList = nullptr;
    eng::Array* _bowlersList = nullptr;
    CTeamData* _teamDataModel = nullptr;
};
