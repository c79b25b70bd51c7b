// The router's rows of the currency store and the rewarded-video offer.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

namespace {

// What a watched video pays through the reward confirmation popup.
constexpr unsigned kVideoReward = 200;

// The store opens first, filled with the plain bundle data rather than the discount bundles; the
// first-home-screen event follows and has no effect on what is shown.
ScreenName openStore(KXShellController& shell, const NavigationPress&, PushFlags push) {
    logFirstOrRepeat(shell, "First_Home_Screen_Tap_coins", "Home_Screen_Tap_coins");
    shell.openOverlay(SCREEN_DOLLAR_PURCHASE,
                      DollarPurchaseArguments{shell.loadCurrencyData(shell.loadIAPBundleData())}, push.replaceTop,
                      push.hideOthers);
    KXCommonController* common = KXCommonController::getInstance();
    // The flag is cleared as soon as it is read as set, so a second visit to the store does not
    // log "First_Homescreen" again.
    if (common->isFirstHomeScreen()) {
        common->clearFirstHomeScreenFlag();
        eng::Dictionary* parameters = common->getNanoFirebaseParamsDictionary(false, false);
        parameters->setObject(eng::String::create("Tap_Coins"), "Action");
        GameManager::sharedGameManager()->_logEvent("First_Homescreen", parameters);
    }
    return SCREEN_NONE;
}

// The amount is fixed at 200 and does not come from the press, whose data is ignored. Nothing is
// credited here; the handler only opens the popup.
ScreenName openRewardConfirmation(KXShellController& shell, const NavigationPress&, PushFlags push) {
    shell.openOverlay(SCREEN_REWARD_CONFIRMATION, RewardConfirmationArguments{kVideoReward, false, true},
                      push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

}  // namespace

// The store hides the screens beneath it, while the reward popup is laid over the current one.
void addStoreNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({kAnySource, SCREEN_DOLLAR_PURCHASE, kHideOthers, &openStore});
    routes.push_back({kAnySource, SCREEN_REWARD_CONFIRMATION, kOverCurrent, &openRewardConfirmation});
}
