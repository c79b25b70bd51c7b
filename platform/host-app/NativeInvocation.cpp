/*
 * Builds the description of one native call, deriving the JNI signature from the arguments so the
 * two cannot disagree. The named factories pick the class and wrap plain values, then all go
 * through on().
 */
#include "host-app/NativeInvocation.h"

#include "engine/JniConfig.h"
#include "engine/JniSignature.h"

namespace hostapp {

namespace {
std::vector<eng::JniData> texts(const std::vector<std::string>& values) {
    std::vector<eng::JniData> result;
    for (const auto& value : values) result.push_back(eng::JniData::string(value));
    return result;
}
}  // namespace

NativeInvocation NativeInvocation::on(const std::string& className, const std::string& name,
                                      std::vector<eng::JniData> arguments) {
    NativeInvocation invocation;
    invocation.className = className;
    invocation.name = name;
    // Must come before the next line, which moves the arguments away. Two texts give
    // "(Ljava/lang/String;Ljava/lang/String;)V"; an empty list gives "()V".
    invocation.signature = eng::JniSignature::voidSignatureFor(arguments);
    invocation.arguments = std::move(arguments);
    return invocation;
}

NativeInvocation NativeInvocation::activity(const std::string& name, const std::vector<std::string>& values) {
    return on(eng::jni::kActivityClass, name, texts(values));
}

NativeInvocation NativeInvocation::activityInt(const std::string& name, int32_t value) {
    return on(eng::jni::kActivityClass, name, {eng::JniData::integer(value)});
}

NativeInvocation NativeInvocation::sdk(const std::string& name, const std::vector<std::string>& values) {
    return on(eng::jni::kMediationSdkClass, name, texts(values));
}

}  // namespace hostapp
