/*
 * Checks JNI signature text against the types the bridge carries, and builds such text from
 * values. One reader takes a type at a time and moves a shared position past it; the parser calls
 * it for each parameter up to the closing parenthesis, then once for the result, and itself
 * applies the stricter rules for each place.
 */
#include "engine/JniSignature.h"

#include "engine/JniConfig.h"
#include "engine/JniData.h"

namespace eng {

namespace {

// Reads one type at pos; returns Unsupported for anything the bridge cannot carry.
JniType readType(const std::string& text, size_t& pos) {
    if (pos >= text.size()) return JniType::Unsupported;
    char c = text[pos++];
    switch (c) {
        case 'V':
            return JniType::Void;
        case 'Z':
            return JniType::Boolean;
        case 'I':
            return JniType::Int;
        case 'J':
            return JniType::Long;
        case 'L': {
            size_t end = text.find(';', pos);
            if (end == std::string::npos) return JniType::Unsupported;
            // pos is already past the 'L', so the copy steps back one and runs through the ';'. In
            // "(Ljava/lang/String;I)V" pos is 2 and end is 18, giving 18 characters from index 1.
            std::string name = text.substr(pos - 1, end - pos + 2);
            pos = end + 1;
            return name == jni::kStringType ? JniType::String : JniType::Unsupported;
        }
        case '[':
            if (pos < text.size() && text[pos] == 'B') {
                ++pos;
                return JniType::ByteArray;
            }
            return JniType::Unsupported;
        default:
            return JniType::Unsupported;
    }
}

const char* typeCode(JniType type) {
    switch (type) {
        case JniType::Boolean:
            return "Z";
        case JniType::Int:
            return "I";
        case JniType::Long:
            return "J";
        case JniType::String:
            return jni::kStringType;
        case JniType::ByteArray:
            return "[B";
        default:
            return "";
    }
}

}  // namespace

bool JniSignature::parse(const std::string& text, JniSignature& out) {
    // Cleared first, so after a failure the text is empty and the result Unsupported, though
    // parameters read so far may remain.
    out = JniSignature();
    if (text.size() < 3 || text[0] != '(') return false;
    size_t pos = 1;
    while (pos < text.size() && text[pos] != ')') {
        JniType type = readType(text, pos);
        if (type == JniType::Unsupported || type == JniType::Void || type == JniType::ByteArray) return false;
        out._parameters.push_back(type);
    }
    if (pos >= text.size()) return false;
    ++pos;  // ')'
    JniType result = readType(text, pos);
    // The position must land exactly at the end, so "()VI" is refused.
    if (result == JniType::Unsupported || result == JniType::Long || pos != text.size()) return false;
    out._result = result;
    out._text = text;
    return true;
}

std::string JniSignature::voidSignatureFor(const std::vector<JniData>& arguments) {
    std::string text = "(";
    for (const JniData& argument : arguments) text += typeCode(argument.type());
    return text + ")V";
}

}  // namespace eng
