#include "KX-Common/Json/KXJsonOutline.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace KX {

namespace {
// As deep as the tree builder goes; a deeper document is the JSON library's to judge.
constexpr int kDeepestNesting = 256;

// Numbers whose first significant digit stands at a power of ten within
// this of zero are doubles well inside the normal range (which reaches
// 1.8e308 and 2.2e-308), whatever their other digits.
constexpr long kLargestSafePower = 307;
// An exponent is read no further than this: it is out of range already.
constexpr long kBeyondAnyDouble = 100000;

// The characters that end a run of plain ones in a text: its closing quote,
// an escape, and the control characters the standard refuses there.
struct StringStops {
    bool stops[256] = {};
    constexpr StringStops() {
        for (int c = 0; c < 0x20; ++c) stops[c] = true;
        stops[static_cast<unsigned char>('"')] = true;
        stops[static_cast<unsigned char>('\\')] = true;
    }
    constexpr bool operator[](unsigned char c) const { return stops[c]; }
};
constexpr StringStops kStringStop;

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The code unit of a "\uXXXX" escape whose four digits start at `at`.
unsigned codeUnit(const char* at) {
    return static_cast<unsigned>(std::strtoul(std::string(at, 4).c_str(), nullptr, 16));
}
bool isHighSurrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
}  // namespace

bool KXJsonOutline::read(const std::string& text, const std::string& arrayMember, const std::string& nameMember) {
    _begin = _at = text.data();
    _end = text.data() + text.size();
    _arrayMember = arrayMember;
    _nameMember = nameMember;
    _hasArray = false;
    _elements.clear();
    skipSpaces();
    if (_at == _end || *_at != '{' || !object(1, true, false)) return false;
    skipSpaces();
    return _at == _end;
}

void KXJsonOutline::skipSpaces() {
    while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\r' || *_at == '\n')) ++_at;
}

