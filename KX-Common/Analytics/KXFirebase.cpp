/*
 * Passes custom events, crash reports and remote-config lookups from C++ to static Java methods on
 * the activity class. The two reporting calls go through one helper and return nothing, while the
 * keyed lookup makes its JNI call here because it needs the answer back. The remaining entry
 * points only write a log line.
 */
#include "KX-Common/Analytics/KXFirebase.h"

#include "KX-Common/Utilities/KXJavaCall.h"

#include <initializer_list>
#include <vector>

#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace KX {

namespace {

eng::JniBridge* jni() { return eng::JniBridge::getInstance(); }

// Supplies the activity class for the void calls. The texts must match the signature in number and
// order: two String parameters in logCustomEvent's signature, so two texts, name first.
void callVoid(const char* method, const char* signature, const char* missingLine,
              std::initializer_list<std::string> texts) {
    KXJavaCall::callVoid(eng::jni::kActivityClass, method, signature, missingLine, texts);
}

}  // namespace

firebase* firebase::getInstance() {
    // Built on the first call and never released here, so the pointer stays usable until the
    // process ends.
    static firebase* instance = new firebase();
    return instance;
}

firebase::~firebase() = default;

void firebase::logCustomEvent(const std::string& name, const std::string& value) {
    eng::log("firebase::static_logCustomEvent started");
    callVoid("logCustomEvent", "(Ljava/lang/String;Ljava/lang/String;)V", "failed to find logCustomEvent method",
             {name, value});
    eng::log("firebase::static_logCustomEvent completed");
}

void firebase::logCustomCrash(const std::string& text) {
    eng::log("firebase::static_logCustomCrash started");
    // The Java method has a different name from this one; it is looked up by text, so a rename on
    // either side must be made on both.
    callVoid("generateCrashReport", "(Ljava/lang/String;)V", "failed to find generateCrashReport method", {text});
    eng::log("firebase::static_logCustomCrash completed");
}

eng::String* firebase::fetchRemoteConfigObject(const std::string& key) {
    eng::log("firebase::static_fetchRemoteConfigObject started");
    // Stays empty when the lookup fails, so the caller still gets a string object.
    std::string text;
    eng::JniMethod found;
    if (jni()->findStaticMethod(eng::jni::kActivityClass, "getRemoteConfigStringObject",
                                "(Ljava/lang/String;)Ljava/lang/String;", found)) {
        eng::JniLocalRef<eng::JniString> argument(jni()->newString(key));
        eng::JniLocalRef<eng::JniString> answer(jni()->callString(found, {eng::JniValue::string(argument.get())}));
        // Copies the characters out while the answer's local reference is still in scope.
        text = jni()->readString(answer.get());
    } else {
        eng::log("failed to find getRemoteConfigStringObject method");
    }
    eng::log("firebase::static_fetchRemoteConfigObject completed");
    return eng::String::create(text);
}

void firebase::initializeFirebaseAnalytics() {
    eng::log("firebase::initializeFirebaseAnalytics: done by the Java side");
}

void firebase::initializeFirebaseRemoteConfigWithData() {
    eng::log("firebase::initializeFirebaseRemoteConfigWithData: done by the Java side");
}

void firebase::initFirebaseRemoteConfig() { eng::log("firebase::initFirebaseRemoteConfig: done by the Java side"); }

// Unlike the overload with a key, this one returns nothing and reads no value.
void firebase::fetchRemoteConfigObject() { eng::log("firebase::fetchRemoteConfigObject: done by the Java side"); }

void firebase::connectToFcm() { eng::log("firebase::connectToFcm: done by the Java side"); }

}  // namespace KX
