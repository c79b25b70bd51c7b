/*
 * Asks the app's activity, through static Java calls, to schedule or cancel a notification. The
 * tag links the two: cancel needs the text that was given to show.
 */
#include "KX-Common/Utilities/LocalNotification.h"

#include "KX-Common/Utilities/KXJavaCall.h"
#include "engine/JniBridge.h"
#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"

void LocalNotification::show(const std::string& message, long delaySeconds, const std::string& tag,
                             const std::string& sound) {
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    eng::JniMethod method;
    if (!jni->findStaticMethod(eng::jni::kActivityClass, "showLocalNotification",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V", method))
        return;
    eng::JniLocalRef<eng::JniString> jMessage(jni->newString(message));
    eng::JniLocalRef<eng::JniString> jSound(jni->newString(sound));
    eng::JniLocalRef<eng::JniString> jTag(jni->newString(tag));
    // Java takes message, sound, tag, delay, which differs from this method's own order; sound and
    // tag are both Strings, so a swap would not be reported. The delay is widened because a Java
    // long has 64 bits while a C++ long may have 32.
    jni->callVoid(method,
                  {eng::JniValue::string(jMessage.get()), eng::JniValue::string(jSound.get()),
                   eng::JniValue::string(jTag.get()), eng::JniValue::longInteger(static_cast<int64_t>(delaySeconds))});
}

// The null argument suppresses the log line when the method is not found.
void LocalNotification::cancel(const std::string& tag) {
    KXJavaCall::callVoid(eng::jni::kActivityClass, "cancelLocalNotification", "(Ljava/lang/String;)V", nullptr, {tag});
}
