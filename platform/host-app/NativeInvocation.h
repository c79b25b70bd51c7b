#pragma once
// One call of a native method that the Java side makes into the library.
// The signature follows the arguments: texts are Java strings, then "V".
#include <string>
#include <vector>

#include "engine/JniData.h"

namespace hostapp {

struct NativeInvocation {
    std::string className;
    std::string name;
    std::string signature;
    std::vector<eng::JniData> arguments;

    static NativeInvocation on(const std::string& className, const std::string& name,
                               std::vector<eng::JniData> arguments = {});
    // On the activity class, with text arguments.
    static NativeInvocation activity(const std::string& name, const std::vector<std::string>& texts = {});
    // On the activity class, with one int argument.
    static NativeInvocation activityInt(const std::string& name, int32_t value);
    // On the mediation SDK class.
    static NativeInvocation sdk(const std::string& name, const std::vector<std::string>& texts = {});
};

}  // namespace hostapp
