#pragma once
// A Java string: UTF-16 code units, made from and read back as UTF-8.
#include <memory>
#include <string>
#include <vector>

#include "engine/JniObject.h"

namespace eng {

class JniString : public JniObject {
public:
    const std::u16string& units() const { return _units; }
    // The text as UTF-8; an unpaired surrogate reads as U+FFFD.
    std::string utf8() const { return toUtf8(_units); }

    // UTF-8 to UTF-16. Also takes the JNI form of NUL (C0 80) and surrogates
    // written as three-byte sequences; every malformed byte becomes U+FFFD.
    static std::u16string fromUtf8(const std::string& text);
    static std::string toUtf8(const std::u16string& units);

private:
    friend class JniBridge;
    explicit JniString(std::u16string units) : JniObject(JniType::String), _units(std::move(units)) {}

    std::u16string _units;
    // Buffers handed out by JniBridge::stringChars until they are released.
    std::vector<std::unique_ptr<std::string>> _pinned;
};

}  // namespace eng
