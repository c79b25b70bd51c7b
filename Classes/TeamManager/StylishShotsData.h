#pragma once
// The stylish shots of each featured batsman, in unlock order.
#include <string>

#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/DataTree.h"

class StylishShotsData : public eng::Ref {
public:
    static StylishShotsData* create(eng::Dictionary* document);
    ~StylishShotsData() override;

    // True even when one batsman's list is missing; his shots are then "".
    bool init(eng::Dictionary* document);
    // No reference added; null for a batsman who is not featured.
    eng::Array* getPlayerStylishShotsArray(UserPlayerType type) const;
    // The shot unlocked at shot level 1, 2, ...; "" when there is none.
    std::string getStylishShotAtLevel(unsigned level, UserPlayerType type) const;
    // The id a shot stored under an earlier id of the packaged lists goes by
    // now (saves made before the lists took the named ids keep those); any
    // other id as it is.
    static std::string currentShotId(const std::string& storedId);

private:
    friend struct eng::Construction;
    StylishShotsData() = default;

    eng::Array* _orselShots = nullptr;
    eng::Array* _tavinShots = nullptr;
};
