#pragma once
// A light value tree of a plain JSON document, for the engine's readers of
// skeleton and timeline files: it reads in one pass without the JSON
// library's maps and copies, and answers the same questions the readers ask
// the library's values (kinds, members by name, member names in the
// library's order, numbers and texts). It takes plain documents only: an
// object or array root, standard strings without \u escapes, numbers a double
// holds, no comments and nothing after the root; anything else it declines
// and the reader asks the JSON library, which also words the errors. A member
// named twice keeps its later value, as the library does. Its tokens are
// JsonLexer's.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class PlainJson {
public:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };

    // False when the text is not a plain document (the value is then null).
    static bool parse(const std::string& text, PlainJson& root);

    bool isNull() const { return _kind == Kind::Null; }
    bool isObject() const { return _kind == Kind::Object; }
    bool isArray() const { return _kind == Kind::Array; }
    bool isString() const { return _kind == Kind::String; }
    bool isNumeric() const { return _kind == Kind::Number; }
    // A number without fraction that an int holds, as the library decides.
    bool isInt() const;

    // Members of an object; a null value for an absent name or another kind.
    bool isMember(const std::string& name) const { return find(name) != nullptr; }
    const PlainJson& operator[](const std::string& name) const;
    // Sorted by name, bytewise, as the library lists them.
    const std::vector<std::string>& getMemberNames() const { return _keys; }

    // The elements of an array, or the member values of an object in name order.
    std::vector<PlainJson>::const_iterator begin() const { return _items.begin(); }
    std::vector<PlainJson>::const_iterator end() const { return _items.end(); }
    size_t size() const { return _items.size(); }

    // Meaningful only for their own kind (the readers ask the kind first).
    const std::string& asString() const { return _text; }
    double asDouble() const { return _number; }
    float asFloat() const { return static_cast<float>(_number); }
    int asInt() const { return static_cast<int>(_number); }

private:
    struct Reader;
    const PlainJson* find(const std::string& name) const;

    Kind _kind = Kind::Null;
    double _number = 0.0;
    std::string _text;
    std::vector<std::string> _keys;  // objects: sorted, one per member
    std::vector<PlainJson> _items;   // arrays: the elements; objects: the values by _keys
};

}  // namespace eng
