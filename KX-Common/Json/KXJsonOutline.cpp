#include "KX-Common/Json/KXJsonOutline.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace KX {

namespace {
// As deep as the tree builder goes; a deeper document is the JSON library's to judge.
constexpr int kDeepestNesting = 256;

// Integers of at most this many digits fit 64 bits whatever they are.
constexpr size_t kSafeIntegerDigits = 18;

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
    // The root's member names, to refuse a repeated one.
    std::vector<std::string> rootKeys;
    bool nameSeen = false;
    skipSpaces();
    if (_at != _end && *_at == '}') {
        ++_at;
        return true;
    }
    for (;;) {
        skipSpaces();
        if (_at == _end || *_at != '"') return false;
        std::string key;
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
            Element& element = _elements.back();
            if (!string(&element.name, &escaped) || escaped) return false;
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

bool KXJsonOutline::string(std::string* text, bool* escaped) {
    ++_at;  // "
    const char* start = _at;
    bool anyEscape = false;
    while (_at != _end && *_at != '"') {
        const char c = *_at++;
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') continue;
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
    if (text) text->assign(start, _at);
    if (escaped) *escaped = anyEscape;
    ++_at;  // "
    return true;
}

bool KXJsonOutline::number() {
    const char* start = _at;
    if (_at != _end && *_at == '-') ++_at;
    if (_at == _end || !isDigit(*_at)) return false;
    const char* digits = _at;
    if (*_at == '0') {
        ++_at;
    } else {
        while (_at != _end && isDigit(*_at)) ++_at;
    }
    bool real = static_cast<size_t>(_at - digits) > kSafeIntegerDigits;
    if (_at != _end && *_at == '.') {
        real = true;
        ++_at;
        if (_at == _end || !isDigit(*_at)) return false;
        while (_at != _end && isDigit(*_at)) ++_at;
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
        real = true;
        ++_at;
        if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
        if (_at == _end || !isDigit(*_at)) return false;
        while (_at != _end && isDigit(*_at)) ++_at;
    }
    if (!real) return true;
    // The JSON library refuses a number a double cannot hold.
    errno = 0;
    const double parsed = std::strtod(std::string(start, _at).c_str(), nullptr);
    return errno != ERANGE && std::isfinite(parsed);
}

bool KXJsonOutline::literal(const char* word) {
    const size_t length = std::strlen(word);
    if (static_cast<size_t>(_end - _at) < length || std::memcmp(_at, word, length) != 0) return false;
    _at += length;
    return true;
}

}  // namespace KX
