#pragma once
// The shared reading step of the two kit tables: the packaged document as a
// dictionary, with the tables' own log lines on failure.
#include <string>

#include "engine/DataTree.h"

class KitTableDocument {
public:
    // The autoreleased root object, or null: an unreadable file logs
    // "failed to read file: <name>", bad JSON "failed to parse json file:
    // <name>", a null root the assertion "ptrToJSONRoot != NULL"; a root of
    // another kind gives null silently.
    static eng::Dictionary* read(const std::string& fileName);
};
