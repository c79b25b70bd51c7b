// The router's rows of the attributes: the attributes screen, the attribute
// achievements, the upsell before a challenge, and the unlocked-shot and
// locked-shot popups opened with the stylish-shot dictionary
// {"player_data", "unlocked_shot_index" | "shot_index"}.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/PresentationModels/KXChallengePreGameScreenModel.h"
#include "Classes/TeamManager/CPlayerData.h"
#include "Classes/TeamManager/CTeamData.h"
#include "Classes/TeamManager/CTeamDataManager.h"
#include "Classes/TeamManager/KXAttributesController.h"
#include "Classes/UserDataManager/CUserData.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// The batsman and the skill level a stylish-shot dictionary names; false,
// with a log line, when the data is of another kind or lacks either.
bool readShotData(const NavigationData& data, const char* indexKey, CPlayerData*& player, unsigned& index) {
    // A null dictionary here means that the press carried data of another kind, so both lookups
    // are skipped and the check below refuses the press.
    eng::Dictionary* dictionary = data.dictionary();
    player = dictionary ? dictionary->get<CPlayerData>("player_data") : nullptr;
    eng::String* value = dictionary ? dictionary->get<eng::String>(indexKey) : nullptr;
    if (!player || !value) {
        eng::log("KXShellController::UIButtonPressedCallback: the shot popup needs a batsman and \"%s\"", indexKey);
        return false;
    }
    // The index is written only on success, while the player may be set even when the index is
    // missing. Callers must use neither unless the result is true.
    index = value->uintValue();
    return true;
}

// Looks the name up by the batsman's type and the shot index, and gives an empty text when the
// shell has no attributes controller. It reads the player without a check, so callers pass one
// that readShotData has accepted.
std::string shotName(KXShellController& shell, CPlayerData* player, unsigned index) {
    KXAttributesController* attributes = shell.getAttributesController();
    return attributes ? attributes->getUnlockedShot(player->getPlayerType(), index) : std::string();
}

// The upsell before a challenge; it offers a bundle when the player cannot
// pay for the upgrade but could buy the dollars.
ScreenName openAttributeUpsell(KXShellController& shell, const NavigationPress&, PushFlags push) {
    // Without the pre-match model there is no upgrade cost to compare or show, so nothing opens.
    KXChallengePreGameScreenModel* model = shell.getScreenModelForPreMatch();
    if (!model) return SCREEN_NONE;
    CUserData* save = saveOf(shell);
    // A missing save counts as zero dollars, so any upgrade that costs something then leads to the
    // bundle search.
    const unsigned dollars = save ? save->getUserDollarAmount() : 0;
    KXDollarPurchaseCellViewModel* offer = nullptr;
    // The comparison is strict: with 500 dollars and a cost of 500 no bundle is looked up, with
    // 300 dollars one is, but only while online. In the other cases the offer stays null and the
    // upsell opens without it.
    if (dollars < model->getUpgradeCost() && KX::Helper::isInternetConnected()) {
        offer =
            shell.getBundleModelForUpsell(shell.loadCurrencyData(shell.loadIAPDiscountBundleData()),
                                          shell.loadCurrencyData(shell.loadIAPBundleData()), model->getUpgradeCost());
    }
    shell.openOverlay(SCREEN_ATTRIBUTE_UPSELL, AttributeUpsellArguments{selectedChallenge(shell), model, offer},
                      push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

// Opens nothing itself. It names the destination whose own row below holds
// openAchievementUnlocked, and that handler needs the batsman and the "unlocked_shot_index" in the
// press data.
ScreenName shotUnlocked(KXShellController&, const NavigationPress&, PushFlags) { return SCREEN_ACHIEVEMENT_UNLOCKED; }

ScreenName openAttributes(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    shell.logFlurryEvent("Tap_Attributes", shell.getParamsDictForFlurryEvents(), false);
    CTeamDataManager* teams = shell.getTeamDataControllerObject();
    CTeamData* team = teams ? teams->getUserTeamData() : nullptr;
    KXAttributesController* attributes = shell.getAttributesController();
    AttributesArguments arguments;
    // Each missing source leaves a null in the arguments, and the screen is opened all the same.
    arguments.players = team ? team->getPlayersArray() : nullptr;
    arguments.costs = attributes ? attributes->getAttributesCostsData() : nullptr;
    arguments.shots = attributes ? attributes->getStylishShotsData() : nullptr;
    // The home screen's batsman buttons send the short name of the batsman shown on page 2.
    eng::String* name = press.data.engineString();
    const std::string* text = press.data.text();
    // The name can come as an engine string or as plain text, so both forms are compared. No data,
    // or any other name, gives page 1.
    arguments.page = (name && name->compare("T.Mentry") == 0) || (text && *text == "T.Mentry") ? 2 : 1;
    shell.openOverlay(SCREEN_ATTRIBUTES, arguments, push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

ScreenName openAchievementUnlocked(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    CPlayerData* player = nullptr;
    unsigned index = 0;
    if (!readShotData(press.data, "unlocked_shot_index", player, index)) return SCREEN_NONE;
    shell.openOverlay(SCREEN_ACHIEVEMENT_UNLOCKED,
                      AchievementUnlockedArguments{player->getPlayerType(), shotName(shell, player, index)},
                      push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

ScreenName openLockedShot(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    CPlayerData* player = nullptr;
    unsigned index = 0;
    if (!readShotData(press.data, "shot_index", player, index)) return SCREEN_NONE;
    // The points are signed, so a negative total is raised to 0 before the cast; -5 cast directly
    // would become 4294967291.
    const int32_t points = player->getOverallAttributePoints();
    // The third argument is derived from the index alone: shot index 3 gives 60, and index 0 gives
    // 0.
    shell.openOverlay(
        SCREEN_ATTRIBUTES_LOCKED_SHOT,
        LockedShotArguments{shotName(shell, player, index), points > 0 ? static_cast<unsigned>(points) : 0, index * 20},
        push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

}  // namespace

// The first two rows are keyed by the screen that was pressed and name no destination; the others
// accept any source and are keyed by the screen to open. A handler that returns a screen name
// relies on a row of the second kind.
void addAttributesNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({SCREEN_ATTRIBUTE_UPSELL, SCREEN_NONE, kOverCurrent, &shotUnlocked});
    routes.push_back({SCREEN_ATTRIBUTES_PAGE, SCREEN_NONE, kOverCurrent, &shotUnlocked});
    routes.push_back({kAnySource, SCREEN_ATTRIBUTES, kHideOthers, &openAttributes});
    routes.push_back({kAnySource, SCREEN_ATTRIBUTE_UPSELL, kHideOthers, &openAttributeUpsell});
    routes.push_back({kAnySource, SCREEN_ATTRIBUTES_ACHIEVEMENT, kHideOthers, &openPlainScreen});
    routes.push_back({kAnySource, SCREEN_ACHIEVEMENT_UNLOCKED, kOverCurrent, &openAchievementUnlocked});
    routes.push_back({kAnySource, SCREEN_ATTRIBUTES_LOCKED_SHOT, kOverCurrent, &openLockedShot});
}
