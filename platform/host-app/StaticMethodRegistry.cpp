/*
 * Holds the table of static methods and decides what a call to each one returns. resetToDefaults()
 * fills the table; the setters then find an entry by method name and override its answer, handler
 * or presence, leaving the default underneath intact so that it can come back. answer() works from
 * the full key and picks the source by precedence. One mutex guards the entries and the built-in
 * handlers, but handlers run outside it. Built-in handlers are also kept in a map of their own,
 * which lets them survive a reset.
 */
#include "host-app/StaticMethodRegistry.h"

#include "engine/JniConfig.h"
#include "engine/JniSignature.h"
#include "engine/Log.h"

namespace hostapp {

using eng::JniData;

namespace {
constexpr const char* kVoid = "()V";
constexpr const char* kBool = "()Z";
constexpr const char* kText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
}  // namespace

StaticMethodRegistry::StaticMethodRegistry() { resetToDefaults(); }

// Called with _mutex held. It does not compare the answer with the signature, so each row of the
// table has to pair them correctly: a boolean for a result of Z, none for V.
void StaticMethodRegistry::addDefault(const char* className, const char* method, const char* signature,
                                      JniData answer) {
    eng::JniSignature parsed;
    eng::JniSignature::parse(signature, parsed);
    Entry entry;
    // Kept in the entry so that setAnswer() can check a new value without parsing the signature
    // again.
    entry.result = parsed.result();
    entry.defaultAnswer = std::move(answer);
    // Reattaches a handler installed earlier, since a reset discards the entries that held it.
    auto builtIn = _builtIns.find(method);
    if (builtIn != _builtIns.end()) entry.builtIn = builtIn->second;
    _entries[MethodKey{className, method, signature}] = std::move(entry);
}

void StaticMethodRegistry::resetToDefaults() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Drops everything in the entries: set answers, test handlers, removals, and methods that came
    // from add(). _builtIns is left alone, and addDefault() reads it while refilling.
    _entries.clear();
    const char* A = eng::jni::kActivityClass;
    const char* S = eng::jni::kMediationSdkClass;
    const JniData none = JniData::none();
    const JniData no = JniData::boolean(false);
    const JniData yes = JniData::boolean(true);

    // Notices and banners, interstitials and rewarded video.
    for (const char* m : {"shellOrientationChanged", "setMatchStartBoolean"}) addDefault(A, m, kText, none);
    for (const char* m : {"showMenuAds", "hideMenuAds", "removeMenuAds", "loadInterstitial", "displayInterstitialAd",
                          "loadFyberVideoAd", "playFyberVideoAd"})
        addDefault(A, m, kVoid, none);
    for (const char* m : {"isInterstitialLoaded", "isFyberVideoAdLoaded"}) addDefault(A, m, kBool, no);

