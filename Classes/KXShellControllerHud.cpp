// The HUD-visibility callback, the upgrade suggested before a challenge and
// the analytics parameters common to the shell's events.
#include "Classes/KXShellController.h"
#include "Classes/Managers/KXUpsellPromptManager.h"
#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/Screens/Widgets/KXCurrencyHUDController.h"
#include "Classes/TeamManager/AttributesCostsData.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/TeamManager/StylishShotsData.h"
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "engine/String.h"

// Connects the shell to the currency display and prepares the upgrade suggestion shown before a
// challenge, along with the parameters sent with analytics events. Visibility requests are passed
// on to the display once it exists; the screen name plays no part in them. The suggestion is put
// together from the prompt manager, which picks the batsman and the skill, and the attributes
// controller, which supplies costs and shots.
void KXShellController::handleHUDVisibility(bool show, bool rewardButtonVisible, ScreenName, bool buttonsEnabled) {
    // Before the set-up there is no display to show or hide.
    if (!_currencyHUDController) return;
    if (show)
        _currencyHUDController->showCurrencyHUD(rewardButtonVisible, buttonsEnabled);
    else
        _currencyHUDController->hideCurrencyHUD();
}

// Null means that there is nothing to suggest, and callers must expect it: a missing manager,
// batsman, skill or cost table each ends the search.
KXChallengePreGameScreenModel* KXShellController::getScreenModelForPreMatch() {
    if (!_upsellPromptManager || !_attributesController) return nullptr;
    CPlayerData* batsman = _upsellPromptManager->getPlayerToUpgrade();
    if (!batsman) return nullptr;
    const int skill = _upsellPromptManager->getSkillToUpgrade(batsman);
    // Tested before the cast below, so only a positive number is turned into an attribute.
    if (skill <= 0) return nullptr;
    const auto attribute = static_cast<AttributeType>(skill);
    const int32_t lowest = _upsellPromptManager->getMinimumAttributeValue(batsman);
    AttributesCostsData* costs = _attributesController->getAttributesCostsData();
    StylishShotsData* shots = _attributesController->getStylishShotsData();
    if (!costs || !shots) return nullptr;
    // Uses the same scale of four points per level as the paid upgrade: a lowest value of 12 asks
    // for the cost at level 3. A negative value is raised to 0 first, as the unsigned cast would
    // turn it into a huge level.
    const unsigned cost = costs->getSkillUpgradeCost(static_cast<unsigned>(lowest > 0 ? lowest : 0) / 4, attribute);
    eng::Dictionary* unlocked = batsman->getUnlockedShots();
    // Aims at the next shot: with two unlocked it asks for level 3, and with no dictionary for
    // level 1.
    const unsigned shotLevel = 1 + (unlocked ? static_cast<unsigned>(unlocked->count()) : 0);
    return KXChallengePreGameScreenModel::create("You need to be on top of your game", batsman, attribute, cost,
                                                 shots->getStylishShotAtLevel(shotLevel, batsman->getPlayerType()));
}

// The dictionary is created even without a save, and the count is then sent as "0".
eng::Dictionary* KXShellController::getParamsDictForFlurryEvents() {
    CUserData* save = _userDataManager ? _userDataManager->getUserData() : nullptr;
    eng::Dictionary* parameters = eng::Dictionary::create();
    parameters->setObject(eng::String::createWithFormat("%u", save ? save->getUnlockedChallengesCount() : 0),
                          "level_complete");
    return parameters;
}

void KXShellController::logNotificationPermissionAcceptedEvent() {
    logFlurryEvent("IOS_Notification_Permission_Accepted", nullptr, false);
}
