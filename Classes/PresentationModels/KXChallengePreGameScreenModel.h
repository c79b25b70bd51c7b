#pragma once
// The upgrade suggested before a challenge: which batsman, which attribute,
// what it costs and the shot it unlocks.
#include <string>

#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/Ref.h"

class CPlayerData;

class KXChallengePreGameScreenModel : public eng::Ref {
public:
    static KXChallengePreGameScreenModel* create(const std::string& message, CPlayerData* player,
                                                 AttributeType attribute, unsigned cost, const std::string& shot);

    virtual CPlayerData* getPlayerToUpgrade() const { return _playerToUpgrade; }
    virtual AttributeType getAttributeToUpgrade() const { return _attributeToUpgrade; }
    virtual std::string getMotivationMessage() const { return _motivationMessage; }
    virtual unsigned getUpgradeCost() const { return _upgradeCost; }
    virtual std::string getShotToUnlock() const { return _shotToUnlock; }

    // "Upgrade <batsman>'s <attribute> now!"
    std::string getUpgradeMessage() const;

private:
    friend struct eng::Construction;
    KXChallengePreGameScreenModel() = default;
    void initialize(const std::string& message, CPlayerData* player, AttributeType attribute, unsigned cost,
                    const std::string& shot);

    // Owned by the team data manager, which outlives every screen.
    CPlayerData* _playerToUpgrade = nullptr;
    AttributeType _attributeToUpgrade = ATTRIBUTE_TYPE_TIMING;
    std::string _motivationMessage;
    unsigned _upgradeCost = 0;
    std::string _shotToUnlock;
};
