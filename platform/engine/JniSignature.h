#pragma once
// A parsed JNI method signature such as "(Ljava/lang/String;I)V". Only the
// types the bridge carries are accepted: arguments String, int, long (and
// boolean); results void, boolean, int, String and byte[].
#include <string>
#include <vector>

#include "engine/JniType.h"

namespace eng {

class JniData;

class JniSignature {
public:
    // False for a malformed signature or one with a type the bridge cannot carry.
    static bool parse(const std::string& text, JniSignature& out);
    // The void signature whose parameters match these values, e.g. "(Ljava/lang/String;I)V".
    static std::string voidSignatureFor(const std::vector<JniData>& arguments);

    const std::string& text() const { return _text; }
    const std::vector<JniType>& parameters() const { return _parameters; }
    JniType result() const { return _result; }

private:
    std::string _text;
    std::vector<JniType> _parameters;
    JniType _result = JniType::Unsupported;
};

}  // namespace eng
