#pragma once
// The "parent" links between the elements of one layout entry. Screens build
// an element's parent before the element itself, so a chain of parents that
// comes back on itself would recurse until the stack runs out.
#include <string>

namespace eng {
class Dictionary;
}

class LayoutParents {
public:
    // Whether following "parent" names from the element through the entry,
    // up to one already built (a name in `built`) or one the entry does not
    // hold, comes back to an element it has passed: the element itself ("a"
    // under "a"), or any of its parents ("a" under "b" under "a").
    static bool formCycle(eng::Dictionary* entry, eng::Dictionary* element, eng::Dictionary* built);
};
