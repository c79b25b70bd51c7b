#pragma once
// The Java types that cross the bridge.
namespace eng {

enum class JniType { Void, Boolean, Int, Long, String, ByteArray, Unsupported };

const char* jniTypeName(JniType type);

}  // namespace eng
