/*
 * Joins the game and the Java activity in both directions. Requests go out as static Java calls
 * found by name; results come in through the natives set up by registerNatives, move to the main
 * thread, and pass through this singleton to FyberHelper, which turns them into events. The
 * natives have to be registered before a result can arrive.
 */
#include "KX-Common/Utilities/FyberHelper_android.h"

#include <vector>

#include "KX-Common/Utilities/FyberHelper.h"
#include "KX-Common/Utilities/KXJavaCall.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/MainThreadQueue.h"

namespace {

FyberHelper_android* s_instance = nullptr;

using Forward = void (FyberHelper_android::*)();

// Java thread: the results carry nothing; the forwarding runs on the main thread.
template <Forward forward>
void nativeResult(const std::vector<eng::JniValue>&) {
    // sharedHelper is called inside the queued lambda, not on the Java thread, because its lazy
    // creation has no lock. The target method is a template argument, so the lambda captures
    // nothing, and a result queued before resetForTests reaches the new instance.
    eng::runOnMainThread([] { (FyberHelper_android::sharedHelper()->*forward)(); });
}

}  // namespace

FyberHelper_android* FyberHelper_android::sharedHelper() {
    if (!s_instance) s_instance = new FyberHelper_android();
    return s_instance;
}

void FyberHelper_android::resetForTests() {
    if (!s_instance) return;
    FyberHelper_android* old = s_instance;
    // Cleared before the release so that the pointer does not refer to a released object; the next
    // sharedHelper call makes a fresh one.
    s_instance = nullptr;
    old->release();
}

void FyberHelper_android::registerNatives() {
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    const char* activity = eng::jni::kActivityClass;
    // Name and signature must match the activity's native declaration: "()V" means no arguments
    // and no result. Renaming a native in Java needs the same change here.
    jni->registerNative(activity, "nativeFyberDidLoadVideoAd", "()V",
                        nativeResult<&FyberHelper_android::fyberDidLoadVideoAd>);
    jni->registerNative(activity, "nativeFyberDidFailToLoadVideoAd", "()V",
                        nativeResult<&FyberHelper_android::fyberDidFailToLoadVideoAd>);
    jni->registerNative(activity, "nativeFyberAdCompleted", "()V",
                        nativeResult<&FyberHelper_android::fyberAdCompleted>);
    jni->registerNative(activity, "nativeFyberAdDismissed", "()V",
                        nativeResult<&FyberHelper_android::fyberAdDismissed>);
    jni->registerNative(activity, "nativeFyberAdError", "()V", nativeResult<&FyberHelper_android::fyberAdError>);
}

FyberHelper_android::~FyberHelper_android() = default;

void FyberHelper_android::loadFyberVideoAd() {
    // The Java method is found by its text name, so a mismatch shows only at run time, with the
    // last argument as its message.
    KXJavaCall::callVoid(eng::jni::kActivityClass, "loadFyberVideoAd", "()V",
                         "FyberHelper_android: loadFyberVideoAd method not found");
}

// FyberHelper asks this before each load, so false lets a new request go out when the device is
// online.
bool FyberHelper_android::isFyberVideoAdLoaded() {
    return KXJavaCall::callBoolean(eng::jni::kActivityClass, "isFyberVideoAdLoaded",
                                   "FyberHelper_android: isFyberVideoAdLoaded method not found");
}

void FyberHelper_android::playFyberVideoAd() {
    KXJavaCall::callVoid(eng::jni::kActivityClass, "playFyberVideoAd", "()V",
                         "FyberHelper_android: playFyberVideoAd method not found");
}

void FyberHelper_android::fyberDidLoadVideoAd() { FyberHelper::sharedHelper()->fyberDidLoadVideoAd(); }
void FyberHelper_android::fyberDidFailToLoadVideoAd() { FyberHelper::sharedHelper()->fyberDidFailToLoadVideoAd(); }
void FyberHelper_android::fyberAdCompleted() { FyberHelper::sharedHelper()->fyberAdCompleted(); }
// Dismissal and error both become the cancelled event in FyberHelper, where neither replaces a
// completion still waiting to be dispatched.
void FyberHelper_android::fyberAdDismissed() { FyberHelper::sharedHelper()->fyberAdDismissed(); }
void FyberHelper_android::fyberAdError() { FyberHelper::sharedHelper()->fyberAdError(); }
