/*
 * Covers the game while the ad SDK plays an interstitial or a video, then reports the outcome
 * once. Creation starts the ad and fails if none is ready. SDK events don't report directly: each
 * schedules a short delayed step, which logs the outcome and calls finish(). That tells the
 * completion callback, resumes the music, asks for navigation and drops all timers and listeners,
 * so later events find nobody listening.
 */
#include "Classes/Screens/Ads/KXAdsScreen.h"

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/KXCommonController.h"
#include "KX-Common/Utilities/GameManager.h"
#include "engine/DataTree.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerCustom.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace {

// Scheduler keys: the same text is used to schedule a step, to see whether it is pending and to
// stop it.
constexpr const char* kPlayedStep = "adPlayedCallback";
constexpr const char* kClosedStep = "adClosedCallback";

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

}  // namespace

KXAdsScreen::~KXAdsScreen() {
    unscheduleAllCallbacks();
    // Matters for a screen destroyed before it reported; finish() leaves the list empty.
    for (eng::EventListenerCustom* listener : listeners) dispatcher()->removeEventListener(listener);
}

bool KXAdsScreen::prepareScreen(const ScreenContext& context) {
    // Without arguments: an interstitial nobody waits for.
    const auto* arguments = std::get_if<AdsArguments>(&context.arguments);
    const AdvertisementType type = arguments ? arguments->type : ADVERTISEMENT_TYPE_INTERSTITIAL;
    eng::log("KXAdsScreen::init - ad type %d", static_cast<int>(type));
    // Must be set before loadScreenAssets(), which picks the ad by it.
    adType = type;
    // Leaving here has touched neither the music nor the callback. When no ad can start, the
    // callback is not called, and the caller learns of it from the failed creation.
    if (!loadScreenAssets()) return false;
    if (arguments) completionCallback = arguments->onClose;
    // Read before this screen's own layout becomes the last screen built.
    adLocation = KXCommonController::getInstance()->getLastScreenName();
    // Paused only once an ad has started; finish() is the counterpart that resumes it.
    KXSoundManager::sharedManager()->pauseBgMusic();
    return true;
}

void KXAdsScreen::screenStarted() {
    blockTouchesToLowerLayers(true);
    // Two pairs of event names lead to the same two handlers, so whichever pair arrives, the
    // outcome is handled alike.
    listen("fyber_ad_finished", &KXAdsScreen::videoAdPlayedEvent);
    listen("fyber_ad_cancelled", &KXAdsScreen::adClosedEvent);
    listen("onVideoPlayed", &KXAdsScreen::videoAdPlayedEvent);
    listen("onAdClosed", &KXAdsScreen::adClosedEvent);
}

void KXAdsScreen::listen(const char* name, void (KXAdsScreen::*handler)(eng::EventCustom*)) {
    eng::EventListenerCustom* listener =
        eng::EventListenerCustom::create(name, [this, handler](eng::EventCustom* event) { (this->*handler)(event); });
    // Ties the listener to this node, so it follows the node's place in the scene. The list holds
    // plain pointers, kept only for removal.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listeners.push_back(listener);
}

bool KXAdsScreen::loadScreenAssets() {
    GameManager* sdk = GameManager::sharedGameManager();
    switch (adType) {
        case ADVERTISEMENT_TYPE_INTERSTITIAL:
            if (!sdk->_isAdsReady()) {
                eng::log("KXAdsScreen: no interstitial is available.");
                return false;
            }
            eng::log("KXAdsScreen: showing an interstitial.");
            sdk->_showInterstitial();
            return true;
        case ADVERTISEMENT_TYPE_REWARDED_VIDEO:
        // Both video types play the same way; they differ only in the "Video_type" that
        // getAdsFirebaseDictionary() reports.
        case ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT:
            if (!sdk->_isVideoAvailable()) {
                eng::log("KXAdsScreen: no video is available.");
                return false;
            }
            eng::log("KXAdsScreen: showing a video.");
            sdk->_showVideo();
            return true;
        default:
            eng::log("KXAdsScreen: invalid ad type %d.", static_cast<int>(adType));
            return false;
    }
}

