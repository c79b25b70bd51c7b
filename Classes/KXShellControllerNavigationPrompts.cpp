// The router's rows of the prompts: the daily bonus collected, the permission
// explanations answered, the ratings prompt's rate button and the
// partnership-unlocked splash, which leads on to the endless pre-game screen.
#include "Classes/KXShellController.h"
#include "Classes/KXShellControllerNavigation.h"
#include "Classes/Managers/StoreLinkSettings.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

ScreenName dailyBonusCollected(KXShellController& shell, const NavigationPress& press, PushFlags) {
    eng::log("KXShellController:: Daily Bonus is collected. Saving timeStamps");
    shell.scheduleDailyBonusNotification();
    // The time stamps were stored with the credit, at the press: a kill
    // during the flight must not offer the bonus again.
    shell.closeOverlay(press.source);
    // The chain still sees the first bonus as the first: the setting changes after it.
    shell.showRationaleDialog(0);
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kFirstTimeDailyBonus, false);
    settings->flush();
    shell.setIsDailyBonusCollectedInThisSession(true);
    return SCREEN_NONE;
}

ScreenName partnershipSplashDone(KXShellController& shell, const NavigationPress& press, PushFlags) {
    shell.closeOverlay(press.source);
    return SCREEN_INFINITE_PRE_GAME;
}

ScreenName notificationExplained(KXShellController& shell, const NavigationPress& press, PushFlags) {
    shell.logFlurryEvent("IOS_Notification_Permission_Dialog_Shown", nullptr, false);
    KX::Helper::askPermission();
    shell.closeOverlay(press.source);
    shell.showRationaleDialog(0);
    return SCREEN_NONE;
}

ScreenName permissionsExplained(KXShellController& shell, const NavigationPress& press, PushFlags) {
    KX::Helper::askPermission();
    shell.closeOverlay(press.source);
    shell.showRationaleDialog(0);
    return SCREEN_NONE;
}

ScreenName rateTheApp(KXShellController& shell, const NavigationPress& press, PushFlags) {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kRateButtonPressed, true);
    settings->flush();
    shell.closeOverlay(press.source);
    const int category = KX::Helper::getOSVersionCategory();
    if (category == 0) {
        eng::log("Unknown System Version");
        return SCREEN_NONE;
    }
    const std::string link = StoreLinkSettings::getInstance()->getRatingPromptLink(category);
    if (!link.empty()) KX::Helper::openAppStore(link);
    return SCREEN_NONE;
}

}  // namespace

void addPromptsNavigationRoutes(NavigationRoutes& routes) {
    routes.push_back({SCREEN_DAILY_BONUS, SCREEN_NONE, kOverCurrent, &dailyBonusCollected});
    routes.push_back({SCREEN_NOTIFICATION_EXPLANATION, SCREEN_NONE, kOverCurrent, &notificationExplained});
    routes.push_back({SCREEN_ANDROID_PERMISSIONS_RATIONALE, SCREEN_NONE, kOverCurrent, &permissionsExplained});
    routes.push_back({SCREEN_RATINGS_PROMPT, SCREEN_NONE, kOverCurrent, &rateTheApp});
    routes.push_back({SCREEN_PARTNERSHIP_UNLOCKED, SCREEN_NONE, kOverCurrent, &partnershipSplashDone});
}
