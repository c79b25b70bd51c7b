// The advertising placement rules of ScreenState: when a banner may show,
// when an interstitial of a placement may be loaded, the background shift of
// the placement time stamps, and the banner and SDK reports.
#include "Classes/UserDataManager/CUserData.h"
#include "Classes/UserDataManager/CUserDataManager.h"
#include "KX-Common/DataModels/AdvertisingData.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/KXShellAccess.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/KXNativeCallbacks.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/support.h"
#include "KX-Engine/Classes/KX-Engine/GameState/Singletons/Match.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

// The player's ads setting; without a loaded save there is nothing to show ads against.
bool adsEnabledInSave() {
    // A missing manager or a missing user counts as ads off, so callers need no null check of
    // their own.
    CUserDataManager* manager = KXShellAccess::get()->getUserDataControllerObject();
    CUserData* user = manager ? manager->getUserData() : nullptr;
    return user && user->isShowAdsEnabled();
}

// Without a manager the count is 0, which fails the banner's star test in showBannerAd.
unsigned totalStarsEarned() {
    CUserDataManager* manager = KXShellAccess::get()->getUserDataControllerObject();
    return manager ? manager->getTotalStarsEarned() : 0;
}

bool inTutorial() { return Match::getInstance()->getIsTutorialMode(); }

// A stamp of 0.0 stands for "not shown yet" and passes at once. Otherwise the full interval must
// have gone by, the boundary included: with a stamp of 1000 and an interval of 60, 1059 fails and
// 1060 passes.
bool delayElapsed(double lastShown, float interval) {
    return lastShown == 0.0 || currentTime() - lastShown >= static_cast<double>(interval);
}

void setLogosVisible(bool visible) {
    // Between scenes there may be no running scene, and then nothing is changed. The logo is
    // looked up by name under each child of the scene, so a logo attached straight to the scene is
    // not found.
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    for (eng::Node* child : scene->getChildren())
        if (eng::Node* logo = child->getChildByName("LOGO_small")) logo->setVisible(visible);
}

void finishStep(ScreenState* target, const char* key, const char* eventName) {
    eng::Director* director = eng::Director::getInstance();
    // The step is removed before the event goes out, so a listener that schedules the same key
    // again during the dispatch keeps its new step. The key must be the one the step was scheduled
    // under.
    director->getScheduler()->unschedule(key, target);
    director->getEventDispatcher()->dispatchCustomEvent(eventName);
}

}  // namespace

// ---- Banner ----

bool ScreenState::showBannerAd() {
    const unsigned stars = totalStarsEarned();
    KX::Ads* ads = KX::Ads::getInstance();
    // All three conditions must hold, and 7 stars is the first count that passes.
    if (adsEnabledInSave() && !inTutorial() && stars > 6) {
        ads->showBannerAd();
        // The banner is placed for the rotation angle held at this moment.
        ads->repositionBannerAd(rotationAngle);
    }
    // The result is the banner's loaded flag, not whether this call showed it: it can be true even
    // when the conditions above refused.
    return ads->isBannerLoaded();
}

bool ScreenState::hideBannerAd() {
    KX::Ads::getInstance()->hideBannerAd();
    return true;
}

void ScreenState::adViewDidLoad() {
    KX::Ads::getInstance()->setBannerLoaded(true);
    // The banner takes the small logo's place.
    setLogosVisible(false);
}

void ScreenState::adViewDidFailToLoad() {
    KX::Ads::getInstance()->setBannerLoaded(false);
    setLogosVisible(true);
    hideBannerAd();
}

// ---- Interstitials ----

