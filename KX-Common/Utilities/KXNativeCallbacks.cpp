/*
 * Receives the Java activity's native calls and moves their effects to the main thread. Each
 * callback with texts copies them first, then queues work that either dispatches an engine event,
 * calls the Helper, or schedules a delayed step on ScreenState. The registration at the end ties
 * each function to the name and signature under which Java calls it.
 */
#include "KX-Common/Utilities/KXNativeCallbacks.h"

#include <string>
#include <vector>

#include "KX-Common/Utilities/FyberHelper_android.h"
#include "KX-Common/Utilities/GameManager.h"
#include "KX-Common/Utilities/KXAds.h"
#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"

namespace {

using Arguments = std::vector<eng::JniValue>;

// JNI signature of a method that takes one String and returns nothing; the callbacks registered
// with it read index 0 alone.
constexpr const char* kText = "(Ljava/lang/String;)V";

// A library copy of the index-th Java text ("" when it is absent or null).
std::string textAt(const Arguments& arguments, size_t index) {
    if (index >= arguments.size()) return "";
    return eng::JniBridge::getInstance()->readString(arguments[index].stringValue());
}

eng::EventDispatcher* dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }

// Main thread, at the next frame: the event with the text as an engine string.
void dispatchTextOnMainThread(const char* eventName, std::string text) {
    // The event name is captured as a bare pointer, so it must outlive the queued work; the
    // callers here pass string literals. The text is captured by value, and the engine string is
    // made from it on the main thread.
    eng::runOnMainThread(
        [eventName, text] { dispatcher()->dispatchCustomEvent(eventName, eng::String::create(text)); });
}

// The texts are copied before queuing because JNI references passed to a native call are valid
// only until it returns. The order name, email, id, friends has to match the Java declaration:
// four String parameters look alike, so a swap would go unnoticed.
void nativeGooglePlusCallBack(const Arguments& arguments) {
    std::string name = textAt(arguments, 0), email = textAt(arguments, 1), id = textAt(arguments, 2),
                friends = textAt(arguments, 3);
    eng::runOnMainThread(
        [name, email, id, friends] { KX::Helper::getInstance()->googlePlusSignInCallBack(name, email, id, friends); });
}

void nativeFacebookLoginCallback(const Arguments& arguments) {
    dispatchTextOnMainThread("FBCredentialsReceived", textAt(arguments, 0));
}

void nativeStatusUpdatedCallback(const Arguments& arguments) {
    dispatchTextOnMainThread("FBStatusUpdated", textAt(arguments, 0));
}

void nativeStatusFailedCallback(const Arguments& arguments) {
    dispatchTextOnMainThread("FBStatusUpdateFailed", textAt(arguments, 0));
    // Written once the event is queued; listeners hear of it later, on the main thread.
    eng::log("nativeStatusFailedCallback debug trace: function ended successfully");
}

void nativeLeaderboardDataUpdated(const Arguments& arguments) {
    dispatchTextOnMainThread("leaderboards_data_updated", textAt(arguments, 0));
}

void nativeGPSSignInCallback(const Arguments& arguments) {
    dispatchTextOnMainThread("gps_sign_in", textAt(arguments, 0));
}

void nativeGPSSignOutCallback(const Arguments& arguments) {
    dispatchTextOnMainThread("gps_sign_out", textAt(arguments, 0));
}

// The event carries no data, as Java passes no argument.
void nativeGoogleAchievementScreenClosed(const Arguments&) {
    eng::runOnMainThread([] { dispatcher()->dispatchCustomEvent("gps_achievement_screen_closed"); });
}

// Two delays follow one another here: the main-thread queue, then the 0.1 s step that
// firebaseLogGoogleSigninEvent schedules. The last log line is therefore written before the event
// itself is logged.
void nativeFirebaseGPSSigninEvent(const Arguments& arguments) {
    const std::string action = textAt(arguments, 0);
    eng::log("nativeFirebaseGPSSigninEvent debug trace: action:\n%s", action.c_str());
    eng::runOnMainThread([action] { KX::Helper::getInstance()->firebaseLogGoogleSigninEvent(action); });
    eng::log("nativeFirebaseGPSSigninEvent firebase event logged.");
}

