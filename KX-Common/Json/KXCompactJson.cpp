#include "KX-Common/Json/KXCompactJson.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/DataTree.h"

namespace KX {

namespace {

// Printable ASCII (and DEL) but a quote and a backslash: the JSON library
// writes it as it stands.
constexpr bool writtenAsItIs(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte <= 0x7f && c != '"' && c != '\\';
}

void appendUnit(unsigned unit, std::string& out) {
    static const char kHex[] = "0123456789abcdef";
    const char escaped[6] = {
        '\\', 'u', kHex[(unit >> 12) & 0xf], kHex[(unit >> 8) & 0xf], kHex[(unit >> 4) & 0xf], kHex[unit & 0xf]};
    out.append(escaped, sizeof escaped);
}

// One character of the text, read as the JSON library reads UTF-8: it
// leaves `at` on the character's last byte, checks only the lead byte and
// the length left, and gives U+FFFD for what it will not take (an overlong
// form, a surrogate, a sequence cut short by the end).
unsigned codepointAt(const char*& at, const char* end) {
    constexpr unsigned kReplacement = 0xFFFD;
    const auto byte = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(at[i])); };
    const unsigned first = byte(0);
    if (first < 0x80) return first;
    if (first < 0xE0) {
        if (end - at < 2) return kReplacement;
        const unsigned code = ((first & 0x1F) << 6) | (byte(1) & 0x3F);
        at += 1;
        return code < 0x80 ? kReplacement : code;
    }
    if (first < 0xF0) {
        if (end - at < 3) return kReplacement;
        const unsigned code = ((first & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        at += 2;
        if (code >= 0xD800 && code <= 0xDFFF) return kReplacement;
        return code < 0x800 ? kReplacement : code;
    }
    if (first < 0xF8) {
        if (end - at < 4) return kReplacement;
        const unsigned code =
            ((first & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
        at += 3;
        return code < 0x10000 ? kReplacement : code;
    }
    return kReplacement;
}

struct Member {
    const char* key;
    size_t length;
    const eng::Ref* object;
};

// The JSON library's order of member names: bytes compared unsigned, a
// prefix first. Compared in place: keys are short and mostly differ early,
// where a call to memcmp would cost more than the comparison.
bool comesBefore(const Member& a, const Member& b) {
    const size_t shorter = std::min(a.length, b.length);
    for (size_t i = 0; i < shorter; ++i) {
        if (a.key[i] != b.key[i]) return static_cast<unsigned char>(a.key[i]) < static_cast<unsigned char>(b.key[i]);
    }
    return a.length < b.length;
}

// Which bytes a text may hold to be copied as it stands.
struct PlainBytes {
    bool plain[256];
    constexpr PlainBytes() : plain() {
        for (unsigned c = 0; c < 256; ++c) plain[c] = writtenAsItIs(static_cast<char>(c));
    }
    bool operator[](unsigned char c) const { return plain[c]; }
};
constexpr PlainBytes kWrittenAsItIs{};

// The text being written, in a buffer of its own handed to `out` at the
// end: room is made ahead in doubling steps and never cleared first, so a
// member costs a few stores rather than a checked append per piece.
class Text {
public:
    explicit Text(std::string& out) : _out(out) {}
    ~Text() { _out.append(_buffer.get(), _used); }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;

    // At least `bytes` more to be written.
    char* room(size_t bytes) {
        if (_capacity - _used < bytes) grow(bytes);
        return _buffer.get() + _used;
    }
    void put(char c) {
        *room(1) = c;
        ++_used;
    }
    void put(const char* text, size_t length) {
        std::memcpy(room(length), text, length);
        _used += length;
    }
    // A text between quotes.
    void quoted(const char* text, size_t length) {
        size_t plain = 0;
        while (plain < length && kWrittenAsItIs[static_cast<unsigned char>(text[plain])]) ++plain;
        if (plain == length) {
            char* at = room(length + 2);
            at[0] = '"';
            std::memcpy(at + 1, text, length);
            at[length + 1] = '"';
            _used += length + 2;
            return;
        }
        std::string escaped;
        KXCompactJson::appendQuoted(text, length, escaped);
        put(escaped.data(), escaped.size());
    }

private:
    void grow(size_t bytes) {
        // A save is a few kilobytes: a start at that size spares most regrowths.
        const size_t capacity = std::max({_capacity * 2, _used + bytes, size_t{8192}});
        std::unique_ptr<char[]> larger(new char[capacity]);
        if (_used) std::memcpy(larger.get(), _buffer.get(), _used);
        _buffer = std::move(larger);
        _capacity = capacity;
    }

    std::string& _out;
    std::unique_ptr<char[]> _buffer;
    size_t _capacity = 0;
    size_t _used = 0;
};

class TreeWriter {
public:
    explicit TreeWriter(std::string& out) : _text(out) { _members.reserve(64); }

    void node(const eng::Ref* object) {
        if (!object) return _text.put("null", 4);
        // Most nodes are texts and dictionaries: their type's own record
        // spares the name comparison a cast may fall back on.
        const std::type_info& type = typeid(*object);
        if (&type == &typeid(eng::String)) return writeString(*static_cast<const eng::String*>(object));
        if (&type == &typeid(eng::Dictionary)) return writeDictionary(*static_cast<const eng::Dictionary*>(object));
        if (const eng::Dictionary* dictionary = eng::Dictionary::cast(object)) return writeDictionary(*dictionary);
        if (const eng::String* text = eng::String::cast(object)) return writeString(*text);
        if (const auto* array = dynamic_cast<const eng::Array*>(object)) return writeArray(*array);
        // No other kind has a JSON form.
        _text.put("null", 4);
    }

private:
    void writeString(const eng::String& text) { _text.quoted(text.getText().data(), text.length()); }

    void writeDictionary(const eng::Dictionary& dictionary) {
        // The JSON library holds no member of an empty dictionary, and writes it as null.
        if (dictionary.count() == 0) {
            _text.put("null", 4);
            return;
        }
        // Integer keys are written as their decimal texts, sorted as texts.
        std::vector<std::string> numbers;
        const bool numbered = dictionary.keyKind() == eng::Dictionary::KeyKind::Integer;
        if (numbered) numbers.reserve(dictionary.count());
        // The members of every open dictionary share one list, each dictionary
        // its own stretch at the end of it while it is written.
        const size_t first = _members.size();
        for (const eng::DictElement& element : dictionary) {
            if (numbered) {
                numbers.push_back(std::to_string(element.intKey));
                _members.push_back({numbers.back().data(), numbers.back().size(), element.object});
            } else {
                _members.push_back({element.textKey.data(), element.textKey.size(), element.object});
            }
        }
        const size_t last = _members.size();
        std::sort(_members.begin() + static_cast<std::ptrdiff_t>(first),
                  _members.begin() + static_cast<std::ptrdiff_t>(last), comesBefore);
        _text.put('{');
        for (size_t i = first; i < last; ++i) {
            // Copied: a nested dictionary grows the list under a reference.
            const Member member = _members[i];
            if (i != first) _text.put(',');
            _text.quoted(member.key, member.length);
            _text.put(':');
            node(member.object);
        }
        _text.put('}');
        _members.resize(first);
    }

    void writeArray(const eng::Array& array) {
        _text.put('[');
        bool later = false;
        for (const eng::Ref* element : array) {
            if (later) _text.put(',');
            later = true;
            node(element);
        }
        _text.put(']');
    }

    Text _text;
    std::vector<Member> _members;
};

}  // namespace

std::string KXCompactJson::write(const eng::Ref* tree) {
    std::string out;
    append(tree, out);
    return out;
}

void KXCompactJson::append(const eng::Ref* tree, std::string& out) {
    if (tree) {
        TreeWriter(out).node(tree);
    } else {
        out += "null";
    }
    out += '\n';
}

void KXCompactJson::appendQuoted(const char* text, size_t length, std::string& out) {
    const char* const end = text + length;
    const char* plain = text;
    while (plain != end && writtenAsItIs(*plain)) ++plain;
    out += '"';
    out.append(text, static_cast<size_t>(plain - text));
    for (const char* c = plain; c != end; ++c) {
        switch (*c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                unsigned code = codepointAt(c, end);
                if (code < 0x20 || (code >= 0x80 && code < 0x10000)) {
                    appendUnit(code, out);
                } else if (code < 0x80) {
                    out += static_cast<char>(code);
                } else {
                    // Past the basic plane: a surrogate pair.
                    code -= 0x10000;
                    appendUnit(0xd800 + ((code >> 10) & 0x3ff), out);
                    appendUnit(0xdc00 + (code & 0x3ff), out);
                }
            }
        }
    }
    out += '"';
}

}  // namespace KX