    // Local notifications.
    addDefault(A, "showLocalNotification", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", none);
    addDefault(A, "cancelLocalNotification", kText, none);

    // Analytics, crash reports and remote configuration.
    addDefault(A, "startFlurrySession", kVoid, none);
    addDefault(A, "logFlurryEvent", kText, none);
    addDefault(A, "logFlurryEventWithParams", kTwoTexts, none);
    addDefault(A, "logCustomEvent", kTwoTexts, none);
    addDefault(A, "generateCrashReport", kText, none);
    addDefault(A, "getRemoteConfigStringObject", "(Ljava/lang/String;)Ljava/lang/String;", JniData::string(""));

    // Platform services.
    addDefault(A, "isInternetConnected", kBool, yes);
    // The answer is a Java byte array, not a string, so tests change it with setBytes(); setText()
    // would be refused for its type.
    addDefault(A, "getDeviceId", "()[B", JniData::bytes(std::string("test-device-0001")));
    addDefault(A, "buildVersion", "()Ljava/lang/String;", JniData::string("1.0.0"));
    for (const char* m : {"openApp", "openWebURL", "playYouTubeVideo", "achievementUnlocked"})
        addDefault(A, m, kText, none);
    for (const char* m :
         {"openFacebookURL", "openTwitterURL", "quitGame", "initiaiteGPlusSignIn", "showGplusAchievements",
          "performAutoGameServicesLogin", "performGameServicesLogin", "performGameServicesLogout", "loginWithFacebook",
          "fetchFacebookFriends", "logoutFromFacebook", "logAndAskDorvexPermissions", "askDorvexPermission",
          "setHasUserCompletedMatch"})
        addDefault(A, m, kVoid, none);
    for (const char* m : {"isFBLoggedIn", "isGPSConnected", "shouldShowPermissionRationale", "isPreMarshmallow"})
        addDefault(A, m, kBool, no);
    addDefault(A, "areAllPermissionsGranted", kBool, yes);
    addDefault(A, "postToFB", kTwoTexts, none);
    addDefault(A, "canOpenUrl", "(Ljava/lang/String;Ljava/lang/String;)Z", no);
    addDefault(A, "loadLeaderboardsData", "(Ljava/lang/String;)Ljava/lang/String;", JniData::string(""));
    addDefault(A, "getTopPlayerLeaderboardData", "()Ljava/lang/String;", JniData::string(""));
    addDefault(A, "submitLeaderboardsScore", "(I)V", none);
    // The only row here with mixed argument types: a string followed by an int, written with no
    // separator between them.
    addDefault(A, "incrementAchievement", "(Ljava/lang/String;I)V", none);

    // The mediation SDK.
    for (const char* m : {"showVideo", "showInterstitial"}) addDefault(S, m, kVoid, none);
    for (const char* m : {"isVideoAvailable", "isAdsReady"}) addDefault(S, m, kBool, no);
    addDefault(S, "showToast", kText, none);
    addDefault(S, "logEvent", kTwoTexts, none);

    // The engine's own helper.
    addDefault(eng::jni::kEngineHelperClass, "showDialog", kTwoTexts, none);
}

void StaticMethodRegistry::setBuiltInHandler(const std::string& method, StaticHandler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Stored for later resets, then copied into the matching entries that exist now. Both uses
    // need the handler, so it is copied rather than moved.
    _builtIns[method] = handler;
    for (auto& entry : _entries)
        if (entry.first.method == method) entry.second.builtIn = handler;
}

bool StaticMethodRegistry::add(const MethodKey& key, const JniData& defaultAnswer) {
    eng::JniSignature parsed;
    // Refuses a signature that does not parse, or a default of another type than its result. For
    // "()Z" a boolean default is accepted and a string is refused, leaving the table unchanged.
    if (!eng::JniSignature::parse(key.signature, parsed) || parsed.result() != defaultAnswer.type()) return false;
    std::lock_guard<std::mutex> lock(_mutex);
    Entry entry;
    entry.result = parsed.result();
    entry.defaultAnswer = defaultAnswer;
    // An existing entry with the same key is replaced whole, so its set answer, handler and
    // removal are lost.
    _entries[key] = std::move(entry);
    return true;
}

bool StaticMethodRegistry::isPresent(const MethodKey& key) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _entries.find(key);
    // A removed method keeps its entry with present set to false, so finding the key is not
    // enough.
    return it != _entries.end() && it->second.present;
}

// Ignores presence: a removed method is still known, and isPresent() tells the two apart.
bool StaticMethodRegistry::knows(const std::string& method) const {
    std::lock_guard<std::mutex> lock(_mutex);
    // A full scan, because the map is ordered by class first and cannot be searched by method name
    // alone.
    for (const auto& entry : _entries)
        if (entry.first.method == method) return true;
    return false;
}

JniData StaticMethodRegistry::answer(const MethodKey& key, const std::vector<JniData>& arguments) const {
    StaticHandler handler;
    JniData value;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = _entries.find(key);
        // An unknown key yields the empty answer rather than an error. Presence is not checked
        // here; callers ask isPresent() first.
        if (it == _entries.end()) return JniData::none();
        const Entry& entry = it->second;
        // The order of these branches is the precedence. Plain answers return at once under the
        // lock; handlers are copied out, because the entry may be replaced once the lock is
        // released.
        if (entry.handler)
            handler = entry.handler;
        else if (entry.hasAnswer)
            return entry.answer;
        else if (entry.builtIn)
            handler = entry.builtIn;
        else
            return entry.defaultAnswer;
    }
    // Run outside the lock: a handler may change the registry.
    return handler(arguments);
}

