/*
 * Carries ad, toast and analytics requests to static methods of the Java mediation class, and
 * turns that class's video reports into custom events inside the game. An outgoing request runs
 * from a GameManager method through a DorvexMediationSDK function into KXJavaCall. An incoming
 * report enters one of the native functions on a Java thread and is queued for the main thread,
 * where the event dispatcher and the settings are used. registerNatives connects those functions
 * to their Java names, so it has to run before Java reports anything.
 */
#include "KX-Common/Utilities/GameManager.h"

#include "KX-Common/Utilities/KXHelper.h"
#include "KX-Common/Utilities/KXJavaCall.h"
#include "KX-Common/Utilities/SettingsKeys.h"
#include "KX-Common/Utilities/support.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/UserDefault.h"

namespace {

GameManager* s_instance = nullptr;

const char* sdk() { return eng::jni::kMediationSdkClass; }

// The queued lambda copies the pointer and not the text, so eventName must outlive the task. Both
// callers pass string literals, which last for the whole run.
void dispatchOnMainThread(const char* eventName) {
    eng::runOnMainThread(
        [eventName] { eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName); });
}

// Java thread: copy the id, store it on the main thread.
void nativeSetFlurrySessionId(const std::vector<eng::JniValue>& arguments) {
    // The Java string is read here because its local reference ends with this native call, while
    // the std::string can travel into the queued task. The empty check comes first so that
    // arguments[0] exists when it is used.
    const std::string id =
        arguments.empty() ? "" : eng::JniBridge::getInstance()->readString(arguments[0].stringValue());
    eng::runOnMainThread([id] {
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        settings->setStringForKey(SettingsKeys::kFlurrySessionId, id);
        settings->flush();
    });
}

void nativeVideoPlayed(const std::vector<eng::JniValue>&) { dispatchOnMainThread("onVideoPlayed"); }

void nativeVideoClosed(const std::vector<eng::JniValue>&) { dispatchOnMainThread("onAdClosed"); }

}  // namespace

namespace DorvexMediationSDK {

void showVideo() { KXJavaCall::callVoid(sdk(), "showVideo", "()V", "failed to find showVideo method"); }

bool isVideoAvailable() {
    return KXJavaCall::callBoolean(sdk(), "isVideoAvailable", "failed to find isVideoAvailable method");
}

void showInterstitial() {
    KXJavaCall::callVoid(sdk(), "showInterstitial", "()V", "failed to find showInterstitial method");
}

bool isAdsReady() { return KXJavaCall::callBoolean(sdk(), "isAdsReady", "failed to find isAdsReady method"); }

void showToast(const std::string& text) {
    KXJavaCall::callVoid(sdk(), "showToast", "(Ljava/lang/String;)V", "failed to find showToast method", {text});
}

void logEvent(const std::string& name, const std::string& parameters) {
    // No log line is passed for a missing method; the returned flag is tested instead, and false
    // raises the assertion.
    if (!KXJavaCall::callVoid(sdk(), "logEvent", "(Ljava/lang/String;Ljava/lang/String;)V", nullptr,
                              {name, parameters}))
        ENG_ASSERT(false, "FATAL ERROR: AndroidJni::logEvent failed to find the logEvent Java method");
}

}  // namespace DorvexMediationSDK

GameManager* GameManager::sharedGameManager() {
    if (!s_instance) s_instance = new GameManager();
    return s_instance;
}

void GameManager::resetForTests() {
    if (!s_instance) return;
    GameManager* old = s_instance;
    // The pointer is cleared before the release, so a lookup made during destruction cannot return
    // the dying object.
    s_instance = nullptr;
    old->release();
}

void GameManager::registerNatives() {
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    jni->registerNative(eng::jni::kActivityClass, "setFlurrySessionId", "(Ljava/lang/String;)V",
                        nativeSetFlurrySessionId);
    // Name and descriptor must match the Java declaration exactly. "()V" means no arguments and no
    // result.
    jni->registerNative(sdk(), "onVideoPlayed", "()V", nativeVideoPlayed);
    jni->registerNative(sdk(), "onVideoClosed", "()V", nativeVideoClosed);
}

GameManager::~GameManager() = default;

void GameManager::_showVideo() { DorvexMediationSDK::showVideo(); }

void GameManager::_showInterstitial() { DorvexMediationSDK::showInterstitial(); }

bool GameManager::_isVideoAvailable() {
    // The connection check is a second Java call, made only when the SDK has answered true.
    return DorvexMediationSDK::isVideoAvailable() && KX::Helper::isInternetConnected();
}

bool GameManager::_isAdsReady() { return DorvexMediationSDK::isAdsReady() && KX::Helper::isInternetConnected(); }

// A std::string must not be built from a null pointer, so null becomes an empty toast.
void GameManager::_showToast(const char* text) { DorvexMediationSDK::showToast(text ? text : ""); }

void GameManager::_logEvent(const std::string& name, eng::Dictionary* params) {
    std::string parameters;
    // An empty dictionary is treated like a null one and leaves the text empty.
    if (params && params->count() > 0) {
        parameters = getStyledJsonStringForData(params);
        // Masking affects the logged copy alone; the event sends the text as it was built.
        eng::log("JSON AS STRING: %s", withDeviceIdMasked(parameters).c_str());
    }
    DorvexMediationSDK::logEvent(name, parameters);
}
