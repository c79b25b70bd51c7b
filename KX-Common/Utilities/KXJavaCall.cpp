/*
 * Calls static Java methods by class, name and JNI signature. Both public calls share one look-up,
 * which logs the caller's line on failure; nothing is cached between calls.
 */
#include "KX-Common/Utilities/KXJavaCall.h"

#include <vector>

#include "engine/JniBridge.h"
#include "engine/Log.h"

namespace {

// The method in found may be used only after a true result.
bool find(const char* className, const char* method, const char* signature, const char* missingLine,
          eng::JniMethod& found) {
    if (eng::JniBridge::getInstance()->findStaticMethod(className, method, signature, found)) return true;
    if (missingLine) eng::log("%s", missingLine);
    return false;
}

}  // namespace

// The signature must name as many String parameters as there are texts, in the same order; nothing
// here compares them. One text goes with "(Ljava/lang/String;)V".
bool KXJavaCall::callVoid(const char* className, const char* method, const char* signature, const char* missingLine,
                          std::initializer_list<std::string> texts) {
    eng::JniMethod found;
    if (!find(className, method, signature, missingLine, found)) return false;
    eng::JniBridge* jni = eng::JniBridge::getInstance();
    std::vector<eng::JniString*> strings;
    std::vector<eng::JniValue> arguments;
    for (const std::string& text : texts) {
        strings.push_back(jni->newString(text));
        arguments.push_back(eng::JniValue::string(strings.back()));
    }
    jni->callVoid(found, arguments);
    // Freed at once, since a thread that stays in native code would otherwise pile up local
    // references.
    for (eng::JniString* string : strings) jni->deleteLocalRef(string);
    return true;
}

bool KXJavaCall::callBoolean(const char* className, const char* method, const char* missingLine) {
    eng::JniMethod found;
    if (!find(className, method, "()Z", missingLine, found)) return false;
    return eng::JniBridge::getInstance()->callBoolean(found);
}
