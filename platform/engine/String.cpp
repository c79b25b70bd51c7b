/*
 * Turns text into numbers and truth values, and builds the counted String objects that carry such
 * text. The static readers do the work on plain strings, and the value methods pass them the
 * object's text. All the integer readers go through parseInteger64 and differ in how they narrow
 * its 64-bit result; decimals try an exact short path before strtod.
 */
#include "engine/String.h"

#include "engine/Format.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <typeinfo>

namespace eng {

std::atomic<uint64_t> String::s_edits{0};

String* String::cast(Ref* object) {
    // Null is tested first because typeid of a dereferenced null pointer throws.
    return object && typeid(*object) == typeid(String) ? static_cast<String*>(object) : nullptr;
}

const String* String::cast(const Ref* object) {
    return object && typeid(*object) == typeid(String) ? static_cast<const String*>(object) : nullptr;
}

String* String::create(const std::string& text) {
    return eng::create<String>([&text](String* string) { string->_text = text; });
}

String* String::create(std::string&& text) {
    // The named parameter is an lvalue, so it needs std::move again to hand over its buffer
    // instead of being copied.
    return eng::create<String>([&text](String* string) { string->_text = std::move(text); });
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    return create(text);
}

// Reading stops at the first character that is no digit: "12abc" gives 12 and "-x" gives 0. A
// number beyond 64 bits is held at the nearer bound.
int64_t String::parseInteger64(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude as a negative number so INT64_MIN fits.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    bool saturated = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        int digit = text[i] - '0';
        if (saturated) continue;
        // Tests for overflow before it can happen. At -922337203685477580 a further 8 still fits
        // and gives INT64_MIN exactly, while a further 9 makes the limit -922337203685477579 and
        // saturates.
        if (value < (lowest + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated) return negative ? lowest : std::numeric_limits<int64_t>::max();
    if (negative) return value;
    // INT64_MIN has no positive counterpart, so "9223372036854775808" becomes INT64_MAX rather
    // than overflowing in the negation.
    return value == lowest ? std::numeric_limits<int64_t>::max() : -value;
}

int String::intOf(const std::string& text) {
    // Keeps the low 32 bits: "4294967295" gives -1 and "5000000000" gives 705032704. The 64-bit
    // bound applies first, so a far longer positive number also gives -1.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(parseInteger64(text))));
}

unsigned String::uintOf(const std::string& text) {
    // Wraps in the same way: "-1" gives 4294967295.
    return static_cast<uint32_t>(static_cast<uint64_t>(parseInteger64(text)));
}

int String::clampedIntOf(const std::string& text) {
    const int64_t value = parseInteger64(text);
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

unsigned String::clampedUintOf(const std::string& text) {
    const int64_t value = parseInteger64(text);
    if (value < 0) return 0;
    if (value > std::numeric_limits<unsigned>::max()) return std::numeric_limits<unsigned>::max();
    return static_cast<unsigned>(value);
}

namespace {
// A plain decimal ("0.55", "-12", "1034") of at most 15 digits is exact as an
// integer, and so is a power of ten up to 1e22: their quotient is the
// correctly rounded value, the very one strtod gives. Anything else is left
// to strtod.
bool plainDecimal(const std::string& text, double& value) {
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    uint64_t digits = 0;
    int count = 0, fraction = 0;
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A plus sign, white space, an exponent or a second point ends the short path.
        if (c < '0' || c > '9') return false;
        any = true;
        // Leading zeros are not counted, as they add nothing to the integer: "0.001" counts one
        // digit but three decimals, giving 1 / 1000.
        if (digits != 0 || c != '0') ++count;
        if (count > 15) return false;
        digits = digits * 10 + static_cast<uint64_t>(c - '0');
        if (point) ++fraction;
    }
    // Turns away "", "-" and ".", which hold no digit, and more decimals than the table has powers
    // for.
    if (!any || fraction > 22) return false;
    // "0.55" arrives here as 55 with two decimals, so 55 / 100.
    value = static_cast<double>(digits) / kPowers[fraction];
    // Negating the double, not the integer, keeps the sign of "-0", as strtod does.
    if (negative) value = -value;
    return true;
}
}  // namespace

double String::doubleOf(const std::string& text) {
    double plain = 0.0;
    if (plainDecimal(text, plain)) return plain;
    const char* begin = text.c_str();
    char* end = nullptr;
    // Text after the number is ignored, so "1.5px" gives 1.5.
    double value = std::strtod(begin, &end);
    if (end == begin) return 0.0;
    return value;
}

// The comparison is exact: "False", "0.0" and a single space are all true.
bool String::boolOf(const std::string& text) { return !(text.empty() || text == "0" || text == "false"); }

int String::intValue() const { return intOf(_text); }
unsigned String::uintValue() const { return uintOf(_text); }
float String::floatValue() const { return static_cast<float>(doubleOf(_text)); }
double String::doubleValue() const { return doubleOf(_text); }
bool String::boolValue() const { return boolOf(_text); }

// The copy is a new object whose own edit count starts at zero.
String* String::clone() const { return create(_text); }

}  // namespace eng