// Main thread: the SDK's report waits a further 0.1 s as a one-shot on ScreenState.
void scheduleScreenStateStep(const char* key, void (ScreenState::*step)(float)) {
    // The three steps share one target, so each needs its own key to be pending beside the others.
    // The lambda holds a raw ScreenState pointer; ScreenState's destructor unschedules its target,
    // which keeps a pending step from running on a deleted object.
    ScreenState* screen = ScreenState::getInstance();
    eng::Director::getInstance()->getScheduler()->scheduleOnce([screen, step](float dt) { (screen->*step)(dt); },
                                                               screen, 0.1f, key);
}

// ScreenState is reached inside the queued work and not on the Java thread, because getInstance
// may create the object and does so without a lock.
void nativeInterstitialDismissed(const Arguments&) {
    eng::runOnMainThread([] {
        scheduleScreenStateStep(KXNativeCallbacks::kInterstitialDismissedStep,
                                &ScreenState::interstitialDismissedCallback);
    });
}

void nativeDorvexSDKInitialized(const Arguments& arguments) {
    const std::string deviceId = textAt(arguments, 0);
    eng::runOnMainThread([deviceId] {
        // The id is stored and flushed before the step is scheduled, so
        // dorvexSDKInitializedCallback can already read it from the settings when it runs.
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        settings->setStringForKey(SettingsKeys::kDeviceId, deviceId);
        settings->flush();
        scheduleScreenStateStep(KXNativeCallbacks::kSdkInitializedStep, &ScreenState::dorvexSDKInitializedCallback);
    });
}

void nativeDorvexFirstAdLoaded(const Arguments&) {
    eng::runOnMainThread([] {
        scheduleScreenStateStep(KXNativeCallbacks::kFirstAdLoadedStep, &ScreenState::dorvexFirstAdLoadedCallback);
    });
}

}  // namespace

// Each name and signature must equal the native method declared in the activity; a mismatch leaves
// Java calling a method with no implementation. The advertising natives go by names without the
// "native" prefix that their C++ functions carry, so rename neither side alone.
void KXNativeCallbacks::registerNatives() {
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    const char* activity = eng::jni::kActivityClass;
    const std::string fourTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

    jni->registerNative(activity, "nativeGooglePlusCallBack", fourTexts, nativeGooglePlusCallBack);
    jni->registerNative(activity, "nativeFacebookLoginCallback", kText, nativeFacebookLoginCallback);
    jni->registerNative(activity, "nativeStatusUpdatedCallback", kText, nativeStatusUpdatedCallback);
    jni->registerNative(activity, "nativeStatusFailedCallback", kText, nativeStatusFailedCallback);
    jni->registerNative(activity, "nativeLeaderboardDataUpdated", kText, nativeLeaderboardDataUpdated);
    jni->registerNative(activity, "nativeGPSSignInCallback", kText, nativeGPSSignInCallback);
    jni->registerNative(activity, "nativeGPSSignOutCallback", kText, nativeGPSSignOutCallback);
    jni->registerNative(activity, "nativeGoogleAchievementScreenClosed", "()V", nativeGoogleAchievementScreenClosed);
    jni->registerNative(activity, "nativeFirebaseGPSSigninEvent", kText, nativeFirebaseGPSSigninEvent);

    jni->registerNative(activity, "interstitialDismissed", "()V", nativeInterstitialDismissed);
    jni->registerNative(activity, "dorvexSDKInitialized", kText, nativeDorvexSDKInitialized);
    jni->registerNative(activity, "dorvexFirstAdLoaded", "()V", nativeDorvexFirstAdLoaded);

    // These classes register their own natives, so this one call from the library's start covers
    // them as well.
    KX::Ads::registerNatives();
    GameManager::registerNatives();
    FyberHelper_android::registerNatives();
}