void KXAdsScreen::videoAdPlayedEvent(eng::EventCustom*) {
    // A repeated event is ignored while its step is pending. Played and closed have separate keys,
    // so both can wait at once and the first to fire wins: played at 0.00 s and closed at 0.02 s
    // reports "watched" at about 0.10 s, and finish() cancels the other step.
    if (!isScheduled(kPlayedStep)) schedule([this](float dt) { adPlayedCallback(dt); }, kReportDelay, kPlayedStep);
}

void KXAdsScreen::adClosedEvent(eng::EventCustom*) {
    if (!isScheduled(kClosedStep)) schedule([this](float dt) { adClosedCallback(dt); }, kReportDelay, kClosedStep);
}

void KXAdsScreen::adPlayedCallback(float) {
    firebaseAdCompletedEvent();
    // A step scheduled with an interval repeats until it is stopped, so it stops itself here.
    unschedule(kPlayedStep);
    // Must stay last: finish() may drop the final reference to this screen, after which no member
    // may be touched.
    finish(true);
}

void KXAdsScreen::adClosedCallback(float) {
    firebaseAdClosedEvent();
    unschedule(kClosedStep);
    finish(false);
}

void KXAdsScreen::finish(bool watched) {
    // The creator removes this screen in the navigation call; keep it alive until the call returns.
    retain();
    // Told before the navigation call, so the receiver knows the outcome while the screen is still
    // in place. It is empty when the screen was created without arguments.
    if (completionCallback) completionCallback(watched);
    KXSoundManager::sharedManager()->resumeBgMusic();
    changeScreenButtonCallback(nullptr);
    // Removed or not, the screen reports once.
    unscheduleAllCallbacks();
    for (eng::EventListenerCustom* listener : listeners) dispatcher()->removeEventListener(listener);
    listeners.clear();
    release();
}

void KXAdsScreen::firebaseAdCompletedEvent() {
    GameManager::sharedGameManager()->_logEvent("Ads", getAdsFirebaseDictionary("Completed"));
}

void KXAdsScreen::firebaseAdClosedEvent() {
    GameManager::sharedGameManager()->_logEvent("Ads", getAdsFirebaseDictionary("Closed"));
}

eng::Dictionary* KXAdsScreen::getAdsFirebaseDictionary(const std::string& action) const {
    eng::Dictionary* params = KXCommonController::getInstance()->getFirebaseParamsDictionary();
    // A null set of common parameters is replaced by an empty one, so the event still carries the
    // ad's own values.
    if (!params) params = eng::Dictionary::create();
    params->setObject(eng::String::create(action), "Action");
    const bool interstitial = adType == ADVERTISEMENT_TYPE_INTERSTITIAL;
    params->setObject(eng::String::create(interstitial ? "Interstitial" : "Video"), "Ad_type");
    if (!interstitial) {
        params->setObject(eng::String::create(adType == ADVERTISEMENT_TYPE_REWARDED_VIDEO ? "Reward" : "Forced"),
                          "Video_type");
    }
    std::string location = adLocation;
    // Two screen names are reported under other names; the rest go out unchanged. A finished
    // ADVERTISEMENT_TYPE_REWARDED_VIDEO_ALT opened from "main_menu_screen" gives "Completed",
    // "Video", "Forced" and "game_launch".
    if (location == "main_menu_screen") location = "game_launch";
    if (location == "bowling_scorecard") location = "partnership_over_end";
    params->setObject(eng::String::create(location), "Ad_location");
    return params;
}

UIOverlay* KXAdsScreen::createFromContext(const ScreenContext& context) {
    // No arguments at all is allowed and means an interstitial. Arguments of another screen's type
    // give null here, so prepareScreen() doesn't mistake them for none.
    if (!std::holds_alternative<std::monostate>(context.arguments) &&
        !screenArguments<AdsArguments>(context, "KXAdsScreen::create"))
        return nullptr;
    return makeScreen<KXAdsScreen>(SCREEN_ADS, context);
}
