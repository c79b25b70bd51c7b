// The router's rows of the ads screen.
#include "Classes/KXShellControllerNavigation.h"

namespace {

// The ads screen reports its end as its own action; it is closed like any screen.
ScreenName adsScreenDone(KXShellController&, const NavigationPress&, PushFlags) { return SCREEN_CLOSE; }

}  // namespace

void addAdsNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({SCREEN_ADS, SCREEN_NONE, kOverCurrent, &adsScreenDone});
}
