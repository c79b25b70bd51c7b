#pragma once
// Chooses the attribute upgrade offered before a challenge: which of the two
// featured batsmen, and which of his four attributes.
#include <cstdint>

#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/DataTree.h"

class CPlayerData;

class KXUpsellPromptManager : public eng::Ref {
public:
    // The user team's own players array; it outlives the manager and is not retained.
    static KXUpsellPromptManager* create(eng::Array* players);
    ~KXUpsellPromptManager() override = default;

    bool init(eng::Array* players);

    // The batsman flagged as upgraded last, else the weaker one.
    CPlayerData* getPlayerToUpgrade() const;
    // Lower weakest attribute first, then lower total; a full tie goes by one random bit.
    CPlayerData* getPlayerWithMinimumSkill() const;
    // The attribute to offer (the weakest, power first), or 0 when all are at the top.
    int getSkillToUpgrade(CPlayerData* player) const;
    unsigned calculateOverallSkills(CPlayerData* player) const;
    int32_t getMinimumAttributeValue(CPlayerData* player) const;

private:
    friend struct eng::Construction;
    KXUpsellPromptManager() = default;
    static long randomNumber();
    CPlayerData* featuredBatsman(size_t index) const;

    eng::Array* _players = nullptr;
};
