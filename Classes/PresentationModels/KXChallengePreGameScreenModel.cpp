/*
 * Stores the suggested upgrade as given and words the sentence that advertises it. The sentence is
 * put together on request from the stored player and attribute; the cost, shot and motivation
 * message play no part in it.
 */
#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"

#include "Classes/TeamManager/CPlayerData.h"
#include "engine/String.h"

bool KXChallengePreGameScreenModel::init(const std::string& message, CPlayerData* player, AttributeType attribute,
                                         unsigned cost, const std::string& shot) {
    _message = message;
    _player = player;
    _attribute = attribute;
    _cost = cost;
    _shot = shot;
    return true;
}

std::string KXChallengePreGameScreenModel::getUpgradeMessage() const {
    // A null player, like any type other than Orsel's, reads as "Tavin". Orsel with the power
    // attribute gives "Upgrade Orsel's Power now!".
    const char* name = _player && _player->getPlayerType() == USER_PLAYER_TYPE_ORSEL ? "Orsel" : "Tavin";
    const char* attribute = "";
    switch (_attribute) {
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
        default:
            break;
    }
    return eng::String::createWithFormat("Upgrade %s's %s now!", name, attribute)->getText();
}
