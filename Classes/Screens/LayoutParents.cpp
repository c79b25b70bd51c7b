/*
 * Walks the "parent" names upward from an element and reports whether the chain can be built,
 * remembering the ends of chains that cannot.
 */
#include "Classes/Screens/LayoutParents.h"

#include <unordered_set>

#include "engine/DataTree.h"

LayoutParents::LayoutParents(eng::Dictionary* entryElements, eng::Dictionary* builtNodes)
    : entry(entryElements), built(builtNodes), builtWhenKnown(builtNodes ? builtNodes->count() : 0) {}

LayoutParents::Chain LayoutParents::chainOf(eng::Dictionary* element) {
    Chain chain;
    if (!element) return chain;
    const size_t builtNow = built ? built->count() : 0;
    if (builtNow != builtWhenKnown) {
        known.clear();
        builtWhenKnown = builtNow;
    }
    std::unordered_set<const eng::Dictionary*> passed;
    for (eng::Dictionary* at = element;;) {
        if (auto found = known.find(at); found != known.end()) {
            chain.end = found->second;
            break;
        }
        // With "a" under "b" under "a", the walk lists a and b, meets a again and ends as Cycle
        // with those two elements.
        if (!passed.insert(at).second) {
            chain.end = End::Cycle;
            break;
        }
        chain.elements.push_back(at);
        const std::string parent = at->textForKey("parent");
        if (parent.empty() || (built && built->hasKey(parent))) {
            chain.end = End::Buildable;
            break;
        }
        ++links;
        at = entry ? entry->get<eng::Dictionary>(parent) : nullptr;
        if (!at) {
            chain.end = End::MissingParent;
            break;
        }
    }
    // A Buildable end is not kept: a walk that stops at a remembered element lists only the
    // elements before it, which would drop parents still to build.
    if (chain.end != End::Buildable)
        for (const eng::Dictionary* on : chain.elements) known[on] = chain.end;
    return chain;
}
