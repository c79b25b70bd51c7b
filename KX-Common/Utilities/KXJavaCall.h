#pragma once
// The shape every static call of the advertising, video and notification
// bridges takes: look the method up at the time of the call, make Java
// strings of the texts, call, release the strings. A failed look-up logs the
// caller's line (none when it is null) and the call gives false or nothing.
#include <initializer_list>
#include <string>

class KXJavaCall {
public:
    // True when the method was found and called.
    static bool callVoid(const char* className, const char* method, const char* signature, const char* missingLine,
                         std::initializer_list<std::string> texts = {});
    // The method's answer; false when it was not found.
    static bool callBoolean(const char* className, const char* method, const char* missingLine);
};
