/*
 * Converts between UTF-8 bytes and UTF-16 code units in both directions. Each direction allocates
 * the largest output its input could need, writes through a raw pointer and then cuts the string
 * to what was written. Bad input does not stop a conversion: it turns into U+FFFD and reading goes
 * on. The two are not exact inverses, as a lone surrogate survives the way in but reads back as
 * U+FFFD.
 */
#include "engine/JniString.h"

namespace eng {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Writes the code point's UTF-8 bytes at `out`; the end of what it wrote.
char* putUtf8(char* out, uint32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

// Written into room made once: no byte gives more than one unit.
std::u16string JniString::fromUtf8(const std::string& text) {
    const size_t n = text.size();
    std::u16string out(n, u'\0');
    char16_t* write = &out[0];
    size_t i = 0;
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            *write++ = static_cast<char16_t>(c);
            ++i;
            continue;
        }
        // The JNI encoding of NUL.
        if (c == 0xC0 && i + 1 < n && static_cast<unsigned char>(text[i + 1]) == 0x80) {
            *write++ = u'\0';
            i += 2;
            continue;
        }
        int length = 0;
        uint32_t cp = 0, minimum = 0;
        // C0 and C1 could start only overlong forms, and F5 and up only values past U+10FFFF, so
        // they keep length 0 and fail below.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2, cp = c & 0x1F, minimum = 0x80;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3, cp = c & 0x0F, minimum = 0x800;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4, cp = c & 0x07, minimum = 0x10000;
        }
        bool ok = length > 0 && i + length <= n;
        for (int k = 1; ok && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if (!isContinuation(next))
                ok = false;
            else
                cp = (cp << 6) | (next & 0x3F);
        }
        // The minimum refuses overlong forms: E0 80 80 decodes to 0, which is below 0x800.
        if (!ok || cp < minimum || cp > 0x10FFFF) {
            *write++ = kReplacement;
            // Moves one byte only, so a good character after a broken sequence is kept: E2 82 41
            // gives U+FFFD twice, then 'A'.
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            cp -= 0x10000;
            *write++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *write++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            // A three-byte surrogate is kept as the code unit it names.
            *write++ = static_cast<char16_t>(cp);
        }
        i += length;
    }
    out.resize(static_cast<size_t>(write - out.data()));
    return out;
}

// Written into room made once: no unit gives more than three bytes (a pair gives four).
std::string JniString::toUtf8(const std::u16string& units) {
    const size_t n = units.size();
    std::string out(n * 3, '\0');
    char* write = &out[0];
    for (size_t i = 0; i < n; ++i) {
        uint32_t u = units[i];
        if (u < 0x80) {
            *write++ = static_cast<char>(u);
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            write = putUtf8(write, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half is consumed as well; otherwise it would come out again as U+FFFD.
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            write = putUtf8(write, kReplacement);
        } else {
            write = putUtf8(write, u);
        }
    }
    out.resize(static_cast<size_t>(write - out.data()));
    return out;
}

}  // namespace eng
