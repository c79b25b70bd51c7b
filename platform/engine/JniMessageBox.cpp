/*
 * Shows a native dialog by looking up a static Java method, wrapping both texts as Java strings
 * and calling it.
 */
#include "engine/JniMessageBox.h"

#include "engine/JniConfig.h"
#include "engine/JniLocalRef.h"
#include "engine/Log.h"

namespace eng {

void showMessageBox(const std::string& message, const std::string& title) {
    JniBridge* jni = JniBridge::getInstance();
    JniMethod method;
    if (!jni->findStaticMethod(jni::kEngineHelperClass, "showDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                               method)) {
        log("failed to find showDialog method");
        return;
    }
    // Made only after the look-up succeeded; both references are deleted at scope exit, once the
    // call has used them.
    JniLocalRef<JniString> jTitle(jni->newString(title));
    JniLocalRef<JniString> jMessage(jni->newString(message));
    jni->callVoid(method, {JniValue::string(jTitle.get()), JniValue::string(jMessage.get())});
}

}  // namespace eng
