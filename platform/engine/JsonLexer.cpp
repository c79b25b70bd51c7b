#include "engine/JsonLexer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

// An exponent past this is read no further: it is out of any double's range already.
constexpr long kBeyondAnyDouble = 100000;

// The characters that end a run of plain ones in a string: its closing
// quote, an escape, the control characters the standard refuses there, and
// the first byte of every character beyond ASCII, whose UTF-8 is checked.
struct StringStops {
    bool stops[256] = {};
    constexpr StringStops() {
        for (int c = 0; c < 0x20; ++c) stops[c] = true;
        for (int c = 0x80; c < 0x100; ++c) stops[c] = true;
        stops[static_cast<unsigned char>('"')] = true;
        stops[static_cast<unsigned char>('\\')] = true;
    }
    constexpr bool operator[](char c) const { return stops[static_cast<unsigned char>(c)]; }
};
constexpr StringStops kStringStop;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the four hex digits at `at`, or -1 when they are not four hex digits.
long codeUnit(const char* at, const char* end) {
    if (end - at < 4) return -1;
    long unit = 0;
    for (int i = 0; i < 4; ++i) {
        const int digit = hexValue(at[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}
bool isHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

void JsonLexer::skipPlain() {
    while (_at != _end && !kStringStop[*_at]) ++_at;
}

bool JsonLexer::skipCharacters() {
    for (;;) {
        skipPlain();
        if (_at == _end || static_cast<unsigned char>(*_at) < 0x80) return true;
        if (!utf8Character()) return false;
    }
}

bool JsonLexer::utf8Character() {
    const auto lead = static_cast<unsigned char>(*_at);
    // The bounds of the second byte shut out overlong forms, the surrogates
    // and what lies beyond U+10FFFF; the other bytes are 0x80 to 0xBF.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    if (_end - _at < length) return false;
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(_at[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) return false;
    }
    _at += length;
    return true;
}

bool JsonLexer::escape(char& decoded) {
    if (_at == _end) return false;
    switch (*_at++) {
        case '"':
            decoded = '"';
            return true;
        case '\\':
            decoded = '\\';
            return true;
        case '/':
            decoded = '/';
            return true;
        case 'b':
            decoded = '\b';
            return true;
        case 'f':
            decoded = '\f';
            return true;
        case 'n':
            decoded = '\n';
            return true;
        case 'r':
            decoded = '\r';
            return true;
        case 't':
            decoded = '\t';
            return true;
        case 'u': {
            // The JSON library refuses half a surrogate pair.
            const long unit = codeUnit(_at, _end);
            if (unit < 0 || isLowSurrogate(unit)) return false;
            _at += 4;
            if (isHighSurrogate(unit)) {
                if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') return false;
                if (!isLowSurrogate(codeUnit(_at + 2, _end))) return false;
                _at += 6;
            }
            decoded = 0;
            return true;
        }
        default:
            --_at;  // at the unknown escape
            return false;
    }
}

bool JsonLexer::skipString(std::string_view* raw, bool* escaped) {
    ++_at;  // "
    const char* start = _at;
    bool anyEscape = false;
    for (;;) {
        if (!skipCharacters()) return false;
        if (_at == _end || *_at == '"') break;
        if (*_at != '\\') return false;  // a control character
        ++_at;
        anyEscape = true;
        char decoded;
        if (!escape(decoded)) return false;
    }
    if (_at == _end) return false;
    if (raw) *raw = std::string_view(start, static_cast<size_t>(_at - start));
    if (escaped) *escaped = anyEscape;
    ++_at;  // "
    return true;
}

bool JsonLexer::readString(std::string& text) {
    ++_at;  // "
    const char* run = _at;
    if (!skipCharacters()) return false;
    text.assign(run, _at);
    for (;;) {
        if (_at == _end) return false;
        if (*_at == '"') break;
        if (*_at != '\\') return false;  // a control character
        ++_at;
        char decoded;
        if (!escape(decoded) || decoded == 0) return false;
        text.push_back(decoded);
        run = _at;
        if (!skipCharacters()) return false;
        text.append(run, _at);
    }
    ++_at;  // "
    return true;
}

bool JsonLexer::number(Number& number) {
    const char* start = _at;
    number = Number();
    if (_at != _end && *_at == '-') {
        number.negative = true;
        ++_at;
    }
    if (_at == _end || !isDigit(*_at)) return false;
    // The magnitude is told from the digits alone: the power of ten of the
    // first significant digit, without converting the number.
    long power = -1;
    if (*_at == '0') {
        number.zeroInteger = true;
        number.integerDigits = 1;
        ++_at;
    } else {
        const char* digits = _at;
        while (_at != _end && isDigit(*_at)) ++_at;
        number.integerDigits = static_cast<size_t>(_at - digits);
        number.significant = true;
        power = static_cast<long>(number.integerDigits) - 1;
    }
    if (_at != _end && *_at == '.') {
        number.whole = false;
        ++_at;
        if (_at == _end || !isDigit(*_at)) return false;
        for (long place = 1; _at != _end && isDigit(*_at); ++place, ++_at) {
            if (!number.significant && *_at != '0') {
                number.significant = true;
                power = -place;
            }
        }
    }
    long exponent = 0;
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
        number.whole = false;
        ++_at;
        bool negative = false;
        if (_at != _end && (*_at == '+' || *_at == '-')) negative = *_at++ == '-';
        if (_at == _end || !isDigit(*_at)) return false;
        for (; _at != _end && isDigit(*_at); ++_at)
            if (exponent < kBeyondAnyDouble) exponent = exponent * 10 + (*_at - '0');
        if (negative) exponent = -exponent;
    }
    if (number.significant) number.magnitude = power + exponent;
    number.text = std::string_view(start, static_cast<size_t>(_at - start));
    return true;
}

bool JsonLexer::literal(std::string_view word) {
    if (static_cast<size_t>(_end - _at) < word.size() || std::memcmp(_at, word.data(), word.size()) != 0) return false;
    _at += word.size();
    return true;
}

bool JsonLexer::toDouble(const Number& number, double& value) {
    // strtod wants the text on its own, ended by a NUL.
    char shortText[64];
    std::string longText;
    const char* text = shortText;
    if (number.text.size() < sizeof shortText) {
        std::memcpy(shortText, number.text.data(), number.text.size());
        shortText[number.text.size()] = '\0';
    } else {
        longText.assign(number.text);
        text = longText.c_str();
    }
    errno = 0;
    value = std::strtod(text, nullptr);
    return errno != ERANGE && std::isfinite(value);
}

int64_t JsonLexer::toSmallInteger(const Number& number) {
    int64_t value = 0;
    for (char c : number.text)
        if (isDigit(c)) value = value * 10 + (c - '0');
    return number.negative ? -value : value;
}

}  // namespace eng
