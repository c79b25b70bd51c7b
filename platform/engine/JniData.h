#pragma once
// A plain Java value as the Java side sees it: what an argument of a static
// call arrives as, what the Java side answers, and what it passes to a native.
// Texts are UTF-8 here; the bridge turns them into Java strings and back.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/JniType.h"

namespace eng {

class JniData {
public:
    JniData() = default;  // void

    static JniData none() { return JniData(); }
    static JniData boolean(bool value);
    static JniData integer(int32_t value);
    static JniData longInteger(int64_t value);
    static JniData string(const std::string& utf8);
    static JniData nullString();
    static JniData bytes(const std::vector<uint8_t>& value);
    static JniData bytes(const std::string& raw);
    static JniData nullBytes();
    // The zero answer of a result type: false, 0, null.
    static JniData defaultFor(JniType type);

    JniType type() const { return _type; }
    bool isNull() const { return _null; }
    bool boolValue() const { return _integer != 0; }
    int32_t intValue() const { return static_cast<int32_t>(_integer); }
    int64_t longValue() const { return _integer; }
    const std::string& text() const { return _text; }
    const std::vector<uint8_t>& byteValues() const { return _bytes; }

    // How a call record shows the value: the text itself, "true"/"false",
    // decimal numbers, "null", or the bytes as text.
    std::string toText() const;

    bool operator==(const JniData& other) const;

private:
    JniType _type = JniType::Void;
    bool _null = false;
    int64_t _integer = 0;
    std::string _text;
    std::vector<uint8_t> _bytes;
};

}  // namespace eng
