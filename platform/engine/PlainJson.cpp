#include "engine/PlainJson.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace eng {

namespace {
// As deep as the data tree's builder goes; a deeper document is the library's to judge.
constexpr int kDeepestNesting = 256;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

struct PlainJson::Reader {
    const char* at;
    const char* end;

    void skipSpaces() {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n')) ++at;
    }

    bool value(PlainJson& out, int depth) {
        if (at == end) return false;
        switch (*at) {
            case '{':
                return depth < kDeepestNesting && object(out, depth + 1);
            case '[':
                return depth < kDeepestNesting && array(out, depth + 1);
            case '"':
                out._kind = Kind::String;
                return string(out._text);
            case 't':
                out._kind = Kind::Bool;
                out._number = 1.0;
                return literal("true");
            case 'f':
                out._kind = Kind::Bool;
                return literal("false");
            case 'n':
                out._kind = Kind::Null;
                return literal("null");
            default:
                out._kind = Kind::Number;
                return number(out._number);
        }
    }

    bool object(PlainJson& out, int depth) {
        ++at;  // {
        out._kind = Kind::Object;
        skipSpaces();
        if (at != end && *at == '}') {
            ++at;
            return true;
        }
        std::vector<std::string> keys;
        std::vector<PlainJson> values;
        for (;;) {
            skipSpaces();
            if (at == end || *at != '"') return false;
            keys.emplace_back();
            if (!string(keys.back())) return false;
            skipSpaces();
            if (at == end || *at != ':') return false;
            ++at;
            skipSpaces();
            values.emplace_back();
            if (!value(values.back(), depth)) return false;
            skipSpaces();
            if (at == end) return false;
            if (*at == '}') {
                ++at;
                break;
            }
            if (*at != ',') return false;
            ++at;
        }
        // By name, bytewise; of a name given twice the later value stays.
        std::vector<size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
        out._keys.reserve(keys.size());
        out._items.reserve(keys.size());
        for (size_t i = 0; i < order.size(); ++i) {
            if (i + 1 < order.size() && keys[order[i]] == keys[order[i + 1]]) continue;
            out._keys.push_back(std::move(keys[order[i]]));
            out._items.push_back(std::move(values[order[i]]));
        }
        return true;
    }

    bool array(PlainJson& out, int depth) {
        ++at;  // [
        out._kind = Kind::Array;
        skipSpaces();
        if (at != end && *at == ']') {
            ++at;
            return true;
        }
        for (;;) {
            skipSpaces();
            out._items.emplace_back();
            if (!value(out._items.back(), depth)) return false;
            skipSpaces();
            if (at == end) return false;
            if (*at == ']') {
                ++at;
                return true;
            }
            if (*at != ',') return false;
            ++at;
        }
    }

    // The standard escapes but \u, which is left to the library.
    bool string(std::string& text) {
        ++at;  // "
        const char* start = at;
        while (at != end && *at != '"' && *at != '\\') {
            if (static_cast<unsigned char>(*at) < 0x20) return false;
            ++at;
        }
        text.assign(start, at);
        while (at != end && *at != '"') {
            const char c = *at++;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                text.push_back(c);
                continue;
            }
            if (at == end) return false;
            switch (*at++) {
                case '"':
                    text.push_back('"');
                    break;
                case '\\':
                    text.push_back('\\');
                    break;
                case '/':
                    text.push_back('/');
                    break;
                case 'b':
                    text.push_back('\b');
                    break;
                case 'f':
                    text.push_back('\f');
                    break;
                case 'n':
                    text.push_back('\n');
                    break;
                case 'r':
                    text.push_back('\r');
                    break;
                case 't':
                    text.push_back('\t');
                    break;
                default:
                    return false;
            }
        }
        if (at == end) return false;
        ++at;  // "
        return true;
    }

    bool literal(const char* word) {
        const size_t length = std::strlen(word);
        if (static_cast<size_t>(end - at) < length || std::memcmp(at, word, length) != 0) return false;
        at += length;
        return true;
    }

    bool number(double& out) {
        const char* start = at;
        if (at != end && *at == '-') ++at;
        if (at == end || !isDigit(*at)) return false;
        const char* digits = at;
        if (*at == '0') {
            ++at;
        } else {
            while (at != end && isDigit(*at)) ++at;
        }
        bool whole = true;
        if (at != end && *at == '.') {
            whole = false;
            ++at;
            if (at == end || !isDigit(*at)) return false;
            while (at != end && isDigit(*at)) ++at;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            whole = false;
            ++at;
            if (at != end && (*at == '+' || *at == '-')) ++at;
            if (at == end || !isDigit(*at)) return false;
            while (at != end && isDigit(*at)) ++at;
        }
        // "-0" is left to the library, which keeps it as the integer 0.
        if (whole && *start == '-' && *digits == '0') return false;
        errno = 0;
        out = std::strtod(std::string(start, at).c_str(), nullptr);
        return errno != ERANGE && std::isfinite(out);
    }
};

bool PlainJson::parse(const std::string& text, PlainJson& root) {
    root = PlainJson();
    Reader reader{text.data(), text.data() + text.size()};
    reader.skipSpaces();
    bool read = reader.at != reader.end && (*reader.at == '{' || *reader.at == '[') && reader.value(root, 0);
    if (read) {
        reader.skipSpaces();
        read = reader.at == reader.end;
    }
    if (!read) root = PlainJson();
    return read;
}

bool PlainJson::isInt() const {
    return _kind == Kind::Number && _number >= static_cast<double>(INT_MIN) &&
           _number <= static_cast<double>(INT_MAX) && std::floor(_number) == _number;
}

const PlainJson* PlainJson::find(const std::string& name) const {
    if (_kind != Kind::Object) return nullptr;
    auto found = std::lower_bound(_keys.begin(), _keys.end(), name);
    if (found == _keys.end() || *found != name) return nullptr;
    return &_items[static_cast<size_t>(found - _keys.begin())];
}

const PlainJson& PlainJson::operator[](const std::string& name) const {
    static const PlainJson null;
    const PlainJson* found = find(name);
    return found ? *found : null;
}

}  // namespace eng
