#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "KX-Common/Utilities/support.h"

KXChallengePreGameScreenModel* KXChallengePreGameScreenModel::create(const std::string& message, CPlayerData* player,
                                                                     AttributeType attribute, unsigned cost,
                                                                     const std::string& shot) {
    return eng::create<KXChallengePreGameScreenModel>(&KXChallengePreGameScreenModel::initialize, message, player,
                                                      attribute, cost, shot);
}

void KXChallengePreGameScreenModel::initialize(const std::string& message, CPlayerData* player, AttributeType attribute,
                                               unsigned cost, const std::string& shot) {
    _motivationMessage = message;
    _playerToUpgrade = player;
    _attributeToUpgrade = attribute;
    _upgradeCost = cost;
    _shotToUnlock = shot;
}

std::string KXChallengePreGameScreenModel::getUpgradeMessage() const {
    const char* batsman =
        (_playerToUpgrade && _playerToUpgrade->getPlayerType() == USER_PLAYER_TYPE_ORSEL) ? "Orsel" : "Tavin";
    const char* attribute = "";
    switch (_attributeToUpgrade) {
        case ATTRIBUTE_TYPE_TIMING:
            attribute = "Timing";
            break;
        case ATTRIBUTE_TYPE_POWER:
            attribute = "Power";
            break;
        case ATTRIBUTE_TYPE_SPEED:
            attribute = "Speed";
            break;
        case ATTRIBUTE_TYPE_STYLE:
            attribute = "Style";
            break;
    }
    char text[128];
    std::snprintf(text, sizeof text, "Upgrade %s's %s now!", batsman, attribute);
    return text;
}
