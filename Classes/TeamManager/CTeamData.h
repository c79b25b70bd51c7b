#pragma once
// One team of a team document: identity, names, kit colours, its players
// split into batsmen and bowlers, and its endless-mode records.
#include <string>

#include "engine/DataTree.h"

class CTeamStats;
class MatchEndData;

class CTeamData : public eng::Ref {
public:
    // Built from a deep copy of the entry, so the team owns everything it reads.
    static CTeamData* create(eng::Dictionary* entry);
    ~CTeamData() override;

    bool initializeTeamData(eng::Dictionary* entry);

    std::string getTeamId() const { return _id; }
    std::string getShortName() const { return _shortName; }
    std::string getFullName() const { return _fullName; }
    std::string getCap() const { return _cap; }
    std::string getPads() const { return _pads; }
    std::string getPants() const { return _pants; }
    std::string getPantsSide() const { return _pantsSide; }
    std::string getTorso() const { return _torso; }
    std::string getTorsoTop() const { return _torsoTop; }
    std::string getTorsoSide() const { return _torsoSide; }
    std::string getSleeves() const { return _sleeves; }
    std::string getHair() const { return _hair; }
    std::string getSkin() const { return _skin; }

    // No reference added.
    CTeamStats* getTeamStats() const { return _teamStats; }
    eng::Array* getPlayersArray() const { return _players; }
    // New arrays of the same players, each with one reference the caller releases.
    eng::Array* getAllPlayers() const;
    eng::Array* getBatsmen() const;
    eng::Array* getBowlers() const;

    // Stable order by the integer value of each bowler's bowling order.
    void sortBowlersArray();
    void updateTeamStatsAtMatchEnd(MatchEndData* endData);
    // New autoreleased team entry.
    eng::Dictionary* toDictionary() const;

private:
    friend struct eng::Construction;
    friend class CTeamDataManager;
    CTeamData() = default;
    // As create, but the team takes the entry itself: for an entry of a
    // document that nothing else keeps, where a deep copy would only cost.
    static CTeamData* createOwning(eng::Dictionary* entry);

    // The thirteen texts of a team entry, in reading order.
    struct TextField {
        const char* key;
        std::string CTeamData::*field;
    };
    static const TextField kTextFields[13];

    std::string _id;
    std::string _shortName;
    std::string _fullName;
    std::string _pads;
    std::string _pants;
    std::string _pantsSide;
    std::string _cap;
    std::string _torso;
    std::string _torsoTop;
    std::string _torsoSide;
    std::string _sleeves;
    std::string _skin;
    std::string _hair;
    eng::Array* _players = nullptr;
    eng::Array* _bowlers = nullptr;
    eng::Array* _batsmen = nullptr;
    CTeamStats* _teamStats = nullptr;
};
