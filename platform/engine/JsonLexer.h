#pragma once
// The one lexer under the project's own JSON readers (the data tree's
// builder, the launch's outline and the engine's plain value tree): a cursor
// over a document's text that reads one token at a time (whitespace, strings
// with their escapes, numbers, the three literals, the punctuation) and stops
// where a token goes wrong, so that a fault in reading JSON is mended here
// once. The readers keep the structure, the nesting and what they build.
//
// It takes standard JSON only: no comments, no leading zeros or plus signs,
// no fraction or exponent without digits, no raw control characters in a
// string, no unknown escape, no half of a surrogate pair and no broken UTF-8
// (a stray or missing continuation byte, an overlong form, a surrogate, a
// character beyond U+10FFFF). The bytes of a string are kept as they stand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class JsonLexer {
public:
    // A number as it stands in the text, read without converting it.
    struct Number {
        std::string_view text;
        bool negative = false;
        bool whole = true;         // neither a fraction nor an exponent
        bool zeroInteger = false;  // the integer part is "0"
        size_t integerDigits = 0;
        bool significant = false;  // some digit is not 0
        // With a significant digit: the power of ten it stands at, the
        // exponent included (an exponent past 100000 is read no further).
        long magnitude = 0;
    };

    JsonLexer(const char* begin, const char* end) : _begin(begin), _at(begin), _end(end) {}
    explicit JsonLexer(std::string_view text) : JsonLexer(text.data(), text.data() + text.size()) {}

    void skipSpaces() {
        while (_at != _end && isSpace(*_at)) ++_at;
    }
    bool atEnd() const { return _at == _end; }
    // The next byte; only when not at the end.
    char peek() const { return *_at; }
    // Takes the next byte when it is `c`.
    bool take(char c) {
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }
    // Where the lexer stands, from the start of the text: after a refused
    // token, at or near the byte that made it wrong.
    size_t offset() const { return static_cast<size_t>(_at - _begin); }
    // Whether the next byte may follow a scalar: the end, a space, a comma or a closing bracket.
    bool atTokenEnd() const { return _at == _end || isSpace(*_at) || *_at == ',' || *_at == ']' || *_at == '}'; }

    // A string, at its opening quote: its characters as they stand (escapes
    // unread, a view of the text) and whether any was escaped.
    bool skipString(std::string_view* raw = nullptr, bool* escaped = nullptr);
    // A string, at its opening quote, with its escapes read; false as well
    // for a "\u" escape, which the callers leave to the JSON library.
    bool readString(std::string& text);
    // A number, at its first character.
    bool number(Number& number);
    // "true", "false" or "null" (or any word), at its first letter.
    bool literal(std::string_view word);

    // The number as a double, false when a double cannot hold it (out of
    // range, an underflow included).
    static bool toDouble(const Number& number, double& value);
    // A whole number of at most 18 digits (any such fits 64 bits).
    static int64_t toSmallInteger(const Number& number);

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    // Skips plain characters up to the next that means something in a string.
    void skipPlain();
    // Skips plain characters and whole UTF-8 ones; false at broken UTF-8.
    bool skipCharacters();
    // One character beyond ASCII, at its first byte.
    bool utf8Character();
    // The escape after a backslash; its character in `decoded`, or 0 for a
    // "\u" escape (checked, not read).
    bool escape(char& decoded);

    const char* _begin;
    const char* _at;
    const char* _end;
};

}  // namespace eng
