#pragma once
// An argument of a static call or a native, as the library's code holds it:
// a boolean, an int, a long or a Java string reference.
#include <cstdint>

#include "engine/JniType.h"

namespace eng {

class JniObject;
class JniString;
class JniByteArray;

class JniValue {
public:
    static JniValue boolean(bool value);
    static JniValue integer(int32_t value);
    static JniValue longInteger(int64_t value);
    // A null reference is a valid Java string argument.
    static JniValue string(JniString* value);

    JniType type() const { return _type; }
    bool boolValue() const { return _integer != 0; }
    int32_t intValue() const { return static_cast<int32_t>(_integer); }
    int64_t longValue() const { return _integer; }
    // Null unless the value is a string.
    JniString* stringValue() const { return _type == JniType::String ? _string : nullptr; }

private:
    JniValue() = default;
    JniType _type = JniType::Void;
    int64_t _integer = 0;
    JniString* _string = nullptr;
};

}  // namespace eng
