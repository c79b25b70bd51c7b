#pragma once
// A static Java method that a look-up found: class, name and signature.
// Valid only for the call it was looked up for; look it up again next time.
#include <string>

#include "engine/JniSignature.h"

namespace eng {

class JniMethod {
public:
    JniMethod() = default;
    JniMethod(std::string className, std::string name, JniSignature signature)
        : _className(std::move(className)), _name(std::move(name)), _signature(std::move(signature)), _valid(true) {}

    bool isValid() const { return _valid; }
    const std::string& className() const { return _className; }
    const std::string& name() const { return _name; }
    const JniSignature& signature() const { return _signature; }
    // "class.name(signature)" for log lines.
    std::string describe() const { return _className + "." + _name + _signature.text(); }

private:
    std::string _className;
    std::string _name;
    JniSignature _signature;
    bool _valid = false;
};

}  // namespace eng
