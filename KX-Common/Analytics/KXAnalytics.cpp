/*
 * Reaches static methods of the app's Java activity class through JNI to start a session and send
 * named events. One channel object, kept in s_channel, is made by getInstanceWithPropertyFile,
 * which has to come before getInstance. Methods are looked up by name and signature at the time of
 * the call, and a failed lookup leaves a log line and sends nothing.
 */
#include "KX-Common/Analytics/KXAnalytics.h"

#include "KX-Common/Utilities/support.h"

#include <json/json.h>

#include <memory>

#include "KX-Common/Json/KXJson.h"
#include "engine/Dictionary.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"
#include "engine/Log.h"

namespace KX {

namespace {

// Owns the reference that new creates; resetForTests gives it up.
Analytics* s_channel = nullptr;

eng::JniBridge* jni() { return eng::JniBridge::getInstance(); }

// The signature must match the Java method exactly: "()V" takes nothing and returns nothing, and
// each "Ljava/lang/String;" stands for one text argument.
bool findActivityMethod(const char* name, const char* signature, eng::JniMethod& method) {
    return jni()->findStaticMethod(eng::jni::kActivityClass, name, signature, method);
}

// An empty dictionary has no JSON value (it would serialise as null): no text.
std::string indentedJson(eng::Dictionary* parameters) {
    if (!parameters || parameters->count() == 0) return "";
    return getStyledJsonStringForData(parameters);
}

}  // namespace

Analytics* Analytics::getInstanceWithPropertyFile(const std::string&) {
    if (s_channel) return s_channel;
    // The channel is stored before the lookup and stays if that fails, so a later call does not
    // try to start the session again.
    s_channel = new Analytics();
    eng::JniMethod method;
    if (findActivityMethod("startFlurrySession", "()V", method))
        jni()->callVoid(method);
    else
        eng::log("failed to find startFlurrySession method");
    return s_channel;
}

Analytics* Analytics::getInstance() {
    ENG_ASSERT(s_channel,
               "KXAnalytics: The first called to a shared instance should be through getInstanceWithPropertyFile "
               "method");
    return s_channel;
}

void Analytics::resetForTests() {
    if (!s_channel) return;
    Analytics* old = s_channel;
    // Cleared before the release, so s_channel does not point at an object on its way out.
    s_channel = nullptr;
    old->release();
}

Analytics::~Analytics() = default;

void Analytics::logEvent(const std::string& name, eng::Dictionary* parameters, bool) {
    eng::JniMethod method;
    // Null picks the one-argument Java method. A dictionary that is present but empty still takes
    // the two-argument one, with an empty text as its second argument.
    if (parameters) {
        if (!findActivityMethod("logFlurryEventWithParams", "(Ljava/lang/String;Ljava/lang/String;)V", method)) {
            eng::log("FATAL ERROR: static_logEvent failed to find the logFlurryEventWithParams Java method");
            return;
        }
        const std::string json = indentedJson(parameters);
        // The masking applies to the log line alone; the Java side receives json as it is.
        eng::log("JSON AS STRING: %s", withDeviceIdMasked(json).c_str());
        // Both holders must outlive callVoid, which is given the bare references from get().
        eng::JniLocalRef<eng::JniString> javaName(jni()->newString(name));
        eng::JniLocalRef<eng::JniString> javaJson(jni()->newString(json));
        jni()->callVoid(method, {eng::JniValue::string(javaName.get()), eng::JniValue::string(javaJson.get())});
        return;
    }
    if (!findActivityMethod("logFlurryEvent", "(Ljava/lang/String;)V", method)) {
        eng::log("FATAL ERROR: static_logEvent failed to find the logFlurryEvent Java method");
        return;
    }
    eng::JniLocalRef<eng::JniString> javaName(jni()->newString(name));
    jni()->callVoid(method, {eng::JniValue::string(javaName.get())});
}

}  // namespace KX
