/*
 * Builds tagged arguments: booleans, ints and longs share one 64-bit field, while a string is held
 * as a bare pointer.
 */
#include "engine/JniValue.h"

namespace eng {

JniValue JniValue::boolean(bool value) {
    JniValue v;
    v._type = JniType::Boolean;
    v._integer = value ? 1 : 0;
    return v;
}

JniValue JniValue::integer(int32_t value) {
    JniValue v;
    v._type = JniType::Int;
    v._integer = value;
    return v;
}

JniValue JniValue::longInteger(int64_t value) {
    JniValue v;
    v._type = JniType::Long;
    v._integer = value;
    return v;
}

JniValue JniValue::string(JniString* value) {
    JniValue v;
    v._type = JniType::String;
    // Only the pointer is stored, so the string must outlive its use through this value.
    v._string = value;
    return v;
}

}  // namespace eng
