#pragma once
// A quick look at a document without building it: it checks that the text is
// standard JSON with an object root and nothing after it, and finds where the
// elements of one array member of the root lie, so that a reader can build
// only the elements it needs (each one read alone gives the tree the whole
// document would give it). For every element that is an object it also reads
// one text member, its name.
//
// It outlines only what it can vouch for: a text that is not standard JSON, a
// member repeated at the root, or a name that is repeated, escaped or not a
// text leaves the outline unusable, and the caller reads the whole document
// the long way (which also words the errors). Its tokens are eng::JsonLexer's.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonLexer.h"

namespace KX {

class KXJsonOutline {
public:
    struct Element {
        size_t begin = 0;  // the element's text: [begin, end) of the document
        size_t end = 0;
        bool isObject = false;
        bool hasName = false;
        std::string name;
    };

    // False when the text cannot be outlined (see above).
    bool read(const std::string& text, const std::string& arrayMember, const std::string& nameMember);

    // Whether the root holds the member as an array; when it does not, the
    // document has no such list.
    bool hasArray() const { return _hasArray; }
    // The array's elements in order, nulls left out as the tree leaves them out.
    const std::vector<Element>& elements() const { return _elements; }

private:
    bool value(int depth, bool atRoot, bool inArrayElement);
    bool object(int depth, bool atRoot, bool inArrayElement);
    bool array(int depth, bool listed);
    bool number();

    eng::JsonLexer _lexer{nullptr, nullptr};  // over the text being read
    std::string _arrayMember;
    std::string _nameMember;
    bool _hasArray = false;
    std::vector<Element> _elements;
};

}  // namespace KX
