/*
 * Builds the tagged values that carry Java data in plain form, without references, and compares
 * and prints them. Each factory starts from a void value and fills the type tag and just the field
 * that tag needs, leaving the rest at their defaults. Printing picks the field by the tag, and
 * equality compares every field, relying on the unused ones staying at their defaults.
 */
#include "engine/JniData.h"

namespace eng {

JniData JniData::boolean(bool value) {
    JniData d;
    d._type = JniType::Boolean;
    d._integer = value ? 1 : 0;
    return d;
}

JniData JniData::integer(int32_t value) {
    JniData d;
    d._type = JniType::Int;
    d._integer = value;
    return d;
}

JniData JniData::longInteger(int64_t value) {
    JniData d;
    d._type = JniType::Long;
    d._integer = value;
    return d;
}

JniData JniData::string(const std::string& utf8) {
    JniData d;
    d._type = JniType::String;
    d._text = utf8;
    return d;
}

// Keeps the String type with an empty text, so only the null flag sets it apart from string("").
JniData JniData::nullString() {
    JniData d;
    d._type = JniType::String;
    d._null = true;
    return d;
}

JniData JniData::bytes(const std::vector<uint8_t>& value) {
    JniData d;
    d._type = JniType::ByteArray;
    d._bytes = value;
    return d;
}

// Each char converts to uint8_t modulo 256, so a byte 0xFF becomes 255 even where char is signed.
JniData JniData::bytes(const std::string& raw) { return bytes(std::vector<uint8_t>(raw.begin(), raw.end())); }

JniData JniData::nullBytes() {
    JniData d;
    d._type = JniType::ByteArray;
    d._null = true;
    return d;
}

JniData JniData::defaultFor(JniType type) {
    switch (type) {
        case JniType::Boolean:
            return boolean(false);
        case JniType::Int:
            return integer(0);
        case JniType::Long:
            return longInteger(0);
        case JniType::String:
            return nullString();
        case JniType::ByteArray:
            return nullBytes();
        default:
            return none();
    }
}

std::string JniData::toText() const {
    // Tested before the type, or a null string would print as an empty text.
    if (_null) return "null";
    switch (_type) {
        case JniType::Boolean:
            return _integer ? "true" : "false";
        case JniType::Int:
        case JniType::Long:
            return std::to_string(_integer);
        case JniType::String:
            return _text;
        case JniType::ByteArray:
            return std::string(_bytes.begin(), _bytes.end());
        default:
            return "";
    }
}

// The type counts too: integer(1) and longInteger(1) differ.
bool JniData::operator==(const JniData& other) const {
    return _type == other._type && _null == other._null && _integer == other._integer && _text == other._text &&
           _bytes == other._bytes;
}

}  // namespace eng
