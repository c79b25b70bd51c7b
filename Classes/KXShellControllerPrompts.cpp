// The prompts the shell offers when the player reaches the home screen or the
// challenge selection, at most one per call: the daily bonus, the publisher's
// permission step, the partnership-unlocked splash, the ratings prompt.
#include <string>

#include "Classes/KXShellController.h"
#include "Classes/LevelManager/CLevelData.h"
#include "Classes/LevelManager/CLevelDataManager.h"
#include "Classes/LevelManager/EndlessPartnershipData.h"
#include "Classes/Screens/UIOverlay.h"
#include "Classes/Screens/UIOverlaysManager.h"
#include "Classes/UserDataManager/KXDailyBonusDataController.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/LocalNotification.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

// In seconds, the unit of the clock value it is added to; 86400 makes one day.
constexpr int64_t kRatingsPromptInterval = 86400;
constexpr int kMostRatingsPrompts = 2;

// The screens that isPromptShowing looks for. A new prompt has to be added here as well, or
// another prompt could open on top of it.
constexpr ScreenName kPromptScreens[] = {SCREEN_DAILY_BONUS, SCREEN_NOTIFICATION_EXPLANATION,
                                         SCREEN_ANDROID_PERMISSIONS_RATIONALE, SCREEN_RATINGS_PROMPT,
                                         SCREEN_PARTNERSHIP_UNLOCKED};

// The overlay must not be null; isPromptShowing calls this only after its cast has succeeded.
bool isPrompt(const UIOverlay* overlay) {
    for (ScreenName prompt : kPromptScreens)
        if (overlay->getScreenName() == prompt) return true;
    return false;
}

}  // namespace

// Searches the whole overlay stack, not just its top, so a prompt covered by another screen still
// counts. Without an overlay manager the answer is false.
bool KXShellController::isPromptShowing() const {
    if (!_overlaysManager) return false;
    for (eng::Ref* object : *_overlaysManager->getOverLayArray())
        if (auto* overlay = dynamic_cast<UIOverlay*>(object); overlay && isPrompt(overlay)) return true;
    return false;
}

// Tries the prompts in a fixed order and returns at the first one that applies: daily bonus,
// permission step, partnership splash, ratings. The float parameter is not used, and direct
// callers pass 0.
void KXShellController::showRationaleDialog(float) {
    // At most one prompt at a time: the home screen and the challenge
    // selection both ask, and a prompt's own answer asks again after it closes.
    if (isPromptShowing()) return;
    if (_dailyBonusRules && _dailyBonusRules->shouldShowDailyBonusPopup()) {
        openDailyBonusPopup(0);
        return;
    }
    // On versions from Marshmallow on, the explanation comes first if the system asks for one.
    // Opening it sets _rationaleShown, which makes this condition false, so the next call goes on
    // to the splash and the ratings.
    if (shouldInitDorvexSDK()) {
        if (!KX::Helper::isPreMarshmallow()) {
            if (KX::Helper::shouldShowRationale()) {
                openPermissionsRationale();
                return;
            }
            // Returns without setting a flag, so the step stays pending: later calls stop here
            // again, and the splash and the ratings prompt wait until the permissions are granted.
            if (!KX::Helper::arePermissionsGranted()) {
                eng::log("KXShellController::showRationaleDialog - User has not granted permissions");
                return;
            }
        }
        // Set before the request is made, so a call that arrives while it is being answered does
        // not ask a second time.
        _permissionAsked = true;
        KX::Helper::askDorvexPermission();
        return;
    }
    if (shouldShowPartnershipUnlockedSplashScreen()) {
        showPartnershipUnlockedSplashScreen();
        return;
    }
    if (shouldShowRatingsPrompt()) openRatingsPrompt();
}

// True once the player has finished a first challenge or a first partnership, as long as neither
// the request nor the explanation has been marked as done.
bool KXShellController::shouldInitDorvexSDK() const {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    const bool played = settings->getBoolForKey(SettingsKeys::kCompletedFirstChallenge, false) ||
                        settings->getBoolForKey(SettingsKeys::kCompletedFirstPartnership, false);
    return played && !_permissionAsked && !_rationaleShown;
}

// The mark is set before the overlay opens, so shouldInitDorvexSDK is already false when the
// answer calls showRationaleDialog again.
void KXShellController::openPermissionsRationale() {
    _rationaleShown = true;
    openOverlay(SCREEN_ANDROID_PERMISSIONS_RATIONALE, ScreenArguments(), false, true);
}

