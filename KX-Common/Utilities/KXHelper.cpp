/*
 * Wraps static methods of the app's Java activity as C++ functions, converting arguments and
 * results on the way. Most operations are one line over callVoid, callBoolean or callText, which
 * look the method up, build the Java strings, make the call and free the strings. Operations with
 * integer or byte-array values, or with text arguments and a boolean result, do these steps
 * themselves. The last group of functions answers with constants or does nothing, without reaching
 * Java. registerNatives also starts the registration of three other classes.
 */
#include "KX-Common/Utilities/KXHelper.h"

#include <initializer_list>
#include <vector>

#include "Classes/Managers/KXSoundManager.h"
#include "KX-Common/Utilities/KXNativeCallbacks.h"
#include "KX-Common/Utilities/ScreenState.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"
#include "engine/Log.h"

namespace KX {

namespace {

// JNI descriptors list argument types in parentheses, followed by the result: V is none, Z is
// boolean and Ljava/lang/String; is a string. One that differs from the Java declaration makes the
// lookup fail.
constexpr const char* kVoid = "()V";
constexpr const char* kBool = "()Z";
constexpr const char* kText = "(Ljava/lang/String;)V";

eng::JniBridge* jni() { return eng::JniBridge::getInstance(); }

// Looks the method up on the activity class; logs the caller's line when it is missing.
bool findMethod(const char* name, const char* signature, const char* missingLine, eng::JniMethod& method) {
    // The lookup is repeated for each call and nothing is cached. The method may be used only
    // after a true result.
    if (jni()->findStaticMethod(eng::jni::kActivityClass, name, signature, method)) return true;
    eng::log("%s", missingLine);
    return false;
}

// Java strings for the text arguments, deleted when the call is over.
class TextArguments {
public:
    // Creates one Java string per text, in the given order, which must follow the order in the
    // descriptor.
    TextArguments(std::initializer_list<std::string> texts) {
        for (const auto& text : texts) _strings.push_back(jni()->newString(text));
    }
    ~TextArguments() {
        // Local references are otherwise freed only when control returns to Java. A long-running
        // native loop could fill the limited reference table, so they are deleted here.
        for (eng::JniString* string : _strings) jni()->deleteLocalRef(string);
    }
    // Copying is forbidden because two objects would delete the same references.
    TextArguments(const TextArguments&) = delete;
    TextArguments& operator=(const TextArguments&) = delete;

