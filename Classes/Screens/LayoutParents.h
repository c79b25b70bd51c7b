#pragma once
// The "parent" links between the elements of one layout entry. Screens build
// an element's parent before the element itself, so a chain of parents that
// comes back on itself would recurse until the stack runs out.
//
// One object serves one population of a screen: each chain of parents is
// walked once, and what a walk found holds for every element on the way
// until something more is built.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {
class Dictionary;
}

class LayoutParents {
public:
    enum class End {
        // The last element of the chain sits on the safe-area layer or on an element already built.
        Buildable,
        // The chain reaches a parent name the entry does not hold: nothing on it can be built.
        MissingParent,
        // The chain comes back to an element it has passed.
        Cycle,
    };
    struct Chain {
        End end = End::Buildable;
        // The element, then its parents still to build, the topmost last.
        std::vector<eng::Dictionary*> elements;
    };

    // `entry` holds the elements by name, `built` the nodes built so far by
    // name; neither is retained.
    LayoutParents(eng::Dictionary* entry = nullptr, eng::Dictionary* built = nullptr);

    // Follows "parent" names from the element through the entry, up to one
    // already built (a name in `built`), one with no parent, or one the
    // entry does not hold. A cycle is the element itself ("a" under "a") or
    // any of its parents ("a" under "b" under "a"), and every element under
    // it ends there too.
    Chain chainOf(eng::Dictionary* element);

    // How many parent links the walks have followed: each chain once, however
    // deep the elements nest and in whatever order they are visited.
    size_t linksFollowed() const { return links; }

private:
    eng::Dictionary* entry;
    eng::Dictionary* built;
    // The ends found for elements on chains that cannot be built; kept while
    // nothing more is built, since a new node may be a link of such a chain.
    std::unordered_map<const eng::Dictionary*, End> known;
    size_t builtWhenKnown = 0;
    size_t links = 0;
};