bool KXJsonOutline::value(int depth, bool atRoot, bool inArrayElement) {
    if (_at == _end) return false;
    switch (*_at) {
        case '{':
            return depth < kDeepestNesting && object(depth + 1, atRoot, inArrayElement);
        case '[':
            return depth < kDeepestNesting && array(depth + 1, false);
        case '"':
            return string(nullptr, nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number();
    }
}

bool KXJsonOutline::object(int depth, bool atRoot, bool inArrayElement) {
    ++_at;  // {
    // The root's member names, to refuse a repeated one: views of the text.
    std::vector<std::string_view> rootKeys;
    bool nameSeen = false;
    skipSpaces();
    if (_at != _end && *_at == '}') {
        ++_at;
        return true;
    }
    for (;;) {
        skipSpaces();
        if (_at == _end || *_at != '"') return false;
        std::string_view key;
        bool escaped = false;
        const bool wanted = atRoot || inArrayElement;
        if (!string(wanted ? &key : nullptr, &escaped)) return false;
        // A name spelled with escapes might be the member looked for.
        if (wanted && escaped) return false;
        skipSpaces();
        if (_at == _end || *_at != ':') return false;
        ++_at;
        skipSpaces();
        if (atRoot) {
            if (std::find(rootKeys.begin(), rootKeys.end(), key) != rootKeys.end()) return false;
            rootKeys.push_back(key);
        }
        if (atRoot && key == _arrayMember && _at != _end && *_at == '[') {
            if (!array(depth + 1, true)) return false;
            _hasArray = true;
        } else if (inArrayElement && key == _nameMember) {
            if (nameSeen || _at == _end || *_at != '"') return false;
            nameSeen = true;
            std::string_view name;
            if (!string(&name, &escaped) || escaped) return false;
            Element& element = _elements.back();
            element.name.assign(name);
            element.hasName = true;
        } else if (!value(depth, false, false)) {
            return false;
        }
        skipSpaces();
        if (_at == _end) return false;
        if (*_at == '}') {
            ++_at;
            return true;
        }
        if (*_at != ',') return false;
        ++_at;
    }
}

bool KXJsonOutline::array(int depth, bool listed) {
    ++_at;  // [
    skipSpaces();
    if (_at != _end && *_at == ']') {
        ++_at;
        return true;
    }
    for (;;) {
        skipSpaces();
        if (_at == _end) return false;
        if (listed && *_at != 'n') {
            Element element;
            element.begin = static_cast<size_t>(_at - _begin);
            element.isObject = *_at == '{';
            _elements.push_back(element);
            const bool read = element.isObject ? depth < kDeepestNesting && object(depth + 1, false, true)
                                               : value(depth, false, false);
            if (!read) return false;
            _elements.back().end = static_cast<size_t>(_at - _begin);
        } else if (!value(depth, false, false)) {
            return false;
        }
        skipSpaces();
        if (_at == _end) return false;
        if (*_at == ']') {
            ++_at;
            return true;
        }
        if (*_at != ',') return false;
        ++_at;
    }
}

bool KXJsonOutline::string(std::string_view* text, bool* escaped) {
    ++_at;  // "
    const char* start = _at;
    bool anyEscape = false;
    for (;;) {
        // Plain characters in one quick run, up to the next that means something.
        while (_at != _end && !kStringStop[static_cast<unsigned char>(*_at)]) ++_at;
        if (_at == _end || *_at == '"') break;
        const char c = *_at++;
        if (static_cast<unsigned char>(c) < 0x20) return false;
        anyEscape = true;
        if (_at == _end) return false;
        const char kind = *_at++;
        if (kind == 'u') {
            const char* digits = _at;
            for (int i = 0; i < 4; ++i, ++_at)
                if (_at == _end || !isHexDigit(*_at)) return false;
            // The JSON library refuses half a surrogate pair.
            const unsigned unit = codeUnit(digits);
            if (isLowSurrogate(unit)) return false;
            if (isHighSurrogate(unit)) {
                if (_end - _at < 6 || _at[0] != '\\' || _at[1] != 'u') return false;
                for (int i = 2; i < 6; ++i)
                    if (!isHexDigit(_at[i])) return false;
                if (!isLowSurrogate(codeUnit(_at + 2))) return false;
                _at += 6;
            }
        } else if (!std::strchr("\"\\/bfnrt", kind) || kind == '\0') {
            return false;
        }
    }
    if (_at == _end) return false;
    if (text) *text = std::string_view(start, static_cast<size_t>(_at - start));
    if (escaped) *escaped = anyEscape;
    ++_at;  // "
    return true;
}

bool KXJsonOutline::number() {
    if (_at != _end && *_at == '-') ++_at;
    if (_at == _end || !isDigit(*_at)) return false;
    // The magnitude is told from the digits alone: the power of ten of the
    // first significant digit, without converting the number.
    long power = -1;  // of the first significant digit; -1 with none yet
    bool significant = false;
    long integerDigits = 0;
    if (*_at == '0') {
        ++_at;
    } else {
        significant = true;
        while (_at != _end && isDigit(*_at)) {
            ++integerDigits;
            ++_at;
        }
        power = integerDigits - 1;
    }
    if (_at != _end && *_at == '.') {
        ++_at;
        if (_at == _end || !isDigit(*_at)) return false;
        for (long place = 1; _at != _end && isDigit(*_at); ++place, ++_at) {
            if (!significant && *_at != '0') {
                significant = true;
                power = -place;
            }
        }
    }
    long exponent = 0;
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
        ++_at;
        bool negative = false;
        if (_at != _end && (*_at == '+' || *_at == '-')) negative = *_at++ == '-';
        if (_at == _end || !isDigit(*_at)) return false;
        for (; _at != _end && isDigit(*_at); ++_at)
            if (exponent < kBeyondAnyDouble) exponent = exponent * 10 + (*_at - '0');
        if (negative) exponent = -exponent;
    }
    // Zero is zero whatever its exponent; otherwise the JSON library refuses
    // a number a double cannot hold, and one near the edges of the range is
    // left to it.
    if (!significant) return true;
    const long magnitude = power + exponent;
    return magnitude >= -kLargestSafePower && magnitude <= kLargestSafePower;
}

bool KXJsonOutline::literal(const char* word) {
    const size_t length = std::strlen(word);
    if (static_cast<size_t>(_end - _at) < length || std::memcmp(_at, word, length) != 0) return false;
    _at += length;
    return true;
}

}  // namespace KX
