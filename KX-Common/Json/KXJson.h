#pragma once
// Conversion between jsoncpp values and the engine's data tree. Every JSON
// scalar becomes an engine string; the reverse writes dictionaries, arrays and
// strings only.
#include <json/json.h>

#include <string>

#include "engine/DataTree.h"

namespace KX {

class KXJson {
public:
    // Autoreleased tree, or null for a JSON null.
    static eng::Ref* ParseJsonObject(const Json::Value& value);
    // A new value owned by the caller; null object gives null.
    static Json::Value* SerializeCCObject(eng::Ref* object);
    // Parses outside text (comments allowed) without letting the JSON
    // library's exceptions escape; false with the reader's messages on failure.
    static bool ParseText(const std::string& text, Json::Value& root, std::string& errors);
    // The same for text from the network: one object or array and nothing
    // after it, no comments, no repeated member names, no raw control
    // characters in strings, only well-formed Unicode in them (no broken
    // UTF-8, no half of a surrogate pair) and only the numbers JSON has (no
    // 012, +1, 2.).
    static bool ParseStrictText(const std::string& text, Json::Value& root, std::string& errors);
    // The same, but any JSON value may stand as the root (null, a number):
    // for a reader that judges the root's kind itself.
    static bool ParseStrictValue(const std::string& text, Json::Value& root, std::string& errors);
    static bool PrintJsonTree(const Json::Value& value, int depth);
    static void PrintJsonValue(const Json::Value& value);
};

}  // namespace KX
