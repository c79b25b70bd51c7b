/*
 * Passes banner and interstitial requests to the activity's static Java methods and tracks whether
 * a banner is loaded. Requests go from an Ads method through a static_ function to KXJavaCall. The
 * two banner reports travel the other way: the native function queues a main-thread task, the task
 * schedules a one-shot timer on the Ads object, and the timer's step sets the flag and informs
 * ScreenState. registerNatives must have run before a report can arrive.
 */
#include "KX-Common/Utilities/KXAds.h"

#include "KX-Common/Utilities/KXJavaCall.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/Director.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"

namespace {

// Each key names one timer of an Ads object. Scheduling and unscheduling must use the same key, or
// the pending step would not be found.
constexpr const char* kLoadedStep = "adViewDidLoadAdJNICall";
constexpr const char* kFailedStep = "adViewDidFailToLoadAdJNICall";

KX::Ads* s_instance = nullptr;

eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }

// The descriptor is fixed to "()V", so this suits only activity methods without arguments or
// result.
void callActivity(const char* method, const char* missingLine) {
    KXJavaCall::callVoid(eng::jni::kActivityClass, method, "()V", missingLine);
}

// Java thread: nothing to copy; the rest waits for the main thread.
void nativeBannerLoaded(const std::vector<eng::JniValue>&) {
    // getInstance is called inside the lambda because it creates the object without a lock and so
    // belongs on the main thread. It also means that after a reset the report reaches the current
    // instance.
    eng::runOnMainThread([] { KX::Ads::getInstance()->scheduleBannerLoadedStep(); });
}

void nativeBannerFailed(const std::vector<eng::JniValue>&) {
    eng::runOnMainThread([] { KX::Ads::getInstance()->scheduleBannerFailedStep(); });
}

}  // namespace

void static_showMenuAd() { callActivity("showMenuAds", "failed to find showMenuAds method"); }

void static_hideBannerAd() { callActivity("hideMenuAds", "failed to find hideMenuAds method"); }

void static_removeMenuAd() { callActivity("removeMenuAds", "failed to find removeMenuAds method"); }

// The activity keeps one interstitial whatever the placement.
void static_loadInterstitial(InterstitialType) {
    callActivity("loadInterstitial", "failed to find loadInterstitial method");
}

void static_displayInterstitialAd() {
    callActivity("displayInterstitialAd", "failed to find displayInterstitialAd method");
}

bool static_isInterstitialLoaded() {
    return KXJavaCall::callBoolean(eng::jni::kActivityClass, "isInterstitialLoaded",
                                   "failed to find isInterstitialLoaded method");
}

// In-game banners do not exist on this platform.
void static_showInGameAd() {}

namespace KX {

Ads* Ads::getInstance() {
    if (!s_instance) s_instance = new Ads();
    return s_instance;
}

void Ads::resetForTests() {
    if (!s_instance) return;
    Ads* old = s_instance;
    // Clearing the pointer first keeps getInstance from handing out the old object while its
    // destructor runs.
    s_instance = nullptr;
    old->release();
}

void Ads::registerNatives() {
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    jni->registerNative(eng::jni::kActivityClass, "adViewDidLoadAd", "()V", nativeBannerLoaded);
    jni->registerNative(eng::jni::kActivityClass, "adViewDidFailToLoadAd", "()V", nativeBannerFailed);
}

// The timer lambdas hold a plain this pointer. Dropping every timer of this target keeps a pending
// step from running on a destroyed object.
Ads::~Ads() { scheduler()->unscheduleAllForTarget(this); }

void Ads::showBannerAd() {
    // The gate covers showing a banner, loading an interstitial and asking whether one is loaded.
    // Hiding, removing and displaying do not pass through it.
    if (shouldShowAds()) static_showMenuAd();
}

void Ads::hideBannerAd() { static_hideBannerAd(); }

void Ads::removeBannerAd() {
    // The flag falls at once, without waiting for a report from the activity. hideBannerAd, in
    // contrast, leaves it unchanged.
    bannerLoaded = false;
    static_removeMenuAd();
}

// The activity places the banner itself on this platform.
void Ads::repositionBannerAd(int) {}

void Ads::loadInterstitialAd(InterstitialType placement) {
    if (shouldShowAds()) static_loadInterstitial(placement);
}

bool Ads::isInterstitialAdLoaded() { return shouldShowAds() && static_isInterstitialLoaded(); }

void Ads::showInterstitialAd() { static_displayInterstitialAd(); }

// A second report before the step has run is merged into it: the scheduler
// keeps one timer per (target, key).
void Ads::scheduleBannerLoadedStep() {
    // Loaded and failed steps use different keys, so neither replaces the other. If both reports
    // arrive within 0.1 s, both steps run and the flag keeps the value set by the later one.
    scheduler()->scheduleOnce([this](float dt) { adViewDidLoadAdJNICall(dt); }, this, 0.1f, kLoadedStep);
}

void Ads::scheduleBannerFailedStep() {
    scheduler()->scheduleOnce([this](float dt) { adViewDidFailToLoadAdJNICall(dt); }, this, 0.1f, kFailedStep);
}

void Ads::adViewDidLoadAdJNICall(float) {
    // The flag is set before ScreenState is told, so code reached from there already reads the new
    // value.
    bannerLoaded = true;
    // The step is public and can be called directly; removing the timer then stops a pending one
    // from handling the report a second time.
    scheduler()->unschedule(kLoadedStep, this);
    ScreenState::getInstance()->adViewDidLoad();
    eng::log("AdHelper : Banner ad loaded successfully");
}

void Ads::adViewDidFailToLoadAdJNICall(float) {
    // Same order as in the loaded step: flag, timer, ScreenState, log.
    bannerLoaded = false;
    scheduler()->unschedule(kFailedStep, this);
    ScreenState::getInstance()->adViewDidFailToLoad();
    eng::log("AdHelper : Banner ad failed to load");
}

// These methods leave bannerLoaded alone. The Java native named adViewDidLoadAd is bound to
// nativeBannerLoaded and does not arrive here.
void Ads::adViewDidLoadAd() { eng::log("AdHelper : adViewDidLoadAd"); }
void Ads::adViewDidFailToLoadAd() { eng::log("AdHelper : adViewDidFailToLoadAd"); }
void Ads::interstitialDidLoadAd() { eng::log("AdHelper : interstitialDidLoadAd"); }
void Ads::interstitialDidFailToLoadAd() { eng::log("AdHelper : interstitialDidFailToLoadAd"); }
void Ads::interstitialWillAppear() { eng::log("AdHelper : interstitialWillAppear"); }
void Ads::interstitialDidAppear() { eng::log("AdHelper : interstitialDidAppear"); }
void Ads::interstitialWillDisappear() { eng::log("AdHelper : interstitialWillDisappear"); }
void Ads::interstitialDidDisappear() { eng::log("AdHelper : interstitialDidDisappear"); }
void Ads::interstitialDidExpire() { eng::log("AdHelper : interstitialDidExpire"); }

}  // namespace KX
