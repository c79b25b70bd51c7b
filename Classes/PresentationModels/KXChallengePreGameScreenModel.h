/*
 * Carries one suggested upgrade to the screen: whom to upgrade, in which attribute, at what cost,
 * and the shot and message that go with it. The values are set once through create and have no
 * setters, so a different suggestion needs a new model.
 */
#pragma once
// The upgrade suggested to the player before a challenge.
#include <string>

#include "Classes/TeamManager/PlayerEnums.h"
#include "engine/Ref.h"

class CPlayerData;

class KXChallengePreGameScreenModel : public eng::Ref {
public:
    static KXChallengePreGameScreenModel* create(const std::string& message, CPlayerData* player,
                                                 AttributeType attribute, unsigned cost, const std::string& shot) {
        // The lambda is written inside the class, so it may call the private init.
        return eng::create<KXChallengePreGameScreenModel>(
            [&](KXChallengePreGameScreenModel* m) { return m->init(message, player, attribute, cost, shot); });
    }

    // Not retained: the team data owns the player.
    virtual CPlayerData* getPlayerToUpgrade() const { return _player; }
    virtual AttributeType getAttributeToUpgrade() const { return _attribute; }
    virtual std::string getMotivationMessage() const { return _message; }
    virtual unsigned getUpgradeCost() const { return _cost; }
    virtual std::string getShotToUnlock() const { return _shot; }
    // "Upgrade <first name>'s <attribute> now!"
    std::string getUpgradeMessage() const;

private:
    friend struct eng::Construction;
    // Private, so that a model comes from create and has been through init before use.
    KXChallengePreGameScreenModel() = default;
    bool init(const std::string& message, CPlayerData* player, AttributeType attribute, unsigned cost,
              const std::string& shot);

    // Held as a bare pointer and possibly null, so test it before use.
    CPlayerData* _player = nullptr;
    AttributeType _attribute = ATTRIBUTE_TYPE_TIMING;
    std::string _message;
    unsigned _cost = 0;
    std::string _shot;
};
