// The router's rows of the leaderboards and the prizes.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/PresentationModels/KXLeaderboardPresentationModel.h"
#include "KX-Common/Analytics/KXFlurryWrapper.h"

namespace {

ScreenName openLeaderboards(KXShellController& shell, const NavigationPress&, PushFlags push) {
    // Unlike the other first-occurrence events, the first one carries the parameters.
    if (KXFlurryWrapper::getInstance()->isEventAvailable("First_Tap_Leaderboard"))
        shell.logFlurryEvent("First_Tap_Leaderboard", shell.getParamsDictForFlurryEvents(), false);
    else
        shell.logFlurryEvent("Tap_Leaderboard", nullptr, false);
    // The presentation model is requested anew for each press and handed over in the arguments, so
    // no model is kept here between openings.
    shell.openOverlay(SCREEN_LEADERBOARD, LeaderboardArguments{KXLeaderboardPresentationModel::create()},
                      push.replaceTop, push.hideOthers);
    return SCREEN_NONE;
}

// The tap is logged before the screen opens; the press and its flags then pass unchanged to
// openPlainScreen.
ScreenName openPrizes(KXShellController& shell, const NavigationPress& press, PushFlags push) {
    logFirstOrRepeatBare(shell, "First_Tap_Prizes", "Tap_Prizes");
    return openPlainScreen(shell, press, push);
}

}  // namespace

// Both rows match from any source and hide the screens beneath. The flags given here reach the
// handlers as their push argument.
void addLeaderboardNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({kAnySource, SCREEN_LEADERBOARD, kHideOthers, &openLeaderboards});
    routes.push_back({kAnySource, SCREEN_PRIZE, kHideOthers, &openPrizes});
}
