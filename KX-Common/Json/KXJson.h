#pragma once
// Conversion between jsoncpp values and the engine's data tree. Every JSON
// scalar becomes an engine string; the reverse writes dictionaries, arrays and
// strings only.
#include <json/json.h>

#include "engine/DataTree.h"

namespace KX {

class KXJson {
public:
    // Autoreleased tree, or null for a JSON null.
    static eng::Ref* ParseJsonObject(const Json::Value& value);
    // A new value owned by the caller; null object gives null.
    static Json::Value* SerializeCCObject(eng::Ref* object);
    static bool PrintJsonTree(const Json::Value& value, int depth);
    static void PrintJsonValue(const Json::Value& value);
};

}  // namespace KX
