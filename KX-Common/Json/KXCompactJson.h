#pragma once
// The compact text of a data tree, written from the tree in one pass. It is
// the very text jsoncpp's FastWriter gives for KXJson::SerializeCCObject's
// value of the same tree, byte for byte (members sorted by key, an empty
// dictionary and any kind without a JSON form as null, non-ASCII text as
// \u escapes, a line feed at the end), without a jsoncpp value per node: a
// frame that saves pays for the text alone.
#include <string>

#include "engine/Ref.h"

namespace KX {

class KXCompactJson {
public:
    // The text of the tree; a null tree is written as null.
    static std::string write(const eng::Ref* tree);
    // The same, appended to `out`.
    static void append(const eng::Ref* tree, std::string& out);
    // A text between quotes, escaped as the JSON library escapes it.
    static void appendQuoted(const char* text, size_t length, std::string& out);
};

}  // namespace KX
