/*
 * Reads JSON text by recursive descent and makes engine objects as it goes. value picks a reader
 * by the next character, object and array call value again for what they hold, and number and
 * literal cover the scalars. A null result can mean either a JSON null or a refusal, so the shared
 * _declined flag tells the two apart, and a container must check it after each value it reads.
 */
#include "KX-Common/Json/KXJsonTreeBuilder.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/JsonLexer.h"

namespace KX {

namespace {

// Far below the JSON library's own limit, so a deep document is its to judge.
constexpr int kDeepestNesting = 256;
// Integers of at most this many digits fit 64 bits whatever they are.
constexpr size_t kSafeIntegerDigits = 18;

class Builder {
public:
    Builder(const char* begin, const char* end) : _lexer(begin, end) {}

    eng::Ref* document() {
        _lexer.skipSpaces();
        if (_lexer.atEnd() || (_lexer.peek() != '{' && _lexer.peek() != '[')) return nullptr;
        // The root must open with a brace or a bracket, so value cannot meet a JSON null here and
        // a null root can only mean a refusal. Text left after the root gives null too.
        eng::Ref* root = value(0);
        if (!root) return nullptr;
        _lexer.skipSpaces();
        return _lexer.atEnd() ? root : nullptr;
    }

private:
    // A value in place; null for a JSON null, and `_declined` set when the
    // text is not plain.
    eng::Ref* value(int depth) {
        if (_lexer.atEnd()) return decline();
        switch (_lexer.peek()) {
            case '{':
                // Depth counts the open containers: the root is read at 0 and its object or array
                // runs at 1, so 256 nested containers are accepted and a 257th is declined.
                return depth < kDeepestNesting ? object(depth + 1) : decline();
            case '[':
                return depth < kDeepestNesting ? array(depth + 1) : decline();
            case '"': {
                std::string text;
                if (!_lexer.readString(text)) return decline();
                return eng::String::create(std::move(text));
            }
            case 't':
                return literal("true") ? eng::String::create("1") : decline();
            case 'f':
                return literal("false") ? eng::String::create("0") : decline();
            case 'n':
                if (!literal("null")) return decline();
                return nullptr;
            default:
                return number();
        }
    }

    eng::Ref* object(int depth) {
        _lexer.take('{');
        std::vector<std::pair<std::string, eng::Ref*>> members;
        _lexer.skipSpaces();
        if (_lexer.take('}')) return eng::Dictionary::create();
        for (;;) {
            _lexer.skipSpaces();
            std::string key;
            // After a comma a name must follow, so {"a":1,} is declined at the closing brace.
            if (_lexer.atEnd() || _lexer.peek() != '"' || !_lexer.readString(key)) return decline();
            _lexer.skipSpaces();
            if (!_lexer.take(':')) return decline();
            _lexer.skipSpaces();
            eng::Ref* member = value(depth);
            if (_declined) return nullptr;
            // A JSON null is kept as a null pointer for now, so that its name still counts in the
            // check for repeats: {"a":null,"a":1} is declined.
            members.emplace_back(std::move(key), member);
            _lexer.skipSpaces();
            if (_lexer.take('}')) break;
            if (!_lexer.take(',')) return decline();
        }
        // The JSON library keeps members by name, bytewise, and that is the order
        // its readers hand on; a repeated name is left to it.
        const auto byName = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(members.begin(), members.end(), byName)) std::sort(members.begin(), members.end(), byName);
        // Sorting has put equal names side by side, so comparing neighbours finds any repeat: b,
        // a, b becomes a, b, b and the last pair matches.
        for (size_t i = 1; i < members.size(); ++i)
            if (members[i - 1].first == members[i].first) return decline();
        eng::Dictionary* dictionary = eng::Dictionary::create();
        dictionary->reserve(members.size());
        for (auto& member : members)
            if (member.second) dictionary->setObject(member.second, std::move(member.first));
        return dictionary;
    }

    eng::Ref* array(int depth) {
        _lexer.take('[');
        std::vector<eng::Ref*> elements;
        _lexer.skipSpaces();
        if (_lexer.take(']')) return eng::Array::create();
        for (;;) {
            _lexer.skipSpaces();
            eng::Ref* element = value(depth);
            if (_declined) return nullptr;
            // Nulls are dropped, so later elements move up: [1,null,2] gives two elements, "1" and
            // "2".
            if (element) elements.push_back(element);
            _lexer.skipSpaces();
            if (_lexer.take(']')) break;
            if (!_lexer.take(',')) return decline();
        }
        eng::Array* result = eng::Array::createWithCapacity(elements.size());
        for (eng::Ref* element : elements) result->addObject(element);
        return result;
    }

    bool literal(std::string_view word) { return _lexer.literal(word) && _lexer.atTokenEnd(); }

    // Integers as the JSON library keeps them (64-bit), reals as "%f".
    eng::Ref* number() {
        eng::JsonLexer::Number number;
        if (!_lexer.number(number) || !_lexer.atTokenEnd()) return decline();
        if (number.whole) {
            // "-0" is left to the JSON library, which keeps it as 0.
            if (number.integerDigits > kSafeIntegerDigits || (number.negative && number.zeroInteger)) return decline();
            char text[32];
            std::snprintf(text, sizeof text, "%" PRId64, eng::JsonLexer::toSmallInteger(number));
            return eng::String::create(text);
        }
        double parsed = 0.0;
        if (!eng::JsonLexer::toDouble(number, parsed)) return decline();
        // The largest double needs 309 digits before the point, and with a sign, the point and six
        // decimals that makes 317 characters, so the buffer holds any finite value. The text is
        // rounded to six decimals: 0.1234567 becomes "0.123457".
        char text[512];
        const int length = std::snprintf(text, sizeof text, "%f", parsed);
        if (length < 0 || static_cast<size_t>(length) >= sizeof text) return decline();
        return eng::String::create(text);
    }

    eng::Ref* decline() {
        _declined = true;
        return nullptr;
    }

    eng::JsonLexer _lexer;
    bool _declined = false;
};

}  // namespace

eng::Ref* KXJsonTreeBuilder::build(const std::string& text) {
    return Builder(text.data(), text.data() + text.size()).document();
}

}  // namespace KX
