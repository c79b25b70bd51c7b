#pragma once
// Identifies a static Java method: class, method name and JNI signature.
#include <string>
#include <tuple>

namespace hostapp {

struct MethodKey {
    std::string className;
    std::string method;
    std::string signature;

    bool operator<(const MethodKey& other) const {
        return std::tie(className, method, signature) < std::tie(other.className, other.method, other.signature);
    }
    bool operator==(const MethodKey& other) const {
        return className == other.className && method == other.method && signature == other.signature;
    }
};

}  // namespace hostapp