bool ScreenState::shouldLoadInterstitial(InterstitialType placement) {
    // Without the rules document there are no placements to allow.
    AdvertisingData* rules = KXCommonController::getInstance()->getAdvertisingData();
    if (!rules) return false;
    switch (placement) {
        case INTERSTITIAL_ENTRY:
            return rules->isEntryAdEnabled();
        case INTERSTITIAL_CHALLENGE_POST_GAME:
            // The enabled flag is tested first, then the delay against this placement's own stamp,
            // so a challenge ad does not hold back an endless one. The entry and partnership
            // placements have a flag but no delay.
            return rules->isChallengePostGameAdEnabled() &&
                   delayElapsed(lastChallengePostGameAdTime, rules->getChallengePostGameAdInterval());
        case INTERSTITIAL_ENDLESS_POST_GAME:
            return rules->isEndlessPostGameAdEnabled() &&
                   delayElapsed(lastEndlessPostGameAdTime, rules->getEndlessPostGameAdInterval());
        case INTERSTITIAL_ENDLESS_PARTNERSHIP:
            return rules->isEndlessPartnershipAdEnabled();
        // A placement without a rule here is refused.
        default:
            return false;
    }
}

bool ScreenState::canShowInterstitial(InterstitialType placement) {
    // Adds the player's ads setting and the connection to the placement rules. Whether an ad is
    // actually loaded is checked later, in showInterstitial.
    if (!shouldLoadInterstitial(placement)) return false;
    return adsEnabledInSave() && KX::Helper::isInternetConnected();
}

void ScreenState::loadInterstitialAd(InterstitialType placement) {
    // Only the presence of the rules is checked here; flags and delays are not, so a caller that
    // wants them applied asks shouldLoadInterstitial first.
    if (!KXCommonController::getInstance()->getAdvertisingData()) return;
    KX::Ads::getInstance()->loadInterstitialAd(placement);
}

bool ScreenState::showInterstitial(InterstitialType placement) {
    if (!KXCommonController::getInstance()->getAdvertisingData()) return false;
    KX::Ads* ads = KX::Ads::getInstance();
    // The loaded check takes no placement. The caller's placement decides only which stamp is
    // renewed below.
    if (!ads->isInterstitialAdLoaded()) return false;
    ads->showInterstitialAd();
    // Stamped only after the show call, so an attempt that returns early does not restart the
    // delay.
    updateLastShownTimestamp(placement);
    return true;
}

void ScreenState::loadScheduleInterstitialAd(float) {}

void ScreenState::updateLastShownTimestamp(InterstitialType placement) {
    // Just the two post-game placements have a delay to restart; for the others this does nothing.
    if (placement == INTERSTITIAL_CHALLENGE_POST_GAME)
        lastChallengePostGameAdTime = currentTime();
    else if (placement == INTERSTITIAL_ENDLESS_POST_GAME)
        lastEndlessPostGameAdTime = currentTime();
}

// ---- Background shift ----

void ScreenState::setAppEnteringBackgroundTimeStamp() { backgroundEntryTime = static_cast<double>(getCurrentTime()); }

// Pairs with setAppEnteringBackgroundTimeStamp, which must run first to set the start of the
// absence. Example: an ad stamped 1000, background at 1010 and return at 1310 give 300 away and a
// new stamp of 1300, so 10 of the delay have been used, as before the absence.
void ScreenState::updateLastAdShownTimestampOnEnteringForeground() {
    // Time away does not count towards a placement's delay.
    const double away = static_cast<double>(getCurrentTime()) - backgroundEntryTime;
    lastChallengePostGameAdTime += away;
    lastEndlessPostGameAdTime += away;
}

// ---- The SDK's reports, 0.1 s after they reached the main thread ----

void ScreenState::dorvexSDKInitializedCallback(float) {
    finishStep(this, KXNativeCallbacks::kSdkInitializedStep, "sdkInitialized");
}

void ScreenState::dorvexFirstAdLoadedCallback(float) {
    finishStep(this, KXNativeCallbacks::kFirstAdLoadedStep, "first_ad_loaded");
}

void ScreenState::interstitialDismissedCallback(float) {
    finishStep(this, KXNativeCallbacks::kInterstitialDismissedStep, "onAdClosed");
}
