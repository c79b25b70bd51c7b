#include "KX-Common/Json/KXJsonOutline.h"

#include <algorithm>

namespace KX {

namespace {
// As deep as the tree builder goes; a deeper document is the JSON library's to judge.
constexpr int kDeepestNesting = 256;

// Numbers whose first significant digit stands at a power of ten within
// this of zero are doubles well inside the normal range (which reaches
// 1.8e308 and 2.2e-308), whatever their other digits.
constexpr long kLargestSafePower = 307;
}  // namespace

bool KXJsonOutline::read(const std::string& text, const std::string& arrayMember, const std::string& nameMember) {
    _lexer = eng::JsonLexer(text);
    eng::JsonLexer& lexer = _lexer;
    _arrayMember = arrayMember;
    _nameMember = nameMember;
    _hasArray = false;
    _elements.clear();
    lexer.skipSpaces();
    bool read = !lexer.atEnd() && lexer.peek() == '{' && object(1, true, false);
    if (read) {
        lexer.skipSpaces();
        read = lexer.atEnd();
    }
    return read;
}

bool KXJsonOutline::value(int depth, bool atRoot, bool inArrayElement) {
    eng::JsonLexer& lexer = _lexer;
    if (lexer.atEnd()) return false;
    switch (lexer.peek()) {
        case '{':
            return depth < kDeepestNesting && object(depth + 1, atRoot, inArrayElement);
        case '[':
            return depth < kDeepestNesting && array(depth + 1, false);
        case '"':
            return lexer.skipString();
        case 't':
            return lexer.literal("true");
        case 'f':
            return lexer.literal("false");
        case 'n':
            return lexer.literal("null");
        default:
            return number();
    }
}

bool KXJsonOutline::object(int depth, bool atRoot, bool inArrayElement) {
    eng::JsonLexer& lexer = _lexer;
    lexer.take('{');
    // The root's member names, to refuse a repeated one: views of the text.
    std::vector<std::string_view> rootKeys;
    bool nameSeen = false;
    lexer.skipSpaces();
    if (lexer.take('}')) return true;
    for (;;) {
        lexer.skipSpaces();
        if (lexer.atEnd() || lexer.peek() != '"') return false;
        std::string_view key;
        bool escaped = false;
        const bool wanted = atRoot || inArrayElement;
        if (!lexer.skipString(wanted ? &key : nullptr, &escaped)) return false;
        // A name spelled with escapes might be the member looked for.
        if (wanted && escaped) return false;
        lexer.skipSpaces();
        if (!lexer.take(':')) return false;
        lexer.skipSpaces();
        if (atRoot) {
            if (std::find(rootKeys.begin(), rootKeys.end(), key) != rootKeys.end()) return false;
            rootKeys.push_back(key);
        }
        if (atRoot && key == _arrayMember && !lexer.atEnd() && lexer.peek() == '[') {
            if (!array(depth + 1, true)) return false;
            _hasArray = true;
        } else if (inArrayElement && key == _nameMember) {
            if (nameSeen || lexer.atEnd() || lexer.peek() != '"') return false;
            nameSeen = true;
            std::string_view name;
            if (!lexer.skipString(&name, &escaped) || escaped) return false;
            Element& element = _elements.back();
            element.name.assign(name);
            element.hasName = true;
        } else if (!value(depth, false, false)) {
            return false;
        }
        lexer.skipSpaces();
        if (lexer.take('}')) return true;
        if (!lexer.take(',')) return false;
    }
}

bool KXJsonOutline::array(int depth, bool listed) {
    eng::JsonLexer& lexer = _lexer;
    lexer.take('[');
    lexer.skipSpaces();
    if (lexer.take(']')) return true;
    for (;;) {
        lexer.skipSpaces();
        if (lexer.atEnd()) return false;
        if (listed && lexer.peek() != 'n') {
            Element element;
            element.begin = lexer.offset();
            element.isObject = lexer.peek() == '{';
            _elements.push_back(element);
            const bool read = element.isObject ? depth < kDeepestNesting && object(depth + 1, false, true)
                                               : value(depth, false, false);
            if (!read) return false;
            _elements.back().end = lexer.offset();
        } else if (!value(depth, false, false)) {
            return false;
        }
        lexer.skipSpaces();
        if (lexer.take(']')) return true;
        if (!lexer.take(',')) return false;
    }
}

bool KXJsonOutline::number() {
    eng::JsonLexer::Number number;
    if (!_lexer.number(number)) return false;
    // Zero is zero whatever its exponent; otherwise the JSON library refuses
    // a number a double cannot hold, and one near the edges of the range is
    // left to it.
    return !number.significant || (number.magnitude >= -kLargestSafePower && number.magnitude <= kLargestSafePower);
}

}  // namespace KX
