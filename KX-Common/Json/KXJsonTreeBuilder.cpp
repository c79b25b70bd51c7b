#include "KX-Common/Json/KXJsonTreeBuilder.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace KX {

namespace {

// Far below the JSON library's own limit, so a deep document is its to judge.
constexpr int kDeepestNesting = 256;
// Integers of at most this many digits fit 64 bits whatever they are.
constexpr size_t kSafeIntegerDigits = 18;

class Builder {
public:
    Builder(const char* begin, const char* end) : _at(begin), _end(end) {}

    eng::Ref* document() {
        skipSpaces();
        if (_at == _end || (*_at != '{' && *_at != '[')) return nullptr;
        eng::Ref* root = value(0);
        if (!root) return nullptr;
        skipSpaces();
        return _at == _end ? root : nullptr;
    }

private:
    // A value in place; null for a JSON null, and `_declined` set when the
    // text is not plain.
    eng::Ref* value(int depth) {
        if (_at == _end) return decline();
        switch (*_at) {
            case '{':
                return depth < kDeepestNesting ? object(depth + 1) : decline();
            case '[':
                return depth < kDeepestNesting ? array(depth + 1) : decline();
            case '"': {
                std::string text;
                if (!string(text)) return decline();
                return eng::String::create(std::move(text));
            }
            case 't':
                return literal("true", 4) ? eng::String::create("1") : decline();
            case 'f':
                return literal("false", 5) ? eng::String::create("0") : decline();
            case 'n':
                if (!literal("null", 4)) return decline();
                return nullptr;
            default:
                return number();
        }
    }

    eng::Ref* object(int depth) {
        ++_at;  // {
        std::vector<std::pair<std::string, eng::Ref*>> members;
        skipSpaces();
        if (_at != _end && *_at == '}') {
            ++_at;
            return eng::Dictionary::create();
        }
        for (;;) {
            skipSpaces();
            std::string key;
            if (_at == _end || *_at != '"' || !string(key)) return decline();
            skipSpaces();
            if (_at == _end || *_at != ':') return decline();
            ++_at;
            skipSpaces();
            eng::Ref* member = value(depth);
            if (_declined) return nullptr;
            members.emplace_back(std::move(key), member);
            skipSpaces();
            if (_at == _end) return decline();
            if (*_at == '}') {
                ++_at;
                break;
            }
            if (*_at != ',') return decline();
            ++_at;
        }
        // The JSON library keeps members by name, bytewise, and that is the order
        // its readers hand on; a repeated name is left to it.
        std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 1; i < members.size(); ++i)
            if (members[i - 1].first == members[i].first) return decline();
        eng::Dictionary* dictionary = eng::Dictionary::create();
        for (const auto& member : members)
            if (member.second) dictionary->setObject(member.second, member.first);
        return dictionary;
    }

    eng::Ref* array(int depth) {
        ++_at;  // [
        std::vector<eng::Ref*> elements;
        skipSpaces();
        if (_at != _end && *_at == ']') {
            ++_at;
            return eng::Array::create();
        }
        for (;;) {
            skipSpaces();
            eng::Ref* element = value(depth);
            if (_declined) return nullptr;
            if (element) elements.push_back(element);
            skipSpaces();
            if (_at == _end) return decline();
            if (*_at == ']') {
                ++_at;
                break;
            }
            if (*_at != ',') return decline();
            ++_at;
        }
        eng::Array* result = eng::Array::createWithCapacity(elements.size());
        for (eng::Ref* element : elements) result->addObject(element);
        return result;
    }

    // A string with the plain escapes only; false otherwise.
    bool string(std::string& text) {
        ++_at;  // "
        const char* start = _at;
        while (_at != _end && *_at != '"' && *_at != '\\') {
            if (static_cast<unsigned char>(*_at) < 0x20) return false;
            ++_at;
        }
        text.assign(start, _at);
        while (_at != _end && *_at != '"') {
            const char c = *_at++;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                text.push_back(c);
                continue;
            }
            if (_at == _end) return false;
            switch (*_at++) {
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
                    return false;  // \u and anything else
            }
        }
        if (_at == _end) return false;
        ++_at;  // "
        return true;
    }

    bool literal(const char* word, size_t length) {
        if (static_cast<size_t>(_end - _at) < length || !std::equal(word, word + length, _at)) return false;
        _at += length;
        return _at == _end || endsToken(*_at);
    }

    // Integers as the JSON library keeps them (64-bit), reals as "%f".
    eng::Ref* number() {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) ++_at;
        const char* digits = _at;
        while (_at != _end && *_at >= '0' && *_at <= '9') ++_at;
        const size_t integral = static_cast<size_t>(_at - digits);
        if (integral == 0 || (*digits == '0' && integral > 1)) return decline();
        bool real = false;
        if (_at != _end && *_at == '.') {
            real = true;
            const char* fraction = ++_at;
            while (_at != _end && *_at >= '0' && *_at <= '9') ++_at;
            if (_at == fraction) return decline();
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            real = true;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            const char* exponent = _at;
            while (_at != _end && *_at >= '0' && *_at <= '9') ++_at;
            if (_at == exponent) return decline();
        }
        if (_at != _end && !endsToken(*_at)) return decline();
        const std::string token(start, _at);
        if (!real) {
            // "-0" is left to the JSON library, which keeps it as 0.
            if (integral > kSafeIntegerDigits || (negative && *digits == '0')) return decline();
            const long long whole = std::strtoll(token.c_str(), nullptr, 10);
            char text[32];
            std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(whole));
            return eng::String::create(text);
        }
        errno = 0;
        const double parsed = std::strtod(token.c_str(), nullptr);
        if (errno == ERANGE || !std::isfinite(parsed)) return decline();
        char text[512];
        const int length = std::snprintf(text, sizeof text, "%f", parsed);
        if (length < 0 || static_cast<size_t>(length) >= sizeof text) return decline();
        return eng::String::create(text);
    }

    static bool endsToken(char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ']' || c == '}';
    }

    void skipSpaces() {
        while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\r' || *_at == '\n')) ++_at;
    }

    eng::Ref* decline() {
        _declined = true;
        return nullptr;
    }

    const char* _at;
    const char* _end;
    bool _declined = false;
};

}  // namespace

eng::Ref* KXJsonTreeBuilder::build(const std::string& text) {
    return Builder(text.data(), text.data() + text.size()).document();
}

}  // namespace KX