    // The values borrow the references held by this object and must not be used after it is
    // destroyed.
    std::vector<eng::JniValue> values() const {
        std::vector<eng::JniValue> result;
        for (eng::JniString* string : _strings) result.push_back(eng::JniValue::string(string));
        return result;
    }

private:
    std::vector<eng::JniString*> _strings;
};

void callVoid(const char* name, const char* signature, const char* missingLine,
              std::initializer_list<std::string> texts = {}) {
    eng::JniMethod method;
    if (!findMethod(name, signature, missingLine, method)) return;
    // Built after the lookup, so a missing method creates no Java strings. As a local variable it
    // lives past the call below, which keeps the references valid while Java uses them.
    TextArguments arguments(texts);
    jni()->callVoid(method, arguments.values());
}

// False can mean that Java said no or that the method was not found; only the log line tells them
// apart.
bool callBoolean(const char* name, const char* missingLine) {
    eng::JniMethod method;
    if (!findMethod(name, kBool, missingLine, method)) return false;
    return jni()->callBoolean(method);
}

std::string callText(const char* name, const char* signature, const char* missingLine,
                     std::initializer_list<std::string> texts = {}) {
    eng::JniMethod method;
    if (!findMethod(name, signature, missingLine, method)) return "";
    TextArguments arguments(texts);
    // Owns the reference to the returned string until the text has been read into the std::string,
    // then frees it on leaving the function.
    eng::JniLocalRef<eng::JniString> result(jni()->callString(method, arguments.values()));
    return jni()->readString(result.get());
}

// The older games-services helper class still declares these two natives; they only report.
void legacySignInFailed(const std::vector<eng::JniValue>&) { eng::log("GOOGLE PLAY SERVICES SIGN IN FAILED"); }
void legacySignInSucceeded(const std::vector<eng::JniValue>&) { eng::log("GOOGLE PLAY SERVICES SIGN IN SUCCESSFUL"); }

}  // namespace

Helper* Helper::getInstance() {
    // Needed only for the non-static callback functions and the stored sign-in action; the Java
    // calls are static and work without it.
    static Helper* instance = new Helper();
    return instance;
}

Helper::~Helper() = default;

void Helper::registerNatives() {
    jni()->registerNative(eng::jni::kLegacySignInClass, "nativeSignInFailed", kVoid, legacySignInFailed);
    jni()->registerNative(eng::jni::kLegacySignInClass, "nativeSignInSucceeded", kVoid, legacySignInSucceeded);
    // One call to this function therefore also covers the natives of ScreenState, KXSoundManager
    // and KXNativeCallbacks.
    ScreenState::registerNatives();
    KXSoundManager::registerNatives();
    KXNativeCallbacks::registerNatives();
}

bool Helper::isInternetConnected() {
    return callBoolean("isInternetConnected", "failed to find isInternetConnected method");
}

std::string Helper::getDeviceId() {
    std::string deviceId;
    eng::JniMethod method;
    // "()[B" is a method without arguments that returns a byte array, a result type the shared
    // helpers do not handle.
    if (!findMethod("getDeviceId", "()[B",
                    "ERROR: KXHelper::static_getDeviceId failed to find the \"getDeviceId\" java method", method))
        return deviceId;
    eng::JniLocalRef<eng::JniByteArray> array(jni()->callByteArray(method));
    if (!array) return deviceId;
    // The length is passed on explicitly when the id is copied, so a zero byte does not end it:
    // the bytes 41 00 42 give a string of size 3. Callers should use size() and not treat the id
    // as C text.
    const size_t length = jni()->byteArrayLength(array.get());
    // The length is unsigned, so this catches exactly zero.
    if (length < 1) {
        eng::log("ERROR: Received an empty byte array from java.");
        return deviceId;
    }
    int8_t* bytes = jni()->byteArrayElements(array.get());
    if (!bytes) return deviceId;
    // The raw bytes are the id; no character conversion.
    deviceId.assign(reinterpret_cast<const char*>(bytes), length);
    // Each successful byteArrayElements call needs this release, and only after the copy, since
    // the pointer is invalid afterwards. Abort skips writing the bytes back to the Java array,
    // which is enough because they were only read.
    jni()->releaseByteArrayElements(array.get(), bytes, eng::JniReleaseMode::Abort);
    return deviceId;
}

void Helper::openApp(const std::string& packageName) {
    callVoid("openApp", kText, "failed to find openApp method", {packageName});
}

std::string Helper::getVersionBuild() {
    return callText("buildVersion", "()Ljava/lang/String;", "failed to find buildVersion method");
}

void Helper::openURL(const std::string& url) {
    callVoid("openWebURL", kText, "failed to find openWebURL method", {url});
}

void Helper::openAppStore(const std::string& url) {
    // Uses the same Java method as openURL, so a change to openWebURL affects both.
    callVoid("openWebURL", kText, "failed to find openWebURL method", {url});
}

void Helper::openFacebookURL() { callVoid("openFacebookURL", kVoid, "failed to find openFacebookURL method"); }

void Helper::openTwitterURL() { callVoid("openTwitterURL", kVoid, "failed to find openTwitterURL method"); }

bool Helper::isFBLoggedIn() { return callBoolean("isFBLoggedIn", "failed to find isFBLoggedIn method"); }

void Helper::postToFB(const std::string& text, const std::string& secondText) {
    callVoid("postToFB", "(Ljava/lang/String;Ljava/lang/String;)V", "failed to find postToFB method",
             {text, secondText});
}

bool Helper::canOpenURL(const std::string& first, const std::string& second) {
    eng::JniMethod method;
    // Looked up here because callBoolean accepts only methods without arguments. The arguments
    // object must stay alive until the call returns.
    if (!findMethod("canOpenUrl", "(Ljava/lang/String;Ljava/lang/String;)Z", "failed to find canOpenUrl method",
                    method))
        return false;
    TextArguments arguments({first, second});
    return jni()->callBoolean(method, arguments.values());
}

void Helper::forceQuitGame() { callVoid("quitGame", kVoid, "failed to find quitGame method"); }

void Helper::loginViaGooglePlus() { callVoid("initiaiteGPlusSignIn", kVoid, "failed to find loginGooglePlus method"); }

std::string Helper::loadLeaderboardsData(const std::string& leaderboard) {
    return callText("loadLeaderboardsData", "(Ljava/lang/String;)Ljava/lang/String;",
                    "failed to find loadLeaderboardsData method", {leaderboard});
}

std::string Helper::getTopPlayerLeaderboardData() {
    return callText("getTopPlayerLeaderboardData", "()Ljava/lang/String;",
                    "failed to find getTopPlayerLeaderboardData method");
}

void Helper::submitLeaderboardsScore(int32_t score) {
    eng::JniMethod method;
    // The descriptor "(I)V" takes an int, while the shared helpers pass only strings, so the value
    // is packed by hand. The score is forwarded without a range check.
    if (!findMethod("submitLeaderboardsScore", "(I)V", "failed to find submitLeaderboardsScore method", method)) return;
    jni()->callVoid(method, {eng::JniValue::integer(score)});
}

void Helper::showGPlusAchievements() {
    callVoid("showGplusAchievements", kVoid, "failed to find showGplusAchievements method");
}

void Helper::performAutoGameServicesLogin() {
    callVoid("performAutoGameServicesLogin", kVoid, "failed to find performAutoGameServicesLogin method");
}

bool Helper::isGPSConnected() { return callBoolean("isGPSConnected", "failed to find isGPSConnected method"); }

void Helper::performGameServicesLogin() {
    callVoid("performGameServicesLogin", kVoid, "failed to find performGameServicesLogin method");
}

void Helper::performGameServicesLogout() {
    callVoid("performGameServicesLogout", kVoid, "failed to find performGameServicesLogout method");
}

void Helper::playTrailer(const std::string& video) {
    callVoid("playYouTubeVideo", kText, "failed to find playYouTubeVideo method", {video});
}

void Helper::submitIncrementAchievementToGooglePlay(const std::string& achievementId, int32_t steps) {
    // An empty id or a count below 1 is logged and dropped before any Java lookup; steps of 0 or
    // -3 both end here.
    if (achievementId.empty() || steps < 1) {
        eng::log("ERROR: Invalid input argument passed to KXHelper::static_incrementAchievement");
        return;
    }
    eng::JniMethod method;
    // Bypasses findMethod because a missing method is an assertion failure here and not just a log
    // line. The return after it keeps an unfound method from being called if execution continues
    // past the assertion.
    if (!jni()->findStaticMethod(eng::jni::kActivityClass, "incrementAchievement", "(Ljava/lang/String;I)V", method)) {
        ENG_ASSERT(false,
                   "FATAL ERROR: KXHelper::static_incrementAchievement failed to find the \"incrementAchievement\" "
                   "java method.");
        return;
    }
    TextArguments id({achievementId});
    // The descriptor puts the string before the int, so steps is appended after the id: "abc" with
    // 3 becomes the list "abc", 3. The list borrows from the id object, which has to stay in scope
    // until the call is done.
    std::vector<eng::JniValue> arguments = id.values();
    arguments.push_back(eng::JniValue::integer(steps));
    jni()->callVoid(method, arguments);
}

void Helper::submitUnlockedAchievement(const std::string& achievementId) {
    if (achievementId.empty()) {
        eng::log("ERROR: Invalid input argument passed to KXHelper::static_achievementUnlocked");
        return;
    }
    eng::JniMethod method;
    // Follows the same pattern as the increment call, with the id as the only argument: reject
    // empty input, assert on a missing method, then call.
    if (!jni()->findStaticMethod(eng::jni::kActivityClass, "achievementUnlocked", kText, method)) {
        ENG_ASSERT(false,
                   "FATAL ERROR: KXHelper::static_achievementUnlocked failed to find the \"achievementUnlocked\" "
                   "java method.");
        return;
    }
    TextArguments id({achievementId});
    jni()->callVoid(method, id.values());
}

void Helper::loginViaFacebook() {
    callVoid("loginWithFacebook", kVoid,
             "ERROR: static_loginFacebook in KXHelper failed to find loginWithFacebook method on Java side");
}

void Helper::fetchFacebookFriends() {
    callVoid("fetchFacebookFriends", kVoid,
             "ERROR: static_fetchFacebookFriends in KXHelper failed to find fetchFacebookFriends method on Java side");
}

void Helper::logOutFacebook() {
    callVoid("logoutFromFacebook", kVoid,
             "ERROR: static_logOutFacebook in KXHelper failed to find logoutFromFacebook method on Java side");
}

bool Helper::shouldShowRationale() {
    return callBoolean("shouldShowPermissionRationale", "failed to find shouldShowPermissionRationale method");
}

void Helper::askPermission() {
    // Starts a different Java method from askDorvexPermission, so the two are not interchangeable.
    callVoid("logAndAskDorvexPermissions", kVoid,
             "ERROR: static_askPermissions in KXHelper failed to find logAndAskDorvexPermissions method on Java "
             "side");
}

bool Helper::isPreMarshmallow() { return callBoolean("isPreMarshmallow", "failed to find isPreMarshmallow method"); }

bool Helper::arePermissionsGranted() {
    // A missing method also reads as not granted.
    return callBoolean("areAllPermissionsGranted", "failed to find areAllPermissionsGranted method");
}

void Helper::askDorvexPermission() {
    callVoid("askDorvexPermission", kVoid,
             "ERROR: static_askDorvexPermission in KXHelper failed to find askDorvexPermission method on Java side");
}

void Helper::setHasUserCompletedMatch() {
    callVoid("setHasUserCompletedMatch", kVoid, "failed to find setHasUserCompletedMatch method");
}

// Appends a fixed suffix to whatever Java returns: "2.1" becomes "2.1-android". If the lookup
// fails, the result is just "-android", so it is never empty.
std::string Helper::getVersionBuildForUserData() { return getVersionBuild() + "-android"; }

// A constant, unrelated to the version that getVersionBuild reads from Java.
std::string Helper::getBundleBuild() { return "1.0"; }

// The same number on every device; the running system version is not consulted.
int Helper::getOSVersionCategory() { return 4; }

// Answers without asking Java, so it says nothing about the state that arePermissionsGranted
// reads.
bool Helper::isNotificationPermissionGranted() { return false; }

// Both arguments are ignored. On this platform increments go out through
// submitIncrementAchievementToGooglePlay, which takes whole steps and not a percentage.
void Helper::submitIncrementAchievementToGameCenter(const std::string&, double) {}

void Helper::openItunesRating(const std::string&) {}

void Helper::postToTwitter(const std::string&) {}

void Helper::updateDeviceOrientation() {}

void Helper::checkMoreGamesDataDownload() {}

// The text is neither parsed nor stored, so a caller cannot expect any state to change.
void Helper::parseRemoteJsonForGameData(const std::string&) {}

// Neither has a Java counterpart here; no sharing service is reachable from the library.
bool Helper::isTwitterLoggedIn() { return false; }

bool Helper::isSocialAvailable() { return false; }

}  // namespace KX