bool KXShellController::shouldShowPartnershipUnlockedSplashScreen() const {
    // The default is true, so a missing setting counts as already shown. The splash can come only
    // after false has been stored under this key.
    if (eng::UserDefault::getInstance()->getBoolForKey(SettingsKeys::kPartnershipUnlocked, true)) return false;
    EndlessPartnershipData* endless = _levelDataManager ? _levelDataManager->getEndlessPartnershipData() : nullptr;
    // Zero stands for no unlocking challenge and also covers a missing level manager or missing
    // endless data. Past the next check the level manager is therefore known to exist.
    const unsigned challenge = endless ? endless->getPartnershipUnlockChallengeNo() : 0;
    if (challenge == 0) return false;
    // Levels are looked up by their id as text, so challenge 5 is searched for as "5".
    CLevelData* level = _levelDataManager->getLevelDataInfo(std::to_string(challenge));
    return level && level->isLevelUnlocked();
}

void KXShellController::showPartnershipUnlockedSplashScreen() {
    // Stored first, so the splash comes once whatever happens to it.
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setBoolForKey(SettingsKeys::kPartnershipUnlocked, true);
    settings->flush();
    openOverlay(SCREEN_PARTNERSHIP_UNLOCKED, ScreenArguments(), false, true);
}

// Every check must pass: the rate button never pressed, the interval over, a match ended since
// launch, the stored count within its limit, and both match flags set.
bool KXShellController::shouldShowRatingsPrompt() const {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    if (settings->getBoolForKey(SettingsKeys::kRateButtonPressed, false)) return false;
    // Seconds in 64 bits, so the comparison survives 2038; the stored text is
    // unchanged, and one that names no usable time counts as no prompt shown.
    int64_t last = 0;
    // With a prompt stored at 1000000, the next is held back through 1086399 and may come at
    // 1086400.
    if (getStoredTimeForKey(SettingsKeys::kLastRatingsPrompt, last) &&
        eng::clock::now() < last + kRatingsPromptInterval)
        return false;
    if (!_matchEndedSinceLaunch) return false;
    if (settings->getIntegerForKey(SettingsKeys::kRatingsPromptCount, 0) > kMostRatingsPrompts) return false;
    return _levelAboveFive && _threeStarsThisMatch;
}

// The count and the time are stored and flushed before the overlay opens, so a prompt counts even
// if the app ends while it is on screen.
void KXShellController::openRatingsPrompt() {
    eng::UserDefault* settings = eng::UserDefault::getInstance();
    settings->setIntegerForKey(SettingsKeys::kRatingsPromptCount,
                               settings->getIntegerForKey(SettingsKeys::kRatingsPromptCount, 0) + 1);
    settings->setStringForKey(SettingsKeys::kLastRatingsPrompt, std::to_string(eng::clock::now()));
    settings->flush();
    openOverlay(SCREEN_RATINGS_PROMPT, ScreenArguments(), false, true);
}

// The earlier notification is cancelled under the same name first, so that collecting again does
// not leave two of them waiting.
void KXShellController::scheduleDailyBonusNotification() {
    LocalNotification::cancel("daily_bonus_notification");
    LocalNotification::show("Your Daily Bonus is now ready to be collected!", 86400, "daily_bonus_notification",
                            "button_standard.aif");
}

// Copies the five prompt flags out, and setPromptFlags puts them back. A flag added to one of the
// two must be added to the other, or it is lost on the way.
KXShellController::PromptFlags KXShellController::getPromptFlags() const {
    PromptFlags flags;
    flags.matchEnded = _matchEndedSinceLaunch;
    flags.levelAboveFive = _levelAboveFive;
    flags.threeStars = _threeStarsThisMatch;
    flags.rationaleShown = _rationaleShown;
    flags.permissionAsked = _permissionAsked;
    return flags;
}

// Overwrites all five flags, so a caller that wants to change one starts from getPromptFlags.
void KXShellController::setPromptFlags(const PromptFlags& flags) {
    _matchEndedSinceLaunch = flags.matchEnded;
    _levelAboveFive = flags.levelAboveFive;
    _threeStarsThisMatch = flags.threeStars;
    _rationaleShown = flags.rationaleShown;
    _permissionAsked = flags.permissionAsked;
}
