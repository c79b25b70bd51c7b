/*
 * Reads JSON by recursive descent: the first character of a value picks the reader, and objects
 * and arrays come back through the same dispatch for their contents. Nodes are filled in place,
 * and a failure at any depth returns false up to parse, which drops the partial tree. Objects end
 * up as two parallel lists sorted by name, which the lookup by binary search depends on.
 */
#include "engine/PlainJson.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "engine/JsonLexer.h"

namespace eng {

namespace {
// As deep as the data tree's builder goes; a deeper document is the library's to judge.
constexpr int kDeepestNesting = 256;
}  // namespace

struct PlainJson::Reader {
    JsonLexer lexer;

    bool value(PlainJson& out, int depth) {
        if (lexer.atEnd()) return false;
        switch (lexer.peek()) {
            case '{':
                // The root is read at depth 0, so 256 nested containers pass and the 257th is
                // declined.
                return depth < kDeepestNesting && object(out, depth + 1);
            case '[':
                return depth < kDeepestNesting && array(out, depth + 1);
            case '"':
                out._kind = Kind::String;
                return lexer.readString(out._text);
            case 't':
                out._kind = Kind::Bool;
                out._number = 1.0;
                return lexer.literal("true");
            case 'f':
                out._kind = Kind::Bool;
                return lexer.literal("false");
            case 'n':
                out._kind = Kind::Null;
                return lexer.literal("null");
            default:
                out._kind = Kind::Number;
                return number(out._number);
        }
    }

    bool object(PlainJson& out, int depth) {
        lexer.take('{');
        out._kind = Kind::Object;
        lexer.skipSpaces();
        // Only here may an object close without a member; after a comma the loop demands a name,
        // so {"a":1,} is declined.
        if (lexer.take('}')) return true;
        std::vector<std::string> keys;
        std::vector<PlainJson> values;
        for (;;) {
            lexer.skipSpaces();
            if (lexer.atEnd() || lexer.peek() != '"') return false;
            keys.emplace_back();
            if (!lexer.readString(keys.back())) return false;
            lexer.skipSpaces();
            if (!lexer.take(':')) return false;
            lexer.skipSpaces();
            values.emplace_back();
            if (!value(values.back(), depth)) return false;
            lexer.skipSpaces();
            if (lexer.take('}')) break;
            if (!lexer.take(',')) return false;
        }
        // By name, bytewise; of a name given twice the later value stays.
        std::vector<size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Sorts indices so that names and values stay paired. Stability keeps equal names in
        // document order: for b:1, a:2, a:3 the order is 1, 2, 0, the first a is skipped, and the
        // result is a:3, b:1.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
        out._keys.reserve(keys.size());
        out._items.reserve(keys.size());
        for (size_t i = 0; i < order.size(); ++i) {
            // Looks only ahead, at names not yet moved from.
            if (i + 1 < order.size() && keys[order[i]] == keys[order[i + 1]]) continue;
            out._keys.push_back(std::move(keys[order[i]]));
            out._items.push_back(std::move(values[order[i]]));
        }
        return true;
    }

    bool array(PlainJson& out, int depth) {
        lexer.take('[');
        out._kind = Kind::Array;
        lexer.skipSpaces();
        if (lexer.take(']')) return true;
        for (;;) {
            lexer.skipSpaces();
            // The element is added first and read in place; nested reads grow only its own lists,
            // so the reference to it stays valid.
            out._items.emplace_back();
            if (!value(out._items.back(), depth)) return false;
            lexer.skipSpaces();
            if (lexer.take(']')) return true;
            if (!lexer.take(',')) return false;
        }
    }

    bool number(double& out) {
        JsonLexer::Number number;
        if (!lexer.number(number)) return false;
        // "-0" is left to the library, which keeps it as the integer 0.
        if (number.whole && number.negative && number.zeroInteger) return false;
        return JsonLexer::toDouble(number, out);
    }
};

bool PlainJson::parse(const std::string& text, PlainJson& root) {
    // The readers append and set only the fields of their kind, so a reused root must start blank.
    root = PlainJson();
    Reader reader{JsonLexer(text)};
    JsonLexer& lexer = reader.lexer;
    lexer.skipSpaces();
    bool read = !lexer.atEnd() && (lexer.peek() == '{' || lexer.peek() == '[') && reader.value(root, 0);
    if (read) {
        lexer.skipSpaces();
        // Text after the root, as in [1] 2, makes the whole parse fail.
        read = lexer.atEnd();
    }
    if (!read) root = PlainJson();
    return read;
}

bool PlainJson::isInt() const {
    // The range test comes first, so a true result also means asInt's cast is in range. 3.0
    // passes; 2.5 and 2147483648 do not.
    return _kind == Kind::Number && _number >= static_cast<double>(INT_MIN) &&
           _number <= static_cast<double>(INT_MAX) && std::floor(_number) == _number;
}

const PlainJson* PlainJson::find(const std::string& name) const {
    if (_kind != Kind::Object) return nullptr;
    auto found = std::lower_bound(_keys.begin(), _keys.end(), name);
    // lower_bound gives the first name not less than the one sought, which may be a different
    // name.
    if (found == _keys.end() || *found != name) return nullptr;
    return &_items[static_cast<size_t>(found - _keys.begin())];
}

const PlainJson& PlainJson::operator[](const std::string& name) const {
    // One shared null outlives the call, so chained lookups such as root["a"]["b"] work even when
    // "a" is absent.
    static const PlainJson null;
    const PlainJson* found = find(name);
    return found ? *found : null;
}

}  // namespace eng
