#pragma once
// One static call the library made into the Java side.
#include <string>
#include <vector>

namespace hostapp {

struct CallRecord {
    std::string className;
    std::string method;
    std::string signature;
    // Each argument as text: strings as they are, numbers in decimal.
    std::vector<std::string> arguments;
    // The director's frame count when the call was made.
    long frame = 0;
    bool onMainThread = true;

    std::string argument(size_t index) const { return index < arguments.size() ? arguments[index] : ""; }
    // The arguments joined by ", ".
    std::string argumentsText() const;
};

}  // namespace hostapp