// Includes removed methods, in key order: class, then method, then signature.
std::vector<MethodKey> StaticMethodRegistry::keys() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<MethodKey> result;
    for (const auto& entry : _entries) result.push_back(entry.first);
    return result;
}

// Must be called with _mutex held, and the pointer used only while it stays held, since a reset
// destroys the entries. If add() has put several signatures under one name, the first in key order
// is returned.
StaticMethodRegistry::Entry* StaticMethodRegistry::byName(const std::string& method) {
    for (auto& entry : _entries)
        if (entry.first.method == method) return &entry.second;
    eng::log("host-app: no static method named %s", method.c_str());
    return nullptr;
}

bool StaticMethodRegistry::setAnswer(const std::string& method, const JniData& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    Entry* entry = byName(method);
    if (!entry) return false;
    // For example, setInt() on "isInternetConnected", whose result is boolean, logs the mismatch
    // and returns false without touching the entry.
    if (entry->result != value.type()) {
        eng::log("host-app: %s answers a %s, not a %s", method.c_str(), eng::jniTypeName(entry->result),
                 eng::jniTypeName(value.type()));
        return false;
    }
    // A separate flag marks the answer as set, so that a null or empty value still counts as one.
    // While a test handler is installed it takes precedence and this answer stays hidden.
    entry->hasAnswer = true;
    entry->answer = value;
    return true;
}

bool StaticMethodRegistry::setBoolean(const std::string& method, bool value) {
    return setAnswer(method, JniData::boolean(value));
}

bool StaticMethodRegistry::setInt(const std::string& method, int32_t value) {
    return setAnswer(method, JniData::integer(value));
}

bool StaticMethodRegistry::setText(const std::string& method, const std::string& value) {
    return setAnswer(method, JniData::string(value));
}

// Goes through the same type check as a real text, so it works only for methods that return a
// string.
bool StaticMethodRegistry::setNullText(const std::string& method) { return setAnswer(method, JniData::nullString()); }

bool StaticMethodRegistry::setBytes(const std::string& method, const std::string& raw) {
    return setAnswer(method, JniData::bytes(raw));
}

bool StaticMethodRegistry::setNullBytes(const std::string& method) { return setAnswer(method, JniData::nullBytes()); }

bool StaticMethodRegistry::setHandler(const std::string& method, StaticHandler handler) {
    std::lock_guard<std::mutex> lock(_mutex);
    Entry* entry = byName(method);
    if (!entry) return false;
    // The handler's result type is not checked, so it must return what the signature promises. An
    // empty function uninstalls the current handler, as answer() tests for that.
    entry->handler = std::move(handler);
    return true;
}

bool StaticMethodRegistry::clearAnswer(const std::string& method) {
    std::lock_guard<std::mutex> lock(_mutex);
    Entry* entry = byName(method);
    if (!entry) return false;
    // Drops both test overrides, so the next call falls back to the built-in handler or the
    // default. The old value stays in the entry but is not read while the flag is false. Presence
    // is unaffected.
    entry->hasAnswer = false;
    entry->handler = nullptr;
    return true;
}

bool StaticMethodRegistry::remove(const std::string& method) {
    std::lock_guard<std::mutex> lock(_mutex);
    Entry* entry = byName(method);
    if (!entry) return false;
    // Only hides the method. Its answers and handlers stay in the entry, so restore() brings it
    // back exactly as configured.
    entry->present = false;
    return true;
}

bool StaticMethodRegistry::restore(const std::string& method) {
    std::lock_guard<std::mutex> lock(_mutex);
    Entry* entry = byName(method);
    if (!entry) return false;
    entry->present = true;
    return true;
}

}  // namespace hostapp
