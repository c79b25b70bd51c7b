#pragma once
// Builds the data tree straight from a document's text, without the JSON
// library's value tree in between. It takes plain documents only: an object or
// an array root, standard strings, numbers and literals, no comments, no
// repeated member names and nothing after the root. Anything else it declines,
// and the caller reads the text the long way (KXJson::ParseText, then
// KXJson::ParseJsonObject), which also words the errors. A tree it builds is
// the one the long way builds: the same scalars as text, members in the JSON
// library's key order, nulls left out. Its tokens are eng::JsonLexer's.
#include <string>

#include "engine/DataTree.h"

namespace KX {

class KXJsonTreeBuilder {
public:
    // The autoreleased tree, or null when the text is not a plain document.
    static eng::Ref* build(const std::string& text);
};

}  // namespace KX
