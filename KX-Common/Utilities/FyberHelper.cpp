#include "KX-Common/Utilities/FyberHelper.h"

#include "KX-Common/Utilities/FyberHelper_android.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

constexpr const char* kLoaded = "fyber_ad_loaded";
constexpr const char* kFailed = "fyber_ad_failed";
constexpr const char* kFinished = "fyber_ad_finished";
constexpr const char* kCancelled = "fyber_ad_cancelled";
constexpr const char* kDispatchKey = "scheduledEventDispatch";

FyberHelper* s_instance = nullptr;

eng::Scheduler* scheduler() { return eng::Director::getInstance()->getScheduler(); }

}  // namespace

FyberHelper* FyberHelper::sharedHelper() {
    if (!s_instance) s_instance = new FyberHelper();
    return s_instance;
}

void FyberHelper::resetForTests() {
    if (!s_instance) return;
    FyberHelper* old = s_instance;
    s_instance = nullptr;
    old->release();
}

FyberHelper::~FyberHelper() { scheduler()->unscheduleAllForTarget(this); }

void FyberHelper::loadFyberVideoAd() {
    if (isFyberVideoAdLoaded()) return;
    if (KX::Helper::isInternetConnected()) FyberHelper_android::sharedHelper()->loadFyberVideoAd();
}

bool FyberHelper::isFyberVideoAdLoaded() { return FyberHelper_android::sharedHelper()->isFyberVideoAdLoaded(); }

void FyberHelper::playFyberVideoAd() { FyberHelper_android::sharedHelper()->playFyberVideoAd(); }

void FyberHelper::fyberDidLoadVideoAd() { recordResult(kLoaded); }
void FyberHelper::fyberDidFailToLoadVideoAd() { recordResult(kFailed); }
void FyberHelper::fyberAdCompleted() { recordResult(kFinished); }
void FyberHelper::fyberAdDismissed() { recordResult(kCancelled); }
// An error after a play counts as a cancelled video: no reward.
void FyberHelper::fyberAdError() { recordResult(kCancelled); }

void FyberHelper::recordResult(const char* eventName) {
    // A watched video is closed right after it completes; that dismissal must
    // not take the earned reward away.
    const bool rewardPending = pendingEventName == kFinished;
    if (!(rewardPending && std::string(eventName) == kCancelled)) pendingEventName = eventName;
    // One pending dispatch: scheduling it again only keeps the timer it has.
    scheduler()->schedule([this](float dt) { scheduledEventDispatch(dt); }, this, 0.0f, 0, 0.1f, false, kDispatchKey);
}

void FyberHelper::scheduledEventDispatch(float) {
    if (pendingEventName.empty()) return;
    const std::string name = pendingEventName;
    eng::log("Dispatching fyber ad event name %s", name.c_str());
    // Cleared before the dispatch so that a listener may start the next video.
    pendingEventName.clear();
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
}

void FyberHelper::fyberLoadAdAfterDelay(float) { loadFyberVideoAd(); }
