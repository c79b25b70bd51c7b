#include "host-app/HostApp.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/JniMethod.h"

namespace hostapp {

using eng::JniData;

HostApp* HostApp::getInstance() {
    // Never destroyed: its thread may be mid-native while the process ends.
    static HostApp* instance = new HostApp();
    return instance;
}

HostApp::HostApp() {
    // The table is looked up at each call, so values set after construction count. A call without
    // arguments gets an empty string.
    _registry.setBuiltInHandler("getRemoteConfigStringObject", [this](const std::vector<JniData>& arguments) {
        return JniData::string(arguments.empty() ? "" : _remoteConfig.get(arguments[0].text()));
    });
}

void HostApp::install() {
    eng::JniBridge::getInstance()->setJavaSide(this);
    eng::FacebookPlugin::install(&_facebook);
    // The engine's Java sound player reports every effect it has loaded.
    eng::AudioEngine::getInstance()->setPreloadNotice([this](const std::string&) {
        fireNative(NativeInvocation::on(eng::jni::kSoundPlayerClass, "nativeSoundLoaded"));
    });
}

void HostApp::uninstall() {
    eng::JniBridge* bridge = eng::JniBridge::getInstance();
    // Each slot is emptied only while it still holds this object, so a Java side or plug-in
    // installed since by someone else stays in place.
    if (bridge->getJavaSide() == this) bridge->setJavaSide(nullptr);
    if (eng::FacebookPlugin::getInstance() == &_facebook) eng::FacebookPlugin::install(nullptr);
    eng::AudioEngine::getInstance()->setPreloadNotice(nullptr);
}

void HostApp::resetForTests() {
    // The wait comes before the clearing: a native still running could make the library call back
    // in and leave its records in the fresh logs.
    _javaThread.waitUntilIdle();
    _javaThread.resetCounters();
    _registry.resetToDefaults();
    _calls.clear();
    _reactions.clear();
    _effects.clear();
    _remoteConfig.clear();
    _facebook.reset();
    _facebook.removeListener();
    std::lock_guard<std::mutex> lock(_launchMutex);
    _launchNatives.clear();
}

void HostApp::fireNative(const NativeInvocation& native) { _javaThread.postNative(native); }

void HostApp::setLaunchNatives(std::vector<NativeInvocation> natives) {
    std::lock_guard<std::mutex> lock(_launchMutex);
    _launchNatives = std::move(natives);
}

bool HostApp::launch() {
    const bool launched = eng::Application::getInstance()->launch();
    std::vector<NativeInvocation> natives;
    {
        // Read after the application's launch, so natives set during it still count. The list is
        // copied, not moved, and fires again at the next launch; the lock is let go before any
        // native is queued.
        std::lock_guard<std::mutex> lock(_launchMutex);
        natives = _launchNatives;
    }
    // Fired whatever the launch answered, in the order they were set.
    for (const auto& native : natives) fireNative(native);
    return launched;
}

void HostApp::enterBackground() { eng::Application::getInstance()->enterBackground(); }

void HostApp::enterForeground() { eng::Application::getInstance()->enterForeground(); }

bool HostApp::hasStaticMethod(const std::string& className, const std::string& name, const std::string& signature) {
    return _registry.isPresent(MethodKey{className, name, signature});
}

JniData HostApp::callStaticMethod(const eng::JniMethod& method, const std::vector<JniData>& arguments,
                                  bool fromMainThread) {
    CallRecord call;
    call.className = method.className();
    call.method = method.name();
    call.signature = method.signature().text();
    for (const auto& argument : arguments) call.arguments.push_back(argument.toText());
    call.frame = static_cast<long>(eng::Director::getInstance()->getTotalFrames());
    call.onMainThread = fromMainThread;

    // Recorded before anything else, so a registry handler or a reaction that looks in the call
    // log finds this call there.
    _calls.record(call);
    _effects.onCall(call);
    JniData answer = _registry.answer(MethodKey{call.className, call.method, call.signature}, arguments);
    // Reactions are looked up once the answer is ready, but their natives run on the Java thread,
    // so one may begin before the library has received that answer.
    for (const auto& native : _reactions.reactionsTo(call)) fireNative(native);
    return answer;
}

// resetForTests clears what is set here, so run this after a reset, and script any exceptions
// after this.
void HostApp::installFriendlyScript() {
    using N = NativeInvocation;
    // These are set by method name alone, without class or signature.
    for (const char* ready : {"isInterstitialLoaded", "isFyberVideoAdLoaded", "isVideoAvailable", "isAdsReady"})
        _registry.setBoolean(ready, true);

    _reactions.on("showMenuAds", {N::activity("adViewDidLoadAd")});
    _reactions.on("displayInterstitialAd", {N::activity("interstitialDismissed")});
    _reactions.on("showInterstitial", {N::activity("interstitialDismissed")});
    // Two natives for one call, queued in this order: played goes ahead of closed.
    _reactions.on("showVideo", {N::sdk("onVideoPlayed"), N::sdk("onVideoClosed")});
    _reactions.on("loadFyberVideoAd", {N::activity("nativeFyberDidLoadVideoAd")});
    _reactions.on("playFyberVideoAd", {N::activity("nativeFyberAdCompleted")});
    _reactions.on("startFlurrySession", {N::activity("setFlurrySessionId", {"host-session-0001"})});
    _reactions.on("performAutoGameServicesLogin", {N::activity("nativeGPSSignInCallback", {"true"})});
    _reactions.on("performGameServicesLogin", {N::activity("nativeGPSSignInCallback", {"true"})});
    _reactions.on("performGameServicesLogout", {N::activity("nativeGPSSignOutCallback", {"true"})});
    _reactions.on("showGplusAchievements", {N::activity("nativeGoogleAchievementScreenClosed")});
    _reactions.on("initiaiteGPlusSignIn", {N::activity("nativeGooglePlusCallBack",
                                                       {"Test Player", "test.player@example.com", "g-10001", "[]"})});
    // The Java side's own Facebook login and friends fetch hand over the
    // stand-in's profile as it is scripted at the time of the call.
    for (const char* method : {"loginWithFacebook", "fetchFacebookFriends"})
        _reactions.onCall(method, [this](const CallRecord&) {
            return std::vector<N>{N::activity("nativeFacebookLoginCallback", {_facebook.profileAnswer()})};
        });
    _reactions.on("postToFB", {N::activity("nativeStatusUpdatedCallback", {"{\"id\":\"10001_1\"}"})});
    // Rows come later only when the call answered none at once: an answer of
    // rows or of "login_required" (the player must sign in) ends the request.
    _reactions.onCall("loadLeaderboardsData", [this](const CallRecord& call) {
        // The registry is asked a second time for the same call, with the first argument only,
        // because a reaction is given the call but not its answer. An empty text means no rows
        // were given, and only then is a board sent.
        const JniData answer = _registry.answer(MethodKey{call.className, call.method, call.signature},
                                                {JniData::string(call.argument(0))});
        if (!answer.toText().empty()) return std::vector<N>{};
        // The requested board's name is echoed as the type: a call with "weekly" sends
        // {"type":"weekly","ranks":[...]} with a single row, marked as the user's.
        const std::string board = "{\"type\":\"" + call.argument(0) +
                                  "\",\"ranks\":[{\"name\":\"Test Player\",\"runs_scored\":120,\"rank\":1,"
                                  "\"is_user\":true}]}";
        return std::vector<N>{N::activity("nativeLeaderboardDataUpdated", {board})};
    });

    _facebook.scriptLogin(true);
    // This also sets the "/me" answer; the empty friend list gives "data":[].
    _facebook.scriptProfile({"10001", "Test", "Player", "test.player@example.com", {}});
    // Replaces launch natives set earlier; the initialized native is queued ahead of the ad one.
    setLaunchNatives({N::activity("dorvexSDKInitialized", {"test-device-0001"}), N::activity("dorvexFirstAdLoaded")});
}

}  // namespace hostapp
