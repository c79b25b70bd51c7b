/*
 * Maps each bridge type to a short Java-style name.
 */
#include "engine/JniType.h"

namespace eng {

const char* jniTypeName(JniType type) {
    switch (type) {
        case JniType::Void:
            return "void";
        case JniType::Boolean:
            return "boolean";
        case JniType::Int:
            return "int";
        case JniType::Long:
            return "long";
        case JniType::String:
            return "String";
        case JniType::ByteArray:
            return "byte[]";
        case JniType::Unsupported:
            // Leaves the switch for the shared return, which also catches a value outside the
            // enumeration.
            break;
    }
    return "unsupported";
}

}  // namespace eng
