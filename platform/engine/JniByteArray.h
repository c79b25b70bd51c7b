#pragma once
// A Java byte array.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/JniObject.h"

namespace eng {

class JniByteArray : public JniObject {
public:
    size_t length() const { return _bytes.size(); }

private:
    friend class JniBridge;
    explicit JniByteArray(std::vector<int8_t> bytes) : JniObject(JniType::ByteArray), _bytes(std::move(bytes)) {}

    std::vector<int8_t> _bytes;
    // Element buffers handed out by JniBridge::byteArrayElements until released.
    std::vector<std::unique_ptr<std::vector<int8_t>>> _pinned;
};

}  // namespace eng
